// What the window knows of the reader and its cartridge, as the device
// thread hands it over.
#pragma once

#include <QMetaType>

#include "runs/cartridge_report.h"
#include "log/entry.h"
#include "log/run_sink.h"
#include "runs/detection_run.h"

namespace orvik::manager {

struct ReaderState {
    enum class Status {
        Looking,  // before the first look
        Absent,   // no reader; the window waits for one
        Busy,     // a reader is there, and another run holds it
        Found,
    };
    Status status = Status::Looking;
    DetectionResult detection;  // Found: the detection run's result
};

}  // namespace orvik::manager

Q_DECLARE_METATYPE(orvik::manager::ReaderState)
Q_DECLARE_METATYPE(orvik::cartridge::CartridgeReport)
Q_DECLARE_METATYPE(orvik::Entry)
Q_DECLARE_METATYPE(orvik::RunPhase)
