// Opened by a run (a detection run, a cartridge report, a command) for its
// whole length. While any run is open, a backend may hold each drive's root
// folder open, so that every file of the run is opened in the drive it found;
// once the last run ends it lets go, so the system can eject the drive.
#pragma once

#include "platform/platform.h"

namespace orvik::platform {

class RunScope {
public:
    RunScope() : backend_(current()) { backend_.begin_run(); }
    ~RunScope() { backend_.end_run(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    Platform& backend_;
};

}  // namespace orvik::platform
