/*
 * Shows a write to the cartridge as it runs: progress goes to the bar, and a stop request is
 * answered with a line on what becomes of the current block. The run reports through block,
 * progress and stop_sooner_requested, which record the phase, address and step that stop_notice
 * chooses its words by. A request can arrive in the middle of this, so one mutex guards the state
 * and the output.
 */
#include "cli/flash_printer.h"

#include <QCoreApplication>

#include "cli/output.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

struct Progress {
    Q_DECLARE_TR_FUNCTIONS(Progress)
};

QString address_text(std::uint32_t address)
{
    return QStringLiteral("0x%1").arg(address, 6, 16, QLatin1Char('0'));
}

// "1:05", minutes and seconds.
QString duration_text(std::chrono::duration<double> duration)
{
    // Fractions are cut off, and minutes do not carry into hours: 65.9 seconds give 1:05, and 3700
    // give 61:40.
    const auto seconds = static_cast<long long>(duration.count());
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// An empty phase equals none of the three and so gives false.
bool writing(std::optional<RunPhase> phase)
{
    return phase == RunPhase::Erasing || phase == RunPhase::Writing || phase == RunPhase::ReadingBack;
}

}  // namespace

// Only marked for translation here; the constructor translates it, so the context must stay
// Progress.
const char* const FlashPrinter::kImage = QT_TRANSLATE_NOOP("Progress", "the image");
const char* const FlashPrinter::kSave = QT_TRANSLATE_NOOP("Progress", "the save");

FlashPrinter::FlashPrinter(std::FILE* err, ProgressBar* bar, const StopSignals& stop, const char* source)
    : err_(err), bar_(bar), stop_(stop), source_(Progress::tr(source))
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

// The callback holds this object's address and must be gone before the object is. A second call,
// the destructor's after the command's, just sets the empty callback again.
void FlashPrinter::run_over() const
{
    stop_.on_request({});
}

// The caller must hold mutex_; locking it again here would hang, as a std::mutex cannot be taken
// twice by one thread.
void FlashPrinter::say(const QString& line)
{
    if (bar_)
        bar_->suspend();
    write_line(err_, line);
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

QString FlashPrinter::stop_notice(int count) const
{
    // Tested first because writing() is false for Comparing, and the next test would then say that
    // nothing had been changed.
    if (phase_ == RunPhase::Comparing)
        return Progress::tr("orvik-cart: Every block is written; the last comparison with %1 is under way, and the run "
                            "ends with it.")
            .arg(source_);
    if (!writing(phase_) || !address_)
        return Progress::tr("orvik-cart: Stopping; nothing on the cartridge has been changed by this run yet.");
    const QString block = address_text(*address_);
    // After one request, or once programming has begun, the block is finished. The lines further
    // down are for a second request that came before programming.
    if (count < 2 || step_ == BlockStep::Programming) {
        if (step_ == BlockStep::Programming && count >= 2)
            return Progress::tr("orvik-cart: Stopping now would leave the block at %1 half-programmed, so it is "
                                "finished and verified first.")
                .arg(block);
        return Progress::tr("orvik-cart: Stopping once the block at %1 is written and verified; Ctrl-C again stops "
                            "before it is programmed, where that has not begun.")
            .arg(block);
    }
    if (erasing_)
        return Progress::tr("orvik-cart: Stopping once the erase of the block at %1 has ended, which no chip can cut "
                            "short; it is then left erased, holding neither what it held nor %2, and the command "
                            "printed at the end puts the cartridge back.")
            .arg(block, source_);
    return Progress::tr("orvik-cart: Stopping before the block at %1 is programmed; it holds what it held.").arg(block);
}

QString FlashPrinter::caption(RunPhase phase) const
{
    switch (phase) {
    case RunPhase::Steps:
    case RunPhase::Reading:
        return Progress::tr("reading the cartridge for the backup");
    case RunPhase::Verifying:
        return Progress::tr("reading it again to compare");
    case RunPhase::Comparing:
        return Progress::tr("comparing the written range with %1").arg(source_);
    case RunPhase::Erasing:
    case RunPhase::Writing:
    case RunPhase::ReadingBack:
        break;
    }
    // Before its first block the writing is only writing.
    if (!address_)
        return Progress::tr("writing");
    const QString at = address_text(*address_);
    if (phase == RunPhase::Erasing)
        return Progress::tr("erasing %1").arg(at);
    return phase == RunPhase::Writing ? Progress::tr("writing %1").arg(at) : Progress::tr("verifying %1").arg(at);
}

// Step and erase mark start afresh, or stop_notice would describe the new block by the state of
// the last one.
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
    // With one request the step becomes Programming, and a second that comes later is told the
    // block is finished first.
    step_ = stop_.requests() >= 2 ? BlockStep::Left : BlockStep::Programming;
    return step_ == BlockStep::Left;
}

void FlashPrinter::progress(RunPhase phase, std::uint64_t done, std::uint64_t total)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // True only on entering the writing from another phase, so the clock is not restarted as
    // blocks pass through erasing, writing and reading back.
    if (writing(phase) && !writing(phase_)) {
        started_ = Clock::now();
        address_.reset();
    }
    phase_ = phase;
    // Stays set through the block's later phases, until block() clears it.
    erasing_ = erasing_ || phase == RunPhase::Erasing;
    if (!bar_)
        return;
    if (!writing(phase)) {
        bar_->show(static_cast<int>(done / 1024), static_cast<int>(total / 1024), caption(phase));
        return;
    }
    QString text = Progress::tr("%1, %L2 of %L3 bytes").arg(caption(phase)).arg(done).arg(total);
    // At 0 the estimate would divide by zero, and at the total no time is left to tell.
    if (done > 0 && done < total) {
        const std::chrono::duration<double> elapsed = Clock::now() - started_;
        // Assumes the rest goes at the pace so far: 256 of 1024 bytes in 30 seconds leave 30 * 768
        // / 256 = 90 seconds, shown as 1:30.
        text = Progress::tr("%1, %2 left")
                   .arg(text, duration_text(elapsed * static_cast<double>(total - done) / static_cast<double>(done)));
    }
    // Bytes, in units a bar of int can count.
    bar_->show(static_cast<int>(done / 16), static_cast<int>(total / 16), text);
}

}  // namespace orvik::cli
