// Reading a whole cartridge through "DUMP.ROM": one open, then reads of many
// 1024-byte units each, since every request to the reader costs a round trip.
#pragma once

#include <cstdint>
#include <functional>

namespace orvik::device {

// The bytes one read asks for. Measured through orvik-reader-sim with a
// 1 ms, 8 MiB/s USB link, 4 MiB read with O_DIRECT (median of 5):
//   PLACEHOLDER
inline constexpr std::uint32_t kRangeChunk = 128 * 1024;

enum class RangeEnd {
    Complete,    // every byte asked for came
    FileEnded,   // a read delivered less than it asked: the file ends there
    OpenFailed,  // "DUMP.ROM" could not be opened
    ReadFailed,  // a read failed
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
// platform's unbuffered reads demand.
RangeRead read_cartridge_range(unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                               const RangeProgress& progress = {});

}  // namespace orvik::device
