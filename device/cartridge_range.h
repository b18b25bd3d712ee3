// Reading a whole cartridge through "DUMP.ROM": one open, then reads of many
// 1024-byte units each, since every request to the reader costs a round trip.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/error.h"

namespace orvik::device {

// The bytes one read asks for. A 4 MiB "DUMP.ROM" read with O_DIRECT in reads
// of each size through orvik-reader-sim with a 1 ms, 8 MiB/s USB link
// (--latency 1000 --bandwidth 8192), medians of 5 runs, in ms:
//   1 KiB 6110, 4 KiB 2053, 16 KiB 913, 64 KiB 668, 128 KiB 619,
//   256 KiB 586, 512 KiB 576, 1 MiB 584, 2 MiB 570, 4 MiB 564.
// The kernel sends FUSE at most 1 MiB a request, so larger reads gain nothing.
// Whole backups of that image, the two sizes run in turn 11 times: 655 ms
// with 512 KiB reads, 636 ms with 1 MiB. A stop request waits for one read.
inline constexpr std::uint32_t kRangeChunk = 1024 * 1024;

enum class RangeEnd {
    Complete,    // every byte asked for came
    FileEnded,   // a read delivered less than it asked: the file ends there
    OpenFailed,  // "DUMP.ROM" could not be opened
    ReadFailed,  // a seek or a read failed
    Stopped,     // the caller asked to stop
};

struct RangeRead {
    RangeEnd end = RangeEnd::OpenFailed;
    std::uint32_t bytes = 0;  // delivered into the buffer, from its start
};

// Called after each read with the bytes delivered so far; false stops.
using RangeProgress = std::function<bool(std::uint32_t bytes)>;

// Reads count bytes of "DUMP.ROM" on the label side's drive from offset
// straight into buffer, in reads of kRangeChunk bytes. offset and count are
// multiples of 1024 and buffer is aligned for unbuffered reads, as the
// platform's unbuffered reads demand. error, when not null, gets the reason an
// open or a read failed, after the file's name.
RangeRead read_cartridge_range(unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                               const RangeProgress& progress = {}, platform::Error* error = nullptr);

}  // namespace orvik::device
