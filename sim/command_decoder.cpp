/*
 * Splits a command file into 512-byte sectors and judges each on its own. A sector that fails its
 * check is still returned, with its bytes and code filled in, so callers must look at status
 * before acting on it.
 */
#include "sim/command_decoder.h"

#include <algorithm>
#include <array>

namespace orvik::sim {

namespace {
constexpr std::size_t kSector = 512;
}

// Bytes 0x00, 0x40, 0x12 from byte 3 on give 0x124000.
std::uint32_t DecodedSector::address24() const
{
    return bytes[3] | (bytes[4] << 8) | (std::uint32_t{bytes[5]} << 16);
}

std::uint32_t DecodedSector::address32() const
{
    // Widened to unsigned first, because a top byte of 0x80 or more shifted by 24 would overflow
    // an int.
    return address24() | (std::uint32_t{bytes[6]} << 24);
}

std::uint16_t reader_crc16(const unsigned char* data, std::size_t length)
{
    // Each byte's step, worked out bit by bit once: a run that writes a whole
    // cartridge hands the reader sixteen million sectors.
    static const std::array<std::uint16_t, 256> steps = [] {
        std::array<std::uint16_t, 256> table{};
        for (unsigned value = 0; value < 256; ++value) {
            auto crc = static_cast<std::uint16_t>(value << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
            // For value 1, seven shifts bring the bit to 0x8000 and the eighth folds in the
            // polynomial, giving 0x1021.
            table[value] = crc;
        }
        return table;
    }();
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ steps[static_cast<unsigned char>((crc >> 8) ^ data[i])]);
    return crc;
}

DecodedSector decode_sector(const unsigned char* sector)
{
    DecodedSector decoded;
    std::copy(sector, sector + kSector, decoded.bytes.begin());
    decoded.code = static_cast<std::uint16_t>(sector[1] | (sector[2] << 8));
    // The CRC is stored high byte first, unlike the little-endian code and addresses.
    const auto stored = static_cast<std::uint16_t>((sector[510] << 8) | sector[511]);
    if (sector[0] != 0x5A)
        decoded.status = SectorStatus::BadMark;
    else if (reader_crc16(sector, 510) != stored)
        decoded.status = SectorStatus::BadCrc;
    return decoded;
}

DecodedFile decode_command_file(const unsigned char* data, std::size_t size)
{
    DecodedFile file;
    std::size_t offset = 0;
    // A file of 1300 bytes gives two sectors and 276 trailing bytes.
    for (; offset + kSector <= size; offset += kSector)
        file.sectors.push_back(decode_sector(data + offset));
    file.trailing_bytes = size - offset;
    return file;
}

}  // namespace orvik::sim
