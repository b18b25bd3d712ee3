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
// what the operation leaves is no status byte. A reader that makes an even
// number of bus reads between two reads of the byte (one for each 512-byte
// sector of a 1 KiB read) shows DQ6 steady there while the chip works; so a
// steady DQ6 alone tells only where the read is what the block held before:
// a protected block, which the operation left as it was.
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
// of the read before it (null for the first) and the same bytes before the
// operation began (before): index is the byte of the address the operation
// works on, done what that byte reads once the operation has taken (the byte
// programmed; 0xFF after an erase). Array data that alternates in bit 6 over
// a whole read would pass for a busy chip; the read is 1024 bytes long, so
// that takes a block made to look so. Where DQ6 is steady, DQ7 still reads
// as status and the read is not what the block held before, it is Undecided,
// or Failed where DQ5 is set at index in both reads: a chip done would show
// the operation's result or, in a protected block, the bytes it held.
ChipStatus chip_status(const unsigned char* previous, const unsigned char* now, std::size_t count, std::size_t index,
                       unsigned char done, const unsigned char* before);

enum class ChipWait {
    Ready,
    Failed,
    TimedOut,    // still busy after the time given
    ReadFailed,  // "DUMP.ROM" could not be read; error says why
};

// The operation waited for: the address it works on, what the byte there
// reads once it has taken, and the 1024-byte unit of the window that holds
// the address as it was before the operation (as far as the caller knows).
struct ChipOperation {
    std::uint32_t address;
    unsigned char done;
    const unsigned char* before;
};

// Reads the unit of "DUMP.ROM" on the label side that holds the operation's
// address, again and again, until the chip is ready or has failed, or timeout
// has passed; it is never declared over before two reads have been compared,
// however long the first took. pause is slept between reads that show the
// chip busy; a read that cannot tell is followed by the next at once. shown,
// when not null, gets how the reader showed the chip busy.
ChipWait wait_for_chip(const ChipOperation& operation, std::chrono::microseconds timeout,
                       std::chrono::microseconds pause, platform::Error* error = nullptr,
                       BusyShown* shown = nullptr);

}  // namespace orvik::device
