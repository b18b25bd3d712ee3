#include "cli/flash_command.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <QJsonDocument>

#include "cli/flash_report.h"
#include "cli/front_end.h"
#include "cli/only_drive_platform.h"
#include "cli/output.h"
#include "cli/progress_bar.h"
#include "cli/refusal.h"
#include "cli/stop_signals.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

using flash::BlockStep;
using flash::FlashPhase;
using Clock = std::chrono::steady_clock;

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

// The bar says what the run does: each read, then for each block written its
// step, with the bytes programmed of all and the time left at this pace.
class FlashPrinter : public flash::FlashObserver {
public:
    FlashPrinter(std::FILE* err, ProgressBar* bar) : err_(err), bar_(bar) {}

    void phase(FlashPhase phase, std::uint32_t size) override
    {
        switch (phase) {
        case FlashPhase::Backup:
            reading_ = "reading the cartridge for the backup";
            break;
        case FlashPhase::Compare:
            reading_ = "reading it again to compare";
            break;
        case FlashPhase::Write:
            started_ = Clock::now();
            step_ = "writing";
            return;
        case FlashPhase::FinalCompare:
            reading_ = "comparing the written range with the image";
            break;
        }
        reading(0, size);
    }
    void reading(std::uint32_t bytes, std::uint32_t size) override
    {
        if (bar_)
            bar_->show(static_cast<int>(bytes / 1024), static_cast<int>(size / 1024), reading_);
    }
    void block_step(const flash::BlockRecord& block, BlockStep step) override
    {
        static const char* const names[] = {"erasing", "writing", "verifying"};
        step_ = std::string(names[static_cast<int>(step)]) + " " + address_text(block.address);
        draw();
    }
    void programmed(std::uint64_t bytes, std::uint64_t total) override
    {
        done_ = bytes;
        total_ = total;
        draw();
    }
    void reader_busy() override
    {
        if (bar_)
            bar_->suspend();
        write_line(err_, terminal_text({EntryKind::ReaderBusy}));
        if (bar_)
            bar_->resume();
    }

private:
    void draw()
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

    std::FILE* err_;
    ProgressBar* bar_;
    std::string reading_;
    std::string step_;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
    Clock::time_point started_ = Clock::now();
};

}  // namespace

int run_flash(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      QStringLiteral("Missing IMAGE: the image file to write."),
                      QStringLiteral(" See orvik-cart --help."));
    std::optional<OnlyDrivePlatform> only_drive;
    if (options.drive)
        only_drive.emplace(options.drive);
    std::optional<ProgressBar> bar;
    if (is_terminal(streams.err))
        bar.emplace(streams.err);
    FlashPrinter printer(streams.err, bar ? &*bar : nullptr);
    const StopSignals& stop = *streams.stop;
    const flash::FlashRequest request{options.arguments.value(0), options.backup_to, options.system_block,
                                      [&stop] { return stop.requested(); }};
    const flash::FlashOutcome outcome = flash::run_flash(request, printer);
    if (bar)
        bar->reset();

    const bool written = outcome.status == flash::FlashStatus::Written;
    if (options.json) {
        streams.out->text(QString::fromUtf8(QJsonDocument(flash_json(outcome)).toJson()));
    } else {
        const QString notice = system_block_notice(outcome);
        if (!notice.isEmpty())
            write_line(streams.err, QStringLiteral("orvik-cart: ") + notice);
        if (written) {
            streams.out->text(flash_text(outcome));
        } else {
            for (const QString& line : flash_failure_lines(outcome))
                write_line(streams.err, QStringLiteral("orvik-cart: ") + line);
        }
    }
    if (written)
        return kExitSuccess;
    return refused(outcome.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
