// The outcomes of a save's backup and of its restore in the manager's words.
#pragma once

#include "manager/run_result.h"
#include "saves/save_backup_run.h"
#include "saves/save_restore_run.h"

namespace orvik::manager {

RunResult saveBackupResult(const saves::SaveBackupOutcome& outcome);
RunResult restoreResult(const saves::RestoreOutcome& outcome);

}  // namespace orvik::manager
