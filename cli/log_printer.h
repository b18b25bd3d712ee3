// The run's sink for a terminal: the log as the window shows it, and the
// progress bar.
#pragma once

#include <cstdio>

#include "cli/progress_bar.h"
#include "log/line_sink.h"

namespace orvik::cli {

class LogPrinter : public RunSink {
public:
    // out null prints no log (the JSON mode); bar null draws no progress.
    LogPrinter(std::FILE* out, ProgressBar* bar) : out_(out), bar_(bar) {}

    void line(const QString& text) override;
    void progress(int ile, int max) override;
    // Ends the log as the window does after a run: the verdict line, then a separator.
    void verdict(int err) override;

    int last_verdict() const { return verdict_; }

private:
    std::FILE* out_;
    ProgressBar* bar_;
    int verdict_ = 0;
};

}  // namespace orvik::cli
