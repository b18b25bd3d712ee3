/*
 * Carries a planned change onto the cartridge, with one FlashOutcome gathering the plan, block
 * states, errors and status on the way. Identification fills the chip list that the writes later
 * index; plan_record sets a block's plan and byte count, and confirm_plan can put the totals to a
 * person and reread the ranges before write_planned_blocks acts on them. compare_written then
 * reads the ranges back. A step that returns false has set outcome's status first, so its caller
 * can simply stop. The now and wanted buffers are indexed by cartridge address throughout.
 */
#include "flash/planned_writes.h"

#include <algorithm>

#include "device/cartridge_layout.h"
#include "device/cartridge_range.h"
#include "device/flash_sequences.h"
#include "flash/block_plan.h"
#include "flash/block_writer.h"
#include "log/system_error.h"
#include "platform/aligned_buffer.h"

namespace orvik::flash {

namespace {

using Plan = BlockRecord::Plan;
using State = BlockRecord::State;

bool fail(FlashOutcome& outcome, FlashStatus status)
{
    outcome.status = status;
    return false;
}

// Verifying a block is shown as ReadingBack; RunPhase::Verifying is what confirm_plan shows for
// its reread before the writing.
RunPhase phase_of(BlockStep step)
{
    switch (step) {
    case BlockStep::Erasing:
        return RunPhase::Erasing;
    case BlockStep::Writing:
        return RunPhase::Writing;
    case BlockStep::Verifying:
        break;
    }
    return RunPhase::ReadingBack;
}

}  // namespace

void note_error(FlashOutcome& outcome, const platform::Error& error)
{
    // An error without words adds nothing and a text already listed is not added again, so callers
    // pass on a result's error without testing it first.
    const QString text = systemErrorText(error);
    if (!text.isEmpty() && std::find(outcome.errors.begin(), outcome.errors.end(), text) == outcome.errors.end())
        outcome.errors.push_back(text);
}

// commands must hold a file on entry. After WindowUnreadable, CommandFailed or CommandsNotTaken it
// is empty and must not be dereferenced; after NotFlash it still holds the file.
bool identify_for_writing(std::optional<device::KeptCommandFile>& commands, FlashOutcome& outcome,
                          std::vector<FlashChip>& chips)
{
    const FlashChips found = identify_flash_chips(*commands);
    // Taken over before the verdict is looked at, so a run that ends here still reports what the
    // chips answered.
    outcome.probe = found.probe;
    note_error(outcome, found.reason);
    // A chip that was sent the identifier read may still answer it: each is
    // reset the way the probe's own resets went, the kept file closed first.
    const auto reset_plainly = [&] {
        commands.reset();
        device::send_reset(0);
        if (found.probe.second)
            device::send_reset(static_cast<std::int32_t>(device::kSecondChipBase));
    };
    switch (found.verdict) {
    case FlashChips::Verdict::Recognised:
        break;
    case FlashChips::Verdict::Unreadable:
        reset_plainly();
        return fail(outcome, FlashStatus::WindowUnreadable);
    case FlashChips::Verdict::CommandFailed:
        reset_plainly();
        return fail(outcome, FlashStatus::CommandFailed);
    case FlashChips::Verdict::NotRecognised:
        return fail(outcome, FlashStatus::NotFlash);
    case FlashChips::Verdict::CommandsNotTaken:
        reset_plainly();
        return fail(outcome, FlashStatus::CommandsNotTaken);
    }
    // chips is replaced but chip_sizes is appended to, so outcome must come in without sizes for
    // the two to match index by index.
    chips = found.chips;
    for (const FlashChip& chip : chips)
        outcome.chip_sizes.push_back(chip.geometry.size());
    return true;
}

void plan_record(BlockRecord& record, const unsigned char* held, const unsigned char* wanted)
{
    const BlockAction action = plan_block(held, wanted, record.size);
    if (action == BlockAction::Skip) {
        record.plan = Plan::Skip;
        return;
    }
    const bool erase = action == BlockAction::EraseAndProgram;
    record.plan = erase ? Plan::EraseAndProgram : Plan::Program;
    // Bytes are counted against what programming will meet: 0xFF throughout after an erase,
    // otherwise the held contents. Without an erase this vector is empty and goes unused.
    const std::vector<unsigned char> erased(erase ? record.size : 0, 0xFF);
    record.to_program =
        static_cast<std::uint32_t>(bytes_to_program(erase ? erased.data() : held, wanted, record.size).size());
}

bool write_planned_blocks(const PlannedWrites& writes, FlashOutcome& outcome)
{
    std::uint64_t total = 0;
    for (const BlockRecord& record : outcome.blocks)
        total += record.to_program;
    // With a total of 1000 and a 300-byte block programmed twice, done can reach 1300 while the
    // sink is told 1000 of 1000.
    std::uint64_t done = 0;
    RunPhase step = RunPhase::Writing;
    // A block tried again programs bytes beyond the plan's.
    const auto report = [&] { writes.sink.progress(step, std::min(done, total), total); };
    report();
    for (BlockRecord& record : outcome.blocks) {
        // Passed over before the stop request is asked, so a stop that arrives after the last
        // block to write does not turn a finished run into a stopped one.
        if (record.plan == Plan::Skip || record.plan == Plan::LeftAlone) {
            record.state = State::Skipped;
            continue;
        }
        if (writes.sink.stop_requested()) {
            if (outcome.changes_began)
                reset_chips(writes);
            return fail(outcome, FlashStatus::Stopped);
        }
        const FlashChip& chip = writes.chips[static_cast<std::size_t>(record.chip)];
        writes.sink.block(record.address);
        // The hooks share step and done with the loop, so a byte count is reported under the phase
        // last announced.
        const BlockHooks hooks = {[&](BlockStep now) {
                                      step = phase_of(now);
                                      report();
                                  },
                                  [&](std::uint32_t bytes) {
                                      done += bytes;
                                      report();
                                  },
                                  [&] { return writes.sink.stop_sooner_requested(); }};
        const BlockResult result =
            write_block(writes.commands, {static_cast<std::int32_t>(chip.base), record.address, record.size},
                        writes.now + record.address, writes.wanted + record.address, hooks);
        // Taken over before the end is judged, so a block that failed halfway still counts as a
        // change. Once true, it stays true for the run.
        outcome.changes_began = outcome.changes_began || result.changed;
        outcome.bytes_programmed += result.programmed;
        if (result.busy_shown != device::BusyShown::NotSeen)
            outcome.busy_shown = result.busy_shown;
        note_error(outcome, result.reason);
        switch (result.end) {
        case BlockResult::End::Written:
            record.state = State::Written;
            outcome.system_block_written = outcome.system_block_written || record.system;
            continue;
        case BlockResult::End::Failed:
            record.state = State::Failed;
            // A block at 0x030000 that first differs at its byte 0x12 gives 0x030012.
            outcome.offset = record.address + result.first_difference;
            return fail(outcome, result.erase_timed_out ? FlashStatus::EraseTimedOut : FlashStatus::BlockFailed);
        case BlockResult::End::Abandoned:
            // Given up before any change, the block still holds what it held; after one, its
            // contents may be neither the old nor the new.
            record.state = result.changed ? State::Interrupted : State::Untouched;
            if (outcome.changes_began)
                reset_chips(writes);
            return fail(outcome, FlashStatus::Stopped);
        case BlockResult::End::Protected:
            record.state = State::Protected;
            return fail(outcome, FlashStatus::Protected);
        case BlockResult::End::DeviceFailed:
            // The reader may be gone: nothing more is sent.
            record.state = result.changed ? State::Interrupted : State::Untouched;
            return fail(outcome, FlashStatus::DeviceFailed);
        }
    }
    return true;
}

void reset_chips(const PlannedWrites& writes)
{
    for (const FlashChip& chip : writes.chips)
        reset_chip(writes.commands, static_cast<std::int32_t>(chip.base));
}

namespace {

// Reads each range once more, in phase, and compares it with expected (from
// the cartridge's first byte); a read that fails ends with unread, a
// difference with differs and its address.
bool compare_ranges(const PlannedWrites& writes, const std::vector<AddressRange>& ranges, RunPhase phase,
                    const unsigned char* expected, FlashStatus unread, FlashStatus differs, FlashOutcome& outcome)
{
    std::uint32_t total = 0;
    for (const AddressRange& range : ranges)
        total += range.end - range.begin;
    writes.sink.progress(phase, 0, total);
    std::uint32_t compared = 0;
    for (const AddressRange& range : ranges) {
        const std::uint32_t size = range.end - range.begin;
        platform::AlignedBuffer now(size);
        platform::Error error;
        const device::RangeRead read = device::read_cartridge_range(
            now.data(), size, range.begin,
            [&](std::uint32_t bytes) {
                // compared counts finished ranges only; adding the current read's bytes lets
                // progress run on across ranges instead of starting over.
                writes.sink.progress(phase, compared + bytes, total);
                return true;
            },
            &error);
        note_error(outcome, error);
        if (read.end != device::RangeEnd::Complete)
            return fail(outcome, unread);
        const unsigned char* wanted = expected + range.begin;
        const unsigned char* differing = std::mismatch(now.data(), now.data() + size, wanted).first;
        if (differing != now.data() + size) {
            // A difference five bytes into a range that begins at 0x4000 is reported as 0x4005,
            // and later ranges are not read.
            outcome.offset = range.begin + static_cast<std::uint32_t>(differing - now.data());
            return fail(outcome, differs);
        }
        compared += size;
    }
    return true;
}

}  // namespace

bool compare_written(const PlannedWrites& writes, const std::vector<AddressRange>& ranges, FlashOutcome& outcome)
{
    return compare_ranges(writes, ranges, RunPhase::Comparing, writes.wanted, FlashStatus::DeviceFailed,
                          FlashStatus::FinalDiffers, outcome);
}

// Sums to_program over the same records as write_planned_blocks does for its total, so the
// question and the progress speak of the same number of bytes.
FlashPlan plan_of(const FlashOutcome& outcome)
{
    FlashPlan plan;
    plan.backup = outcome.backup;
    plan.system_block_differs = outcome.system_block_differs;
    for (const BlockRecord& record : outcome.blocks) {
        plan.blocks_to_erase += record.plan == BlockRecord::Plan::EraseAndProgram ? 1 : 0;
        plan.bytes_to_write += record.to_program;
    }
    return plan;
}

bool confirm_plan(const std::function<bool(FlashPlan&)>& confirm, const PlannedWrites& writes,
                  const std::vector<AddressRange>& ranges, FlashOutcome& outcome, FlashPlan* answered)
{
    // With nobody to ask, nothing is reread and answered is left as it was.
    if (!confirm)
        return true;
    // confirm works on a copy: its amendments reach the caller through answered alone, and
    // outcome's blocks keep their plans.
    FlashPlan plan = plan_of(outcome);
    if (!confirm(plan))
        return fail(outcome, FlashStatus::Declined);
    if (answered)
        *answered = plan;
    return compare_ranges(writes, ranges, RunPhase::Verifying, writes.now, FlashStatus::WindowUnreadable,
                          FlashStatus::ChangedWhileAsked, outcome);
}

}  // namespace orvik::flash
