// What a run learned, as one JSON object for scripts.
#pragma once

#include <cstddef>
#include <vector>

#include <QJsonObject>

#include "backup/chip_probe.h"
#include "runs/cartridge_report.h"
#include "cli/drive_explainer.h"
#include "cli/output.h"
#include "runs/detection_run.h"

namespace orvik::cli {

struct Command;

// Every key is present; what the run did not learn is null. "verdict" is the
// window's; "complete" says whether every command reached the reader and
// every reply was read (the run was not stopped either). "drives" says what
// the search made of each drive it examined, "errors" the system's reasons for
// what failed.
QJsonObject detection_json(const DetectionResult& result, bool success, bool complete,
                           const std::vector<DriveNote>& drives);
QJsonObject cartridge_json(const cartridge::CartridgeReport& report, bool success, bool complete,
                           const std::vector<DriveNote>& drives);
// A command that ended before its run: "command" (null when none was named),
// "verdict" failure and the "error".
QJsonObject refusal_json(const Command* command, const QString& error);

// The object, indented, as the whole of standard output.
void write_json(Output& out, const QJsonObject& json);

// Bytes as every object gives them: lowercase hexadecimal, no separator.
QString hex_text(const void* bytes, std::size_t count);
QString identifier_json(const backup::FlashIdentifier& id);  // "982f0083"

}  // namespace orvik::cli
