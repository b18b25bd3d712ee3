// backup --report FILE: the dump report, written whole or not at all, its
// name checked before the reader is touched. The reader's facts come from
// the detection run, asked quietly before the backup.
#pragma once

#include <optional>

#include <QString>

#include "cli/commands.h"
#include "files/whole_file.h"
#include "runs/backup_run.h"
#include "runs/detection_run.h"

namespace orvik::cli {

class ReportFile {
public:
    ReportFile(const Options& options, const Streams& streams);

    // Checks the name (replaced only with --force), then asks the reader
    // who it is. False, with why, when the file cannot be written there.
    bool open(QString& why);
    // The report of outcome; false, with why, when it could not be written.
    bool write(const backup::BackupOutcome& outcome, QString& why);
    // What the detection run found; null before open().
    const DetectionResult* reader() const { return reader_ ? &*reader_ : nullptr; }

private:
    const Options& options_;
    const Streams& streams_;
    files::WholeFile file_;
    std::optional<DetectionResult> reader_;
};

}  // namespace orvik::cli
