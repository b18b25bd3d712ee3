// What a flash run tells a person or a script: what was written, or why
// nothing was, and the state a failure left the cartridge in, with how to put
// it back; and one JSON object.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "flash/flash_run.h"

namespace orvik::cli {

// Refused before anything changed: exit 2, where a failure is exit 1.
bool refused(flash::FlashStatus status);

// The image, the chips, the backup and what was done to the blocks, of an
// image written and verified.
QString flash_text(const flash::FlashOutcome& outcome);
// Why the run did not end written, and what state it left the cartridge in,
// a line each.
QStringList flash_failure_lines(const flash::FlashOutcome& outcome);
// The system block differs from the image and was left alone; empty otherwise.
QString system_block_notice(const flash::FlashOutcome& outcome);

// Every key is present; what the run did not learn is null.
QJsonObject flash_json(const flash::FlashOutcome& outcome);

}  // namespace orvik::cli
