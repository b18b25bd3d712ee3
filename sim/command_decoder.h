// Decodes the command file the way the reader does: sector by sector, each
// checked for its mark and its CRC-16 before it is carried out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvik::sim {

enum class SectorStatus {
    Valid,
    BadMark,  // byte 0 is not 'Z'
    BadCrc,   // bytes 510 and 511 do not hold the CRC-16 of bytes 0 to 509
};

struct DecodedSector {
    SectorStatus status = SectorStatus::Valid;
    std::uint16_t code = 0;
    std::array<unsigned char, 512> bytes{};

    // Parameter fields, little-endian, from byte 3 on.
    std::uint32_t address24() const;
    std::uint32_t address32() const;
    unsigned char data_byte() const { return bytes[6]; }
};

// CRC-16/XMODEM, from a table of its own worked out bit by bit, so it does not
// share the tool's.
std::uint16_t reader_crc16(const unsigned char* data, std::size_t length);

DecodedSector decode_sector(const unsigned char* sector);

struct DecodedFile {
    std::vector<DecodedSector> sectors;
    std::size_t trailing_bytes = 0;  // a last, incomplete sector, which the reader ignores
};

DecodedFile decode_command_file(const unsigned char* data, std::size_t size);

}  // namespace orvik::sim
