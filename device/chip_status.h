// Whether a flash chip has finished a program or an erase, from what it
// answers through "DUMP.ROM". While it works, every byte read inside the block
// it works on is a status byte, and DQ6 (bit 6) changes from one read to the
// next, so the bytes of one read of that block alternate in bit 6; DQ5 (bit 5)
// is set once the operation has failed. A finished chip answers its array.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/error.h"

namespace orvik::device {

enum class ChipState {
    Ready,   // two successive bytes agree in DQ6: array data
    Busy,    // every byte differs from the one before in DQ6
    Failed,  // busy with DQ5 set in every byte: the chip needs a reset
};

// What count bytes read in one go from inside a block tell. Array data that
// alternates in bit 6 over a whole read would pass for a busy chip; the read
// is 1024 bytes long, so that takes a block made to look so.
ChipState chip_state(const unsigned char* bytes, std::size_t count);

enum class ChipWait {
    Ready,
    Failed,
    TimedOut,    // still busy after the time given
    ReadFailed,  // "DUMP.ROM" could not be read; error says why
};

// Reads the 1024-byte unit of "DUMP.ROM" on the label side that holds
// address, again and again, until the chip is ready or has failed, or timeout
// has passed; pause is slept between reads.
ChipWait wait_for_chip(std::uint32_t address, std::chrono::microseconds timeout, std::chrono::microseconds pause,
                       platform::Error* error = nullptr);

}  // namespace orvik::device
