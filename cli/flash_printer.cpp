#include "cli/flash_printer.h"

#include <algorithm>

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

}  // namespace

void FlashPrinter::phase(flash::FlashPhase phase, std::uint32_t size)
{
    switch (phase) {
    case flash::FlashPhase::Backup:
        reading_ = "reading the cartridge for the backup";
        break;
    case flash::FlashPhase::Compare:
        reading_ = "reading it again to compare";
        break;
    case flash::FlashPhase::Write:
        started_ = Clock::now();
        step_ = "writing";
        return;
    case flash::FlashPhase::FinalCompare:
        reading_ = "comparing the written range with " + source_;
        break;
    }
    reading(0, size);
}

void FlashPrinter::reading(std::uint32_t bytes, std::uint32_t size)
{
    if (bar_)
        bar_->show(static_cast<int>(bytes / 1024), static_cast<int>(size / 1024), reading_);
}

void FlashPrinter::block_step(const flash::BlockRecord& block, flash::BlockStep step)
{
    static const char* const names[] = {"erasing", "writing", "verifying"};
    step_ = std::string(names[static_cast<int>(step)]) + " " + address_text(block.address);
    draw();
}

void FlashPrinter::programmed(std::uint64_t bytes, std::uint64_t total)
{
    done_ = bytes;
    total_ = total;
    draw();
}

void FlashPrinter::reader_busy()
{
    if (bar_)
        bar_->suspend();
    write_line(err_, terminal_text({EntryKind::ReaderBusy}));
    if (bar_)
        bar_->resume();
}

void FlashPrinter::draw()
{
    if (!bar_)
        return;
    // A block tried again programs bytes beyond the plan's.
    const std::uint64_t done = std::min(done_, total_);
    std::string caption = step_ + ", " + std::to_string(done) + " of " + std::to_string(total_) + " bytes";
    if (done > 0 && done < total_) {
        const std::chrono::duration<double> elapsed = Clock::now() - started_;
        caption += ", " + duration_text(elapsed * static_cast<double>(total_ - done) / static_cast<double>(done))
                   + " left";
    }
    // Bytes, in units a bar of int can count.
    bar_->show(static_cast<int>(done / 16), static_cast<int>(total_ / 16), caption);
}

}  // namespace orvik::cli
