// What a run that writes the cartridge shows on the way, for the commands
// that make one: the bar says what the run does, each read, then for each
// block written its step, with the bytes programmed of all and the time left
// at this pace.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "cli/progress_bar.h"
#include "cli/stop_signals.h"
#include "log/run_sink.h"

namespace orvik::cli {

// Ctrl-C and SIGTERM are its stop requests.
class FlashPrinter : public EntrySink {
public:
    // source: what the cartridge is written from ("the image", "the save").
    FlashPrinter(std::FILE* err, ProgressBar* bar, const StopSignals& stop, std::string source = "the image")
        : err_(err), bar_(bar), stop_(stop), source_(std::move(source))
    {
    }

    // The reader is busy: said as detect and cart say it.
    void entry(const Entry& entry) override;
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override;
    void block(std::uint32_t address) override { address_ = address; }
    bool stop_requested() override { return stop_.requested(); }

private:
    using Clock = std::chrono::steady_clock;

    // What the bar says while the phase reads, or the block's step while it writes.
    std::string caption(RunPhase phase) const;

    std::FILE* err_;
    ProgressBar* bar_;
    const StopSignals& stop_;
    std::string source_;
    std::optional<RunPhase> phase_;
    std::optional<std::uint32_t> address_;  // of the block being written
    Clock::time_point started_ = Clock::now();  // of the writing
};

}  // namespace orvik::cli
