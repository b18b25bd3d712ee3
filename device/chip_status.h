// Whether a flash chip has finished a program or an erase, from what it
// answers through "DUMP.ROM", judged as the chips' data sheets judge it.
// While it works, every byte read inside the block it works on is a status
// byte: DQ7 (bit 7) reads the complement of the bit being programmed, 0
// during an erase; DQ6 (bit 6) changes on each of the chip's own bus reads;
// DQ5 (bit 5) is set once the operation has failed. A finished chip answers
// its array.
//
// How many bus reads a reader makes for one read of "DUMP.ROM" is its own
// affair. One that fetches every byte with a bus read of its own shows DQ6
// changing from each byte to the next; one that serves the request from one
// bus read shows the same status in every byte, and DQ6 changes only from
// one read to the next. So two reads are compared, as the data sheets' toggle
// test does, and DQ7 is the second witness: a byte whose DQ7 already reads
// what the operation leaves is no status byte.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/error.h"

namespace orvik::device {

enum class ChipState {
    Ready,      // array data
    Busy,       // status
    Failed,     // busy with DQ5 set: the chip needs a reset
    Undecided,  // one read cannot tell: compare it with the next
};

// How a reader showed a busy chip.
enum class BusyShown {
    NotSeen,  // the chip was done before anything showed it busy
    PerByte,  // DQ6 changed from each byte of one read to the next
    PerRead,  // the same status throughout one read, DQ6 changing from one read to the next
};

struct ChipStatus {
    ChipState state = ChipState::Undecided;
    BusyShown shown = BusyShown::NotSeen;  // for Busy and Failed
};

// What the count bytes of one read from inside a block tell, with the bytes
// of the read before it (null for the first): index is the byte of the
// address the operation works on, done what that byte reads once the
// operation has taken (the byte programmed; 0xFF after an erase). Array data
// that alternates in bit 6 over a whole read would pass for a busy chip; the
// read is 1024 bytes long, so that takes a block made to look so.
ChipStatus chip_status(const unsigned char* previous, const unsigned char* now, std::size_t count, std::size_t index,
                       unsigned char done);

enum class ChipWait {
    Ready,
    Failed,
    TimedOut,    // still busy after the time given
    ReadFailed,  // "DUMP.ROM" could not be read; error says why
};

// Reads the 1024-byte unit of "DUMP.ROM" on the label side that holds
// address, again and again, until the chip is ready or has failed, or timeout
// has passed; done is what the byte at address reads once the operation has
// taken. pause is slept between reads that show the chip busy; a read that
// cannot tell alone is followed by the next at once. shown, when not null,
// gets how the reader showed the chip busy.
ChipWait wait_for_chip(std::uint32_t address, unsigned char done, std::chrono::microseconds timeout,
                       std::chrono::microseconds pause, platform::Error* error = nullptr,
                       BusyShown* shown = nullptr);

}  // namespace orvik::device
