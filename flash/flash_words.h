// A flash run's outcome in the words every front end shares: blocks and chips
// as they are named, why a run did not end written, and the state it left the
// cartridge in. What is a front end's own (how a person gives the backup
// another name, how the backup is written back) each front end words and
// hands in.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "flash/flash_outcome.h"

namespace orvik::flash {

// "0x030000"
QString address_text(std::uint32_t address);
// "98 2F 00 83"
QString identifier_text(const backup::FlashIdentifier& id);
// "chip 0 block 3 (0x030000-0x03ffff)"
QString block_text(const BlockRecord& block);
// "chip 0 98 2F 00 83, 2048 KiB", each chip recognised, joined by "; ".
QString chips_text(const FlashOutcome& outcome);

// The first block in state, or null.
const BlockRecord* block_in(const FlashOutcome& outcome, BlockRecord::State state);

struct BlockCounts {
    int skipped = 0;
    int programmed = 0;  // written by programming alone
    int erased = 0;      // erased and programmed
    int left_alone = 0;
};
BlockCounts block_counts(const FlashOutcome& outcome);

// Why a run that writes the cartridge did not end written, in one line.
// source names what it writes from ("the image", "the save"); rename_backup
// says how the person gives the backup another name, for a backup whose name
// is taken.
QString failure_reason(const FlashOutcome& outcome, const QString& source, const QString& rename_backup);

// The state such a run left the cartridge in, a line each: where the backup
// is, when nothing changed; else the blocks written, the one that may be
// half-written, that every other block holds what it held, and put_back: how
// to put the cartridge back as it was.
QStringList cartridge_state_lines(const FlashOutcome& outcome, const QString& put_back);

// The system block differs from the image and was left alone; empty otherwise.
QString system_block_left_alone(const FlashOutcome& outcome);

}  // namespace orvik::flash
