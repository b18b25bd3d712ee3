// The JEDEC command sequences sent to a cartridge's flash chip through the
// reader's cartridge byte-write command.
#pragma once

#include <array>
#include <cstdint>

#include "platform/error.h"

namespace orvik::device {

// One bus write cycle: a byte written at a cartridge address.
struct BusCycle {
    std::int32_t address;
    unsigned char value;
};

using FlashSequence = std::array<BusCycle, 3>;

// Identifier read (autoselect): the chip then answers its manufacturer and
// device codes in place of the array.
inline constexpr FlashSequence kIdentifierRead = {{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}}};
// Back to array read.
inline constexpr FlashSequence kReset = {{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xF0}}};

// The sequence for the chip whose first byte is at cartridge address base:
// kIdentifierRead and kReset are chip 0's.
FlashSequence for_chip(const FlashSequence& sequence, std::int32_t base);

// Byte program: AA, 55, A0, then the byte at its cartridge address, to the
// chip whose first byte is at cartridge address base. Programming only clears
// bits: the cell becomes old AND value.
std::array<BusCycle, 4> program_sequence(std::int32_t base, std::int32_t address, unsigned char value);
// Block erase: AA, 55, 80, AA, 55, then 30 at the block's cartridge address;
// the block becomes 0xFF. Chip erase and block protect have no builder: the
// tool never sends them.
std::array<BusCycle, 6> block_erase_sequence(std::int32_t base, std::int32_t block_address);

// The identifier read as one command file of three sectors, to the chip whose
// first byte is at cartridge address base. error, when not null, gets the
// reason a command file could not be written.
void send_identifier_read(std::int32_t base = 0, platform::Error* error = nullptr);
// The reset as three command files of one sector each, to the chip at base;
// all three are sent even when one fails.
void send_reset(std::int32_t base = 0, platform::Error* error = nullptr);

}  // namespace orvik::device
