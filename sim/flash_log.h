// What the cartridge's flash chips were asked to do, in order: what a test
// reads to learn which blocks the tool erased and programmed, and to prove it
// never sent a chip erase or a block protect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvik::sim {

struct FlashEvent {
    enum class Kind {
        Reset,
        IdentifierRead,
        Program,    // a run of byte programs to one block, counted
        Erase,      // a block erase
        ChipErase,
        Protect,    // a block protected for good
        Ignored,    // a bus write the chip could not take now
        Broken      // a bus write that is no next step of a command sequence
    };
    enum class Outcome { Ok, Failed, Protected, NotTaken };  // of a program or an erase
    enum class Reason { Busy, Failed, IdentifierMode };      // a write was ignored

    Kind kind;
    int chip = 0;
    std::uint32_t address = 0;  // the cartridge address written; for a program run, its first
    unsigned char value = 0;    // the byte written
    std::size_t block = 0;      // program, erase, protect
    Outcome outcome = Outcome::Ok;
    Reason reason = Reason::Busy;
    int step = 0;              // broken: bus writes of the sequence taken before it
    std::uint32_t count = 1;   // program: bytes in the run
};

class FlashLog {
public:
    // How much of the log a reader of it has taken.
    struct Mark {
        std::size_t events = 0;
        std::uint32_t counted = 0;  // programs taken of the event at `events`
    };

    // Successive programs to one block of one chip, with one outcome, are one event.
    void add(const FlashEvent& event);
    const std::vector<FlashEvent>& events() const { return events_; }

    // Events of the kind; for programs, bytes programmed.
    std::size_t count(FlashEvent::Kind kind) const;
    // Bytes programmed in the block, whatever the outcome.
    std::size_t programs(int chip, std::size_t block) const;
    // What was added since the mark, which then moves to the end; programs
    // added to a run already taken come as a run of their own.
    FlashLog since(Mark& mark) const;

private:
    std::vector<FlashEvent> events_;
};

// The event as a line of a simulated reader's operation log, such as
// "flash erase chip 0 block 3 address 0x030000 ok".
std::string flash_log_line(const FlashEvent& event);

}  // namespace orvik::sim
