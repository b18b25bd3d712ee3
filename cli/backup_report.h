// What a backup tells a person or a script: its outcome as text, one line
// for a failure or a warning, and one JSON object.
#pragma once

#include <vector>

#include <QJsonObject>
#include <QString>

#include "runs/backup_run.h"
#include "runs/detection_run.h"

namespace orvik::cli {

// The file, size, the four hashes and the verdict of a written image.
QString backup_text(const backup::BackupOutcome& outcome);
// Why a backup wrote nothing, in one line.
QString failure_text(const backup::BackupOutcome& outcome);
// A file --force would not replace, and why ("it is a character device").
QString not_replaced_text(const QString& file, const QString& reason);
QString warning_text(const backup::BackupWarning& warning);

// Every key is present; what the backup did not learn is null, and so is
// "reader" where the detection run was not asked (without --report).
QJsonObject backup_json(const backup::BackupOutcome& outcome, const std::vector<backup::BackupWarning>& warnings,
                        const DetectionResult* reader = nullptr);
// The image's hashes in text: "CRC-32: ...\nMD5: ...\n" and so on.
QString sums_text(const backup::ImageSums& sums);
QJsonObject sums_json(const backup::ImageSums& sums);

// The pieces every report of a whole read uses.
QString offset_text(std::uint32_t offset);             // "0x3fa000"
QString source_text(backup::SizeSource source);        // "its flash chips"
QString size_text(std::uint32_t bytes);                // "8192 bytes (8 KiB)"
QString image_text(const backup::KnownImage& image);   // "\"name\" of the No-Intro list"
QJsonObject image_json(const backup::KnownImage& image);

}  // namespace orvik::cli
