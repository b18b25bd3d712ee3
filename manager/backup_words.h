// A backup's outcome and warnings in the manager's words.
#pragma once

#include <QString>

#include "runs/backup_run.h"
#include "manager/run_result.h"

namespace orvik::manager {

RunResult backupResult(const backup::BackupOutcome& outcome, const RunEnd& end = {});
QString backupWarningText(const backup::BackupWarning& warning);

// " The system said: reason." after a sentence, or nothing without a reason.
QString systemSaid(const QString& reason);

}  // namespace orvik::manager
