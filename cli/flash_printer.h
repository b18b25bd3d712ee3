// What a run that writes the cartridge shows on the way, for the commands
// that make one: the bar says what the run does, each read, then for each
// block written its step, with the bytes programmed of all and the time left
// at this pace.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "cli/progress_bar.h"
#include "flash/flash_run.h"

namespace orvik::cli {

class FlashPrinter : public flash::FlashObserver {
public:
    // source: what the cartridge is written from ("the image", "the save").
    FlashPrinter(std::FILE* err, ProgressBar* bar, std::string source = "the image")
        : err_(err), bar_(bar), source_(std::move(source))
    {
    }

    void phase(flash::FlashPhase phase, std::uint32_t size) override;
    void reading(std::uint32_t bytes, std::uint32_t size) override;
    void block_step(const flash::BlockRecord& block, flash::BlockStep step) override;
    void programmed(std::uint64_t bytes, std::uint64_t total) override;
    void reader_busy() override;

private:
    using Clock = std::chrono::steady_clock;

    void draw();

    std::FILE* err_;
    ProgressBar* bar_;
    std::string source_;
    std::string reading_;
    std::string step_;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
    Clock::time_point started_ = Clock::now();
};

}  // namespace orvik::cli
