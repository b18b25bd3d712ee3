// Writing one block of a flash chip through the reader, and judging it by
// reading it back: erase where a bit must go from 0 to 1 (and see it read
// 0xFF), program the bytes that differ, verify, and once more if the block
// does not hold what it must, then one byte a command file, each waited for.
// No Qt: it is the device's side of a flash run.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "device/chip_status.h"
#include "device/command_file.h"
#include "platform/error.h"

namespace orvik::flash {

// Above the chips' worst times (byte program 300 us, 64 KiB block erase 15 s),
// with room for the reads that ask.
inline constexpr std::chrono::milliseconds kProgramTimeout{100};
inline constexpr std::chrono::seconds kEraseTimeout{30};
// Between two status reads of an erase, which takes 0.7 s on typical chips.
inline constexpr std::chrono::milliseconds kErasePollPause{1};

enum class BlockStep { Erasing, Writing, Verifying };

struct BlockHooks {
    std::function<void(BlockStep step)> step;
    // Bytes whose program sequences are on the reader now.
    std::function<void(std::uint32_t bytes)> programmed;
    // Asked before the block is first programmed, after its erase where it
    // takes one: true leaves it there (End::Abandoned), erased or as it was.
    std::function<bool()> stop_before_programming;
};

struct Block {
    std::int32_t chip_base;  // where its chip's commands go
    std::uint32_t address;   // its first byte, a cartridge address
    std::uint32_t size;
};

struct BlockResult {
    enum class End {
        Written,       // it holds what it must: read back and compared
        Failed,        // it still differs after the second try, or an erase failed
        Protected,     // it holds what it held before, whatever was sent
        DeviceFailed,  // a command file could not be written or "DUMP.ROM" read
        Abandoned,     // left before programming, as asked: as it was, or erased (changed)
    };
    End end = End::Written;
    bool erased = false;          // an erase was sent
    bool erase_failed = false;    // the chip reported a failed erase, or the block did not read 0xFF after one
    bool erase_timed_out = false; // an erase did not end in kEraseTimeout
    std::uint32_t programmed = 0; // bytes whose program sequences were sent
    bool changed = false;         // something was sent that may have changed the block
    std::uint32_t first_difference = 0;  // Failed: from the block's start, at the last read
    device::BusyShown busy_shown = device::BusyShown::NotSeen;  // how the status reads showed the chip busy
    platform::Error reason;       // DeviceFailed
};

// now: what the block holds (read twice for the backup); wanted: what it must
// hold. Every command goes through commands. Ends with the chip reset after a
// failure.
BlockResult write_block(device::KeptCommandFile& commands, const Block& block, const unsigned char* now,
                        const unsigned char* wanted, const BlockHooks& hooks);

// The reset (back to array read) to the chip at base, through commands.
bool reset_chip(device::KeptCommandFile& commands, std::int32_t base, platform::Error* error = nullptr);

}  // namespace orvik::flash
