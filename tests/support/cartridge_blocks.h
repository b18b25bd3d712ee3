// Cartridge header blocks for tests and demos.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::test {

struct HeaderFields {
    std::string magic = " LICENSED BY SNK CORPORATION";
    std::uint16_t game_number = 0;
    unsigned char system = 0x10;
    std::string title;  // up to 12 bytes, NUL-padded
    std::uint32_t start = 0;  // the program's start address on the console's bus
};

// Where a test's program starts: right after the header's fields, on chip 0.
inline constexpr std::uint32_t kProgramStart = 0x200040;

// A 1024-byte header block with the fields set and every other byte 0.
std::vector<unsigned char> header_block(const HeaderFields& fields);

// Sets the last four bytes of the block so its CRC-32 becomes target.
void force_crc32(std::vector<unsigned char>& block, std::uint32_t target);

}  // namespace orvik::test
