// A flash run's outcome in the manager's words: what happened in a sentence,
// then what was written, or why not and the state the cartridge is in, with
// how to put it back.
#pragma once

#include "flash/flash_run.h"
#include "manager/run_result.h"

namespace orvik::manager {

RunResult writeResult(const flash::FlashOutcome& outcome);

}  // namespace orvik::manager
