// What backup-save and restore-save tell a person or a script: the outcome
// as text, one line for a failure, and one JSON object.
#pragma once

#include <vector>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "runs/backup_run.h"
#include "runs/save_backup_run.h"
#include "runs/save_restore_run.h"

namespace orvik::cli {

// The file, the cartridge, how its reads were checked and what the save took.
QString save_backup_text(const saves::SaveBackupOutcome& outcome);
// Why nothing was written, in one line.
QString save_backup_failure_text(const saves::SaveBackupOutcome& outcome);
// The keys of backup's object for the reads, with the save's own; every key
// is present, and what the run did not learn is null.
QJsonObject save_backup_json(const saves::SaveBackupOutcome& outcome,
                             const std::vector<backup::BackupWarning>& warnings);

// Refused before anything was sent to the cartridge: exit 2, where a
// failure is exit 1.
bool refused(saves::RestoreStatus status);
// The save file, the chips, the backup and what was done to the blocks, of a
// save written and verified.
QString save_restore_text(const saves::RestoreOutcome& outcome);
// Why the run did not end restored, and what state it left the cartridge
// in, a line each; the command that puts it back names the backup as backup.
QStringList save_restore_failure_lines(const saves::RestoreOutcome& outcome, const QString& backup);
// The keys of flash's object for what was written, with the save's own;
// every key is present, and what the run did not learn is null.
QJsonObject save_restore_json(const saves::RestoreOutcome& outcome);

}  // namespace orvik::cli
