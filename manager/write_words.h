// The outcome of a run that writes the cartridge (an image, a save) in the
// manager's words: what happened in a sentence, then what was written, or why
// not and the state the cartridge is in, with what to do and how to put it back.
#pragma once

#include <QString>

#include "runs/flash_run.h"
#include "manager/run_result.h"

namespace orvik::manager {

RunResult writeResult(const flash::FlashOutcome& outcome, const RunEnd& end = {});

// For a run that did not end written: writing's status is a flash run's,
// source what the run writes from ("the save"), and put_back the action that
// writes the backup back ("Restore save…").
RunResult unwrittenResult(const flash::FlashOutcome& writing, const QString& source, const QString& put_back,
                          const RunEnd& end = {});

// "2 erased and programmed, 1 programmed alone", without the counts that are 0.
QString blockCountsText(const flash::FlashOutcome& outcome, const QString& skipped);

}  // namespace orvik::manager
