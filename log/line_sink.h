// Where a run's output goes: the window's log and progress bar, or a terminal.
#pragma once

#include <QString>

namespace orvik {

class LineSink {
public:
    virtual ~LineSink() = default;
    // One log entry: plain text or an HTML fragment.
    virtual void line(const QString& text) = 0;
};

class RunSink : public LineSink {
public:
    // Progress ile out of max.
    virtual void progress(int ile, int max) = 0;
    // The end of the run: 1 for success, 0 for failure. Always the last call.
    virtual void verdict(int err) = 0;
};

}  // namespace orvik
