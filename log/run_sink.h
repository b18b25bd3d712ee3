// Where a run reports: the window (its log and progress bar) or a terminal.
// Each takes the same entries and words them itself.
#pragma once

#include "log/entry.h"

namespace orvik {

class EntrySink {
public:
    virtual ~EntrySink() = default;
    virtual void entry(const Entry& entry) = 0;
};

// A run that takes a while: entries, progress along the way, and one verdict.
class RunSink : public EntrySink {
public:
    // Progress ile out of max.
    virtual void progress(int ile, int max) = 0;
    // The end of the run: 1 for success, 0 for failure. Always the last call.
    virtual void verdict(int err) = 0;
};

}  // namespace orvik
