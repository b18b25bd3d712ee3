// What a flash run tells a person or a script: what was written, or why
// nothing was, and the state a failure left the cartridge in, with how to put
// it back; and one JSON object.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "runs/flash_run.h"
#include "flash/flash_words.h"

namespace orvik::cli {

// Refused before anything changed: exit 2, where a failure is exit 1.
bool refused(flash::FlashStatus status);

// The image, the chips, the backup and what was done to the blocks, of an
// image written and verified.
QString flash_text(const flash::FlashOutcome& outcome);
// Why the run did not end written, and what state it left the cartridge in,
// a line each; the command that puts it back names the backup as backup.
QStringList flash_failure_lines(const flash::FlashOutcome& outcome, const QString& backup);
// The system block differs from the image and was left alone; empty otherwise.
QString system_block_notice(const flash::FlashOutcome& outcome);

// Every key is present; what the run did not learn is null.
QJsonObject flash_json(const flash::FlashOutcome& outcome);

// What every run that writes the cartridge reports, worded for what it
// writes from (source: "the image") and how its backup puts the cartridge
// back (put_back: a command line).
// Why the run ended, in one line: the shared words, with the option that
// names another backup.
QString write_failure_line(const flash::FlashOutcome& outcome, const QString& source);
// What state a run that did not end written left the cartridge in, a line
// each: where the backup is, or the blocks written, the one that may be
// half-written and how to put the cartridge back.
using flash::cartridge_state_lines;
// The chips, the backup, the blocks and what changed, the keys every such
// run's JSON object has.
QJsonObject write_json(const flash::FlashOutcome& outcome, const QString& put_back);
using flash::block_text;                                   // "chip 0 block 3 (0x030000-0x03ffff)"
using flash::chips_text;                                   // "chip 0 98 AB 00 83, 512 KiB"
QString shell_word(const QString& path);                   // a path as a shell takes it back
// The backup's path whole, for a log read anywhere.
QString whole_path(const QString& path);

}  // namespace orvik::cli
