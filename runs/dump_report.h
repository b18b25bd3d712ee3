// A dump report: what a backup read and how, as plain text a person keeps
// beside the image or pastes into a submission or a bug report. Both front
// ends write the same report; its lines are English, as such reports are.
#pragma once

#include <optional>

#include <QString>

#include "backup/backup_outcome.h"
#include "runs/detection_run.h"

namespace orvik {

struct DumpReport {
    QString program;  // "orvik-cart 1.0.0"
    // The detection run's findings, where the front end has them: the
    // reader's label, firmware, serial number and board.
    std::optional<DetectionResult> reader;
    backup::BackupOutcome backup;
};

// What the cartridge and the list gave (titles, names, the label) is
// escaped as on a terminal, so the report holds no control characters.
QString dump_report_text(const DumpReport& report);

// Bytes a second, in KiB, over every pass; 0 when no time was taken.
std::uint64_t kib_per_second(const backup::BackupOutcome& outcome);

}  // namespace orvik
