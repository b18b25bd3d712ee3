#include "cli/flash_printer.h"

#include "cli/output.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

std::string address_text(std::uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(address));
    return text;
}

// "1:05", minutes and seconds.
std::string duration_text(std::chrono::duration<double> duration)
{
    const auto seconds = static_cast<long long>(duration.count());
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

bool writing(std::optional<RunPhase> phase)
{
    return phase == RunPhase::Erasing || phase == RunPhase::Writing || phase == RunPhase::ReadingBack;
}

}  // namespace

FlashPrinter::FlashPrinter(std::FILE* err, ProgressBar* bar, const StopSignals& stop, std::string source)
    : err_(err), bar_(bar), stop_(stop), source_(std::move(source))
{
    stop_.on_request([this](int count) {
        const std::lock_guard<std::mutex> lock(mutex_);
        say(stop_notice(count));
    });
}

FlashPrinter::~FlashPrinter()
{
    run_over();
}

void FlashPrinter::run_over() const
{
    stop_.on_request({});
}

void FlashPrinter::say(const std::string& line)
{
    if (bar_)
        bar_->suspend();
    write_line(err_, QString::fromStdString(line));
    if (bar_)
        bar_->resume();
}

void FlashPrinter::entry(const Entry& entry)
{
    if (entry.kind != EntryKind::ReaderBusy)
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (bar_)
        bar_->suspend();
    write_line(err_, terminal_text(entry));
    if (bar_)
        bar_->resume();
}

std::string FlashPrinter::stop_notice(int count) const
{
    const std::string prefix = "orvik-cart: ";
    if (phase_ == RunPhase::Comparing)
        return prefix + "Every block is written; the last comparison with " + source_
               + " is under way, and the run ends with it.";
    if (!writing(phase_) || !address_)
        return prefix + "Stopping; nothing on the cartridge has been changed by this run yet.";
    const std::string block = "the block at " + address_text(*address_);
    if (count < 2 || step_ == BlockStep::Programming) {
        if (step_ == BlockStep::Programming && count >= 2)
            return prefix + "Stopping now would leave " + block
                   + " half-programmed, so it is finished and verified first.";
        return prefix + "Stopping once " + block + " is written and verified; Ctrl-C again stops before it is "
               + "programmed, where that has not begun.";
    }
    if (erasing_)
        return prefix + "Stopping once the erase of " + block + " has ended, which no chip can cut short; it is "
               + "then left erased, holding neither what it held nor " + source_
               + ", and the command printed at the end puts the cartridge back.";
    return prefix + "Stopping before " + block + " is programmed; it holds what it held.";
}

std::string FlashPrinter::caption(RunPhase phase) const
{
    switch (phase) {
    case RunPhase::Steps:
    case RunPhase::Reading:
        return "reading the cartridge for the backup";
    case RunPhase::Verifying:
        return "reading it again to compare";
    case RunPhase::Comparing:
        return "comparing the written range with " + source_;
    case RunPhase::Erasing:
    case RunPhase::Writing:
    case RunPhase::ReadingBack:
        break;
    }
    // Before its first block the writing is only writing.
    if (!address_)
        return "writing";
    const char* step = phase == RunPhase::Erasing ? "erasing" : phase == RunPhase::Writing ? "writing" : "verifying";
    return std::string(step) + " " + address_text(*address_);
}

void FlashPrinter::block(std::uint32_t address)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    address_ = address;
    step_ = BlockStep::Before;
    erasing_ = false;
}

bool FlashPrinter::stop_sooner_requested()
{
    // Decided here, where the notices can see it: a request from now on
    // finds the block's programming begun.
    const std::lock_guard<std::mutex> lock(mutex_);
    step_ = stop_.requests() >= 2 ? BlockStep::Left : BlockStep::Programming;
    return step_ == BlockStep::Left;
}

void FlashPrinter::progress(RunPhase phase, std::uint64_t done, std::uint64_t total)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (writing(phase) && !writing(phase_)) {
        started_ = Clock::now();
        address_.reset();
    }
    phase_ = phase;
    erasing_ = erasing_ || phase == RunPhase::Erasing;
    if (!bar_)
        return;
    if (!writing(phase)) {
        bar_->show(static_cast<int>(done / 1024), static_cast<int>(total / 1024), caption(phase));
        return;
    }
    std::string text = caption(phase) + ", " + std::to_string(done) + " of " + std::to_string(total) + " bytes";
    if (done > 0 && done < total) {
        const std::chrono::duration<double> elapsed = Clock::now() - started_;
        text += ", " + duration_text(elapsed * static_cast<double>(total - done) / static_cast<double>(done)) + " left";
    }
    // Bytes, in units a bar of int can count.
    bar_->show(static_cast<int>(done / 16), static_cast<int>(total / 16), text);
}

}  // namespace orvik::cli
