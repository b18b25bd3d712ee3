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

void FlashPrinter::entry(const Entry& entry)
{
    if (entry.kind != EntryKind::ReaderBusy)
        return;
    if (bar_)
        bar_->suspend();
    write_line(err_, terminal_text(entry));
    if (bar_)
        bar_->resume();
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

void FlashPrinter::progress(RunPhase phase, std::uint64_t done, std::uint64_t total)
{
    if (writing(phase) && !writing(phase_)) {
        started_ = Clock::now();
        address_.reset();
    }
    phase_ = phase;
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
