// One flash chip of a cartridge as its command state machine: the JEDEC
// sequences (reset, identifier read, byte program, block erase, chip erase,
// block protect) over the bytes of the cartridge image it holds, with the busy
// time of a program or an erase, the status it answers meanwhile, and the
// faults it is given.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

#include "device/flash_geometry.h"
#include "sim/flash_log.h"
#include "sim/flash_settings.h"

namespace orvik::sim {

using ReaderTime = std::chrono::steady_clock::time_point;

struct FlashIdentifier {
    unsigned char manufacturer = 0x98;  // Toshiba
    unsigned char device = 0x2F;        // 16 Mbit
    unsigned char byte2 = 0x00;
    unsigned char type = 0x83;  // Orvik V1
};

// The bytes of the cartridge image from the chip's first byte on.
struct ChipArray {
    unsigned char* data;
    std::size_t size;
};

class FlashChip {
public:
    // A device code no cartridge is known to carry gets the geometry of the
    // largest chip, whose addresses every chip takes.
    FlashChip(int index, std::uint32_t base, FlashIdentifier id);

    // The faults whose blocks lie in this chip apply to it; the others not.
    void configure(const ChipTimes& times, const FlashFaults& faults, StatusReads status_reads);

    std::uint32_t base() const { return base_; }
    const device::FlashGeometry& geometry() const { return geometry_; }
    bool in_identifier_mode() const { return mode_ == Mode::Identifier; }
    // Whether the cartridge address is one of the chip's bytes.
    bool holds(std::uint32_t address) const;

    // One bus write cycle at a cartridge address the chip answers; the chip
    // ignores the address lines above its size.
    void write(std::uint32_t address, unsigned char value, ReaderTime now, ChipArray array, FlashLog& log);
    // The bytes from the chip's offset on, as it answers them: its array, its
    // identifier, or its status. The array holds them all.
    void read(std::uint32_t offset, unsigned char* out, std::size_t count, ReaderTime now, ChipArray array);

private:
    // How far into a command sequence the chip is: AA taken, then 55, then a
    // command byte that wants more.
    enum class Step { Idle, HalfUnlocked, Unlocked, ProgramData, EraseSetUp, EraseHalfUnlocked, EraseUnlocked, ProtectAddress };
    enum class Mode { Array, Identifier, Busy, Failed };
    enum class Work { Program, Erase, ChipErase };

    struct Operation {
        Work work = Work::Program;
        std::uint32_t offset = 0;
        unsigned char value = 0;
        FlashEvent::Outcome outcome = FlashEvent::Outcome::Ok;
        std::uint32_t first = 0, end = 0;  // the chip offsets that answer status
        ReaderTime until;
        unsigned status_reads = 0;  // reads answered with status so far
    };

    FlashEvent event(FlashEvent::Kind kind, std::uint32_t address, unsigned char value) const;
    // The command byte that follows the two unlock cycles; false if it is none.
    bool command(std::uint32_t address, unsigned char value, FlashLog& log);
    void reset(std::uint32_t address, FlashLog& log);
    void start(Work work, std::uint32_t address, unsigned char value, ReaderTime now, FlashLog& log);
    // Completes the operation whose busy time has ended.
    void settle(ReaderTime now, ChipArray array);
    FlashEvent::Outcome program_outcome(std::size_t block);
    unsigned char status_byte();

    int index_;
    std::uint32_t base_;
    FlashIdentifier id_;
    device::FlashGeometry geometry_;
    ChipTimes times_;
    StatusReads status_reads_ = StatusReads::PerByte;
    std::set<std::size_t> protected_;
    std::set<std::size_t> failing_erases_;
    std::map<std::size_t, int> failing_programs_;  // programs left to fail; -1 for every one

    Step step_ = Step::Idle;
    Mode mode_ = Mode::Array;
    Operation operation_;
    bool toggle_ = false;  // DQ6, as last read
};

}  // namespace orvik::sim
