// What a backup tells a person or a script: its outcome as text, one line
// for a failure or a warning, and one JSON object.
#pragma once

#include <vector>

#include <QJsonObject>
#include <QString>

#include "runs/backup_run.h"

namespace orvik::cli {

// The file, size, CRC-32, SHA-1 and the verdict of a written image.
QString backup_text(const backup::BackupOutcome& outcome);
// Why a backup wrote nothing, in one line.
QString failure_text(const backup::BackupOutcome& outcome);
// A file --force would not replace, and why ("it is a character device").
QString not_replaced_text(const QString& file, const QString& reason);
QString warning_text(const backup::BackupWarning& warning);

// Every key is present; what the backup did not learn is null.
QJsonObject backup_json(const backup::BackupOutcome& outcome, const std::vector<backup::BackupWarning>& warnings);

// The pieces every report of a whole read uses.
QString offset_text(std::uint32_t offset);             // "0x3fa000"
QString size_text(std::uint32_t bytes);                // "8192 bytes (8 KiB)"
QString image_text(const backup::KnownImage& image);   // "\"name\" of the No-Intro list"
QJsonObject image_json(const backup::KnownImage& image);

}  // namespace orvik::cli
