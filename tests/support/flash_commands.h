// Flash command sequences as the reader takes them: one framed cartridge
// byte-write sector per bus write cycle. No Qt, so the core's tests use it too.
#pragma once

#include <cstdint>
#include <vector>

#include "device/command_file.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"

namespace orvik::test {

using Cycles = std::vector<device::BusCycle>;

inline Cycles program_cycles(std::uint32_t base, std::uint32_t address, unsigned char value)
{
    const auto b = static_cast<std::int32_t>(base);
    return {{b + 0x5555, 0xAA}, {b + 0x2AAA, 0x55}, {b + 0x5555, 0xA0}, {static_cast<std::int32_t>(address), value}};
}

inline Cycles erase_cycles(std::uint32_t base, std::uint32_t block_address)
{
    const auto b = static_cast<std::int32_t>(base);
    return {{b + 0x5555, 0xAA}, {b + 0x2AAA, 0x55}, {b + 0x5555, 0x80},
            {b + 0x5555, 0xAA}, {b + 0x2AAA, 0x55}, {static_cast<std::int32_t>(block_address), 0x30}};
}

inline Cycles operator+(Cycles first, const Cycles& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A command file of one framed 0x0208 sector per cycle, in order.
inline std::vector<unsigned char> command_file_of(const Cycles& cycles)
{
    std::vector<unsigned char> file(cycles.size() * device::kSectorSize, 0);
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        unsigned char* sector = file.data() + i * device::kSectorSize;
        sector[0] = device::kSectorMark;
        sector[device::kCodeOffset] = device::kCommandCartridgeWrite & 0xFF;
        sector[device::kCodeOffset + 1] = device::kCommandCartridgeWrite >> 8;
        for (int byte = 0; byte < 3; ++byte)
            sector[device::kParameterOffset + byte] = static_cast<unsigned char>(cycles[i].address >> (8 * byte));
        sector[device::kParameterOffset + 3] = cycles[i].value;
        const std::uint16_t crc = device::crc16_sector(sector, device::kSectorSize);
        sector[device::kCrcOffset] = static_cast<unsigned char>(crc >> 8);
        sector[device::kCrcOffset + 1] = static_cast<unsigned char>(crc & 0xFF);
    }
    return file;
}

}  // namespace orvik::test
