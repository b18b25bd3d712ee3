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

// The identifier read as one command file of three sectors, to the chip whose
// first byte is at cartridge address base. error, when not null, gets the
// reason a command file could not be written.
void send_identifier_read(std::int32_t base = 0, platform::Error* error = nullptr);
// The reset as three command files of one sector each, to the chip at base;
// all three are sent even when one fails.
void send_reset(std::int32_t base = 0, platform::Error* error = nullptr);

}  // namespace orvik::device
