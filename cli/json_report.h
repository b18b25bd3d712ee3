// What a run learned, as one JSON object for scripts.
#pragma once

#include <QJsonObject>

#include "cartridge/cartridge_report.h"
#include "workers/detection_run.h"

namespace orvik::cli {

// Every key is present; what the run did not learn is null.
QJsonObject detection_json(const DetectionResult& result, bool success);
QJsonObject cartridge_json(const cartridge::CartridgeReport& report, bool success);

}  // namespace orvik::cli
