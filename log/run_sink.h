// Where a run reports: the window (its log and progress bar), a terminal, or
// the manager. Each takes the same entries and progress and words them itself.
#pragma once

#include <cstdint>

#include "log/entry.h"

namespace orvik {

// What a run is doing while its progress moves.
enum class RunPhase {
    Steps,      // finding the reader and asking it: steps of the run, out of 100
    Reading,    // the cartridge, in bytes
    Verifying,  // reading again to compare, in bytes
    Erasing,      // a block of a chip: the bytes programmed of all planned
    Writing,      // a block: the bytes programmed of all planned
    ReadingBack,  // a block just written read back: the bytes programmed of all planned
    Comparing,    // all that was written read once more at the end, in bytes
};

// What every run reports to, and asks whether to go on.
class EntrySink {
public:
    virtual ~EntrySink() = default;
    virtual void entry(const Entry& entry) = 0;
    // done out of total in the phase; a new phase starts again from 0.
    virtual void progress(RunPhase phase, std::uint64_t done, std::uint64_t total)
    {
        static_cast<void>(phase);
        static_cast<void>(done);
        static_cast<void>(total);
    }
    // A run that writes moves on to the block at this cartridge address; its
    // steps follow as Erasing, Writing and ReadingBack.
    virtual void block(std::uint32_t address) { static_cast<void>(address); }
    // Asked on the run's thread between reads and writes and, during a wait,
    // every few tens of milliseconds: true ends the run at its next safe
    // point, and the run says truthfully how far it got.
    virtual bool stop_requested() { return false; }
    // Asked by a run that writes before it programs a block, once the block's
    // erase has ended where it takes one: true (a second stop request, say)
    // leaves that block there, erased or as it was, and ends the run, sooner
    // than a stop request alone, which finishes the block first.
    virtual bool stop_sooner_requested() { return false; }
};

// A run that ends with one verdict, as the window's workers signal it.
class RunSink : public EntrySink {
public:
    // The end of the run: 1 for success, 0 for failure. Always the last call.
    virtual void verdict(int err) = 0;
};

}  // namespace orvik
