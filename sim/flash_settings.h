// How the simulated cartridge's flash chips behave beyond the commands: how
// long they stay busy, and the faults they are given.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace orvik::sim {

struct ChipTimes {
    std::chrono::microseconds program{0};
    // Long enough that a tool must wait for the status, short enough for tests.
    std::chrono::microseconds erase{2000};
    // Where not 0, a program or an erase ends once the chip has answered
    // this many reads with its status, whatever the time: a check that must
    // see the chip busy sees it so however loaded the machine is.
    unsigned busy_reads = 0;
};

// Comparable parts' figures for a byte program and a 64 KiB block erase.
inline constexpr ChipTimes kTypicalChipTimes{std::chrono::microseconds(9), std::chrono::microseconds(700'000)};
inline constexpr ChipTimes kWorstChipTimes{std::chrono::microseconds(300), std::chrono::microseconds(15'000'000)};

// How a busy chip's status shows through one read of "DUMP.ROM": the chip
// toggles DQ6 on each of its own bus reads, so what a request shows depends
// on how many the reader makes for it.
enum class StatusReads {
    PerByte,  // a bus read for every byte: DQ6 changes from each byte to the next
    PerRead,  // one bus read for the whole request: the same status in every byte, DQ6 changing from read to read
    // A bus read for each 512-byte sector of the request: two for a read of
    // 1 KiB, so DQ6 at any one byte reads the same from one such read to the next.
    PerSector,
};

struct ProgramFault {
    std::uint32_t address = 0;  // any byte of the block, as a cartridge address
    int times = 0;              // programs that do not take; 0 for every one
};

// Blocks named by the cartridge address of any byte in them.
struct FlashFaults {
    std::vector<std::uint32_t> protected_blocks;  // program and erase change nothing
    std::vector<std::uint32_t> failing_erases;    // an erase leaves the block half-erased, and fails
    std::vector<ProgramFault> failing_programs;   // programs change nothing, and say nothing
};

}  // namespace orvik::sim
