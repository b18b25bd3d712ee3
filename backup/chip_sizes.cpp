/*
 * Looks up a chip's size from two identifier codes: the manufacturer must be a listed one before
 * the device code counts, and an unlisted value of either gives 0.
 */
#include "backup/chip_sizes.h"

#include <algorithm>
#include <iterator>

namespace orvik::backup {

namespace {

constexpr unsigned char kManufacturers[] = {
    0x98,  // Toshiba
    0xEC,  // Samsung
    0xB0,  // Sharp
};

}  // namespace

std::uint32_t flash_chip_size(unsigned char manufacturer, unsigned char device)
{
    if (std::find(std::begin(kManufacturers), std::end(kManufacturers), manufacturer) == std::end(kManufacturers))
        return 0;
    switch (device) {
    case 0xAB:
        return 0x80000;  // 4 Mbit
    case 0x2C:
        return 0x100000;  // 8 Mbit
    case 0x2F:
        return 0x200000;  // 16 Mbit
    default:
        return 0;
    }
}

}  // namespace orvik::backup
