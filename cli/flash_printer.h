// What a run that writes the cartridge shows on the way, for the commands
// that make one: the bar says what the run does, each read, then for each
// block written its step, with the bytes programmed of all and the time left
// at this pace.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>

#include <QString>

#include "cli/progress_bar.h"
#include "cli/stop_signals.h"
#include "log/run_sink.h"

namespace orvik::cli {

// Ctrl-C, SIGTERM and SIGHUP are its stop requests, each said at once on
// standard error, whatever the run waits for: the first stops the run once
// the block being written is written and verified; a second stops it before
// that block is programmed, where its programming has not begun (an erase
// under way ends first, as no chip can cut one short), and says so.
class FlashPrinter : public EntrySink {
public:
    // source: what the cartridge is written from, in the sources' words
    // (kImage, kSave), which it translates.
    FlashPrinter(std::FILE* err, ProgressBar* bar, const StopSignals& stop, const char* source = kImage);
    static const char* const kImage;
    static const char* const kSave;
    ~FlashPrinter() override;
    FlashPrinter(const FlashPrinter&) = delete;
    FlashPrinter& operator=(const FlashPrinter&) = delete;

    // The run has ended: no stop request is said any more, and the bar is
    // the command's to clear.
    void run_over() const;

    // The reader is busy: said as detect and cart say it.
    void entry(const Entry& entry) override;
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override;
    void block(std::uint32_t address) override;
    bool stop_requested() override { return stop_.requested(); }
    bool stop_sooner_requested() override;

private:
    using Clock = std::chrono::steady_clock;
    // Where the block being written is: not yet programmed, its programming
    // begun, or to be left before it, as a second stop request asked.
    enum class BlockStep { Before, Programming, Left };

    // What the bar says while the phase reads, or the block's step while it writes.
    QString caption(RunPhase phase) const;
    // What a stop request, the count-th, does from here.
    QString stop_notice(int count) const;
    // A line on standard error, the bar kept below it.
    void say(const QString& line);

    std::FILE* err_;
    ProgressBar* bar_;
    const StopSignals& stop_;
    QString source_;
    // The stop notices come on a thread of their own.
    mutable std::mutex mutex_;
    std::optional<RunPhase> phase_;
    std::optional<std::uint32_t> address_;  // of the block being written
    BlockStep step_ = BlockStep::Before;
    bool erasing_ = false;  // the block being written has been sent its erase
    Clock::time_point started_ = Clock::now();  // of the writing
};

}  // namespace orvik::cli
