// What a run learned, as one JSON object for scripts.
#pragma once

#include <vector>

#include <QJsonObject>

#include "cartridge/cartridge_report.h"
#include "cli/drive_explainer.h"
#include "workers/detection_run.h"

namespace orvik::cli {

// Every key is present; what the run did not learn is null. "drives" says what
// the search made of each drive it examined, "errors" the system's reasons for
// what failed once the reader was found.
QJsonObject detection_json(const DetectionResult& result, bool success, const std::vector<DriveNote>& drives);
QJsonObject cartridge_json(const cartridge::CartridgeReport& report, bool success,
                           const std::vector<DriveNote>& drives);

}  // namespace orvik::cli
