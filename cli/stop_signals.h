// Ctrl-C and SIGTERM as a request to stop: while a StopSignals lives, they end
// the running command at its next step instead of the process, so it can
// remove what it has begun and say how it ended. A wait for a reader that
// another run holds asks it too.
#pragma once

namespace orvik::cli {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();  // puts back the handlers that were there
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool requested() const;
};

}  // namespace orvik::cli
