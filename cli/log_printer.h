// The run's sink for a terminal: the log as the window shows it, the notes the
// window does not show, and the progress bar.
#pragma once

#include <cstdio>

#include "cli/output.h"
#include "cli/progress_bar.h"
#include "cli/stop_signals.h"
#include "log/run_sink.h"

namespace orvik::cli {

class LogPrinter : public RunSink {
public:
    // log null prints no log (the JSON mode). Notices, and with verbose the
    // system's reasons, go to notes. bar null draws no progress. stop, when
    // not null, is what the run asks whether to go on.
    LogPrinter(Output* log, std::FILE* notes, bool verbose, ProgressBar* bar, const StopSignals* stop = nullptr)
        : log_(log), notes_(notes), verbose_(verbose), bar_(bar), stop_(stop)
    {
    }

    void entry(const Entry& entry) override;
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override;
    // Ends the log as the window does after a run: the verdict line, then a separator.
    void verdict(int err) override;

    bool stop_requested() override { return stop_ && stop_->requested(); }

    int last_verdict() const { return verdict_; }

private:
    void print_log(const QString& text);
    void print_note(const QString& text);
    // The bar and the notes share a stream, and a terminal may show the log
    // there too: the bar's line is cleared for the write and drawn again after it.
    template <typename Write>
    void beside_bar(Write write)
    {
        if (bar_)
            bar_->suspend();
        write();
        if (bar_)
            bar_->resume();
    }

    Output* log_;
    std::FILE* notes_;
    bool verbose_;
    ProgressBar* bar_;
    const StopSignals* stop_;
    int verdict_ = 0;
};

}  // namespace orvik::cli
