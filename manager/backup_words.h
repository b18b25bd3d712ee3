// A backup's outcome and warnings in the manager's words.
#pragma once

#include <QString>

#include "runs/backup_run.h"
#include "manager/run_result.h"

namespace orvik::manager {

RunResult backupResult(const backup::BackupOutcome& outcome);
QString backupWarningText(const backup::BackupWarning& warning);

}  // namespace orvik::manager
