// The flash chips of NEO GEO Pocket cartridges, told apart by the JEDEC
// identifier they answer, and the sizes a cartridge can have.
#pragma once

#include <cstdint>

#include "device/cartridge_layout.h"

namespace orvik::backup {

// Two 16 Mbit chips.
inline constexpr std::uint32_t kLargestCartridge = 2 * device::kSecondChipBase;

// The bytes of the chip that answers this manufacturer and device code, or 0
// for a chip these cartridges are not known to carry.
std::uint32_t flash_chip_size(unsigned char manufacturer, unsigned char device);

}  // namespace orvik::backup
