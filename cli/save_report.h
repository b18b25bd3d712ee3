// What backup-save and restore-save tell a person or a script: the outcome
// as text, one line for a failure, and one JSON object.
#pragma once

#include <vector>

#include <QJsonObject>
#include <QString>

#include "backup/backup_run.h"
#include "saves/save_backup_run.h"

namespace orvik::cli {

// The file, the cartridge, how its reads were checked and what the save took.
QString save_backup_text(const saves::SaveBackupOutcome& outcome);
// Why nothing was written, in one line.
QString save_backup_failure_text(const saves::SaveBackupOutcome& outcome);
// The keys of backup's object for the reads, with the save's own; every key
// is present, and what the run did not learn is null.
QJsonObject save_backup_json(const saves::SaveBackupOutcome& outcome,
                             const std::vector<backup::BackupWarning>& warnings);

}  // namespace orvik::cli
