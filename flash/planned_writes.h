// Writing the blocks a run has planned, and judging the cartridge afterwards:
// what every run that changes a cartridge does once its backup is safe.
// Block by block, in order, through write_block; stopped at the first block
// that fails, at once when the device fails, and between blocks when asked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "device/command_file.h"
#include "flash/flash_chips.h"
#include "flash/flash_outcome.h"
#include "log/run_sink.h"

namespace orvik::flash {

// The chips identified through commands, as every run that writes them
// begins: what they answered, their sizes and why a read failed go to
// outcome, the chips to chips. False, with outcome's status
// (WindowUnreadable, CommandFailed, NotFlash or CommandsNotTaken), where they
// cannot be written; after all but NotFlash the command file is closed and
// each chip reset the plain way, so none stays in identifier mode.
bool identify_for_writing(std::optional<device::KeptCommandFile>& commands, FlashOutcome& outcome,
                          std::vector<FlashChip>& chips);

struct PlannedWrites {
    device::KeptCommandFile& commands;
    const std::vector<FlashChip>& chips;
    // From the cartridge's first byte: what it held when it was backed up,
    // and what it must hold.
    const unsigned char* now;
    const unsigned char* wanted;
    // Where progress goes, and whose stop request ends the writing between blocks.
    EntrySink& sink;
};

// The record's plan (Skip, Program or EraseAndProgram) and the bytes it
// programs, from what its block holds and what it must hold.
void plan_record(BlockRecord& record, const unsigned char* held, const unsigned char* wanted);

// Writes each of outcome's blocks planned Program or EraseAndProgram,
// counting the others skipped; sets the blocks' states, what changed and the
// bytes programmed. False, with outcome's status (Stopped, BlockFailed,
// EraseTimedOut, Protected or DeviceFailed), where it stopped early. A stop
// request ends it between blocks; the sink's stop_sooner_requested, asked
// once a block is erased, ends it there, that block Interrupted.
bool write_planned_blocks(const PlannedWrites& writes, FlashOutcome& outcome);

// The reset to every chip, so each is left in array read.
void reset_chips(const PlannedWrites& writes);

// Reads each range of cartridge addresses once more and compares it with
// what it must hold. False, with outcome's status (FinalDiffers and the
// address, or DeviceFailed), where it does not hold it.
struct AddressRange {
    std::uint32_t begin;
    std::uint32_t end;
};
bool compare_written(const PlannedWrites& writes, const std::vector<AddressRange>& ranges, FlashOutcome& outcome);

// What outcome's plan will change, for a front end's question.
FlashPlan plan_of(const FlashOutcome& outcome);

// Asks confirm, when it is set, with outcome's plan, which the answer may
// amend (answered, when given, gets it); after a yes, reads each range once
// more, for a question may stay open while a cartridge is swapped, and
// compares it with what was backed up (writes.now). False, with outcome's
// status (Declined, ChangedWhileAsked and the address, or WindowUnreadable),
// where nothing may be written.
bool confirm_plan(const std::function<bool(FlashPlan&)>& confirm, const PlannedWrites& writes,
                  const std::vector<AddressRange>& ranges, FlashOutcome& outcome, FlashPlan* answered = nullptr);

// The system's words in outcome's errors, each once.
void note_error(FlashOutcome& outcome, const platform::Error& error);

}  // namespace orvik::flash
