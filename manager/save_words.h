// The outcomes of a save's backup and of its restore in the manager's words.
#pragma once

#include "manager/run_result.h"
#include "runs/save_backup_run.h"
#include "runs/save_restore_run.h"

namespace orvik::manager {

RunResult saveBackupResult(const saves::SaveBackupOutcome& outcome, const RunEnd& end = {});
RunResult restoreResult(const saves::RestoreOutcome& outcome, const RunEnd& end = {});

}  // namespace orvik::manager
