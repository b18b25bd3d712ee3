/*
 * Keeps the history of what the flash chips were asked to do as a list of events and words each
 * event as a log line. Adding folds a program into the last event where it continues the same run,
 * so the counting methods sum run lengths instead of entries. A follower of the log holds a mark
 * with both a position and a count, because the last event can still grow after it was read.
 */
#include "sim/flash_log.h"

#include <cstdio>

namespace orvik::sim {

namespace {

const char* outcome_word(FlashEvent::Outcome outcome)
{
    switch (outcome) {
    case FlashEvent::Outcome::Ok:
        return "ok";
    case FlashEvent::Outcome::Failed:
        return "failed";
    case FlashEvent::Outcome::Protected:
        return "protected";
    case FlashEvent::Outcome::NotTaken:
        return "not-taken";
    }
    return "";
}

const char* reason_word(FlashEvent::Reason reason)
{
    switch (reason) {
    case FlashEvent::Reason::Busy:
        return "busy";
    case FlashEvent::Reason::Failed:
        return "failed";
    case FlashEvent::Reason::IdentifierMode:
        return "identifier-mode";
    }
    return "";
}

}  // namespace

void FlashLog::add(const FlashEvent& event)
{
    if (event.kind == FlashEvent::Kind::Program && !events_.empty()) {
        FlashEvent& last = events_.back();
        // Only the last event is compared, so anything in between ends a run: programs to block 3,
        // block 4 and block 3 again make three events. A merged run keeps the address and value of
        // its first program.
        if (last.kind == FlashEvent::Kind::Program && last.chip == event.chip && last.block == event.block
            && last.outcome == event.outcome) {
            last.count += event.count;
            return;
        }
    }
    events_.push_back(event);
}

std::size_t FlashLog::count(FlashEvent::Kind kind) const
{
    std::size_t total = 0;
    for (const FlashEvent& event : events_) {
        if (event.kind == kind)
            total += kind == FlashEvent::Kind::Program ? event.count : 1;
    }
    return total;
}

std::size_t FlashLog::programs(int chip, std::size_t block) const
{
    std::size_t total = 0;
    for (const FlashEvent& event : events_) {
        if (event.kind == FlashEvent::Kind::Program && event.chip == chip && event.block == block)
            total += event.count;
    }
    return total;
}

FlashLog FlashLog::since(Mark& mark) const
{
    FlashLog added;
    for (std::size_t i = mark.events; i < events_.size(); ++i) {
        FlashEvent event = events_[i];
        // Only the event at the mark can have been taken in part. With a run of 5 taken and 3 more
        // programs merged into it, the count of 8 less 5 gives a run of 3.
        if (i == mark.events)
            event.count -= mark.counted;
        // A marked event that has not grown comes to 0 and is dropped. This works for other kinds
        // too, as their count stays at its default of 1.
        if (event.count > 0)
            added.events_.push_back(event);
    }
    // The mark stays on the last event, not past it, so that later growth of that run is still
    // seen.
    if (!events_.empty())
        mark = Mark{events_.size() - 1, events_.back().count};
    return added;
}

std::string flash_log_line(const FlashEvent& event)
{
    char line[160];
    const int chip = event.chip;
    const unsigned block = static_cast<unsigned>(event.block);
    const unsigned address = event.address;
    const unsigned value = event.value;
    switch (event.kind) {
    case FlashEvent::Kind::Reset:
        // Six digits are a minimum width: 0x30000 prints as 0x030000, while a longer address
        // prints in full.
        std::snprintf(line, sizeof line, "flash reset chip %d address 0x%06x", chip, address);
        break;
    case FlashEvent::Kind::IdentifierRead:
        std::snprintf(line, sizeof line, "flash identifier chip %d", chip);
        break;
    case FlashEvent::Kind::Program:
        std::snprintf(line, sizeof line, "flash program chip %d block %u count %u %s", chip, block,
                      static_cast<unsigned>(event.count), outcome_word(event.outcome));
        break;
    case FlashEvent::Kind::Erase:
        std::snprintf(line, sizeof line, "flash erase chip %d block %u address 0x%06x %s", chip, block, address,
                      outcome_word(event.outcome));
        break;
    case FlashEvent::Kind::ChipErase:
        std::snprintf(line, sizeof line, "flash chip-erase chip %d", chip);
        break;
    case FlashEvent::Kind::Protect:
        std::snprintf(line, sizeof line, "flash protect chip %d block %u address 0x%06x", chip, block, address);
        break;
    case FlashEvent::Kind::Ignored:
        std::snprintf(line, sizeof line, "flash ignored chip %d address 0x%06x value 0x%02x %s", chip, address, value,
                      reason_word(event.reason));
        break;
    case FlashEvent::Kind::Broken:
        std::snprintf(line, sizeof line, "flash broken chip %d address 0x%06x value 0x%02x step %d", chip, address,
                      value, event.step);
        break;
    }
    return line;
}

}  // namespace orvik::sim
