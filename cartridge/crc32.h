#pragma once

#include <cstdint>

namespace orvik::cartridge {

// The reflected CRC-32 of zlib and PNG; 0 for a length of 0 or less.
std::uint32_t crc32_block(std::int32_t length, const unsigned char* data);

}  // namespace orvik::cartridge
