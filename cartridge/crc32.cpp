#include "cartridge/crc32.h"

#include <array>

namespace orvik::cartridge {

namespace {

using Crc32Table = std::array<std::uint32_t, 256>;

// Built on first use and kept for the life of the process.
const Crc32Table& crc32_table()
{
    static const Crc32Table table = [] {
        Crc32Table built{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
            built[i] = value;
        }
        return built;
    }();
    return table;
}

}  // namespace

std::uint32_t crc32_block(std::int32_t length, const unsigned char* data)
{
    if (length <= 0)
        return 0;
    const Crc32Table& table = crc32_table();
    std::uint32_t value = 0xFFFFFFFFu;
    for (std::int32_t i = 0; i < length; ++i)
        value = (value >> 8) ^ table[(value ^ data[i]) & 0xFF];
    return ~value;
}

}  // namespace orvik::cartridge
