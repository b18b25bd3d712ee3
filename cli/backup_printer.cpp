/*
 * Turns the callbacks of a run into bar movements and lines on standard error. The lines go
 * through beside_bar, which suspends the bar around the write; say drops its line in JSON mode, so
 * warning stores each warning first.
 */
#include "cli/backup_printer.h"

#include "cli/backup_report.h"
#include "cli/output.h"
#include "cli/terminal_text.h"
#include "cli/words.h"

namespace orvik::cli {

void BackupPrinter::entry(const Entry& entry)
{
    if (entry.kind == EntryKind::ReaderBusy)
        beside_bar(terminal_text(entry));
}

void BackupPrinter::progress(RunPhase phase, std::uint64_t done, std::uint64_t total)
{
    // phase_ starts empty, so the first call counts as a change too.
    if (phase != phase_) {
        phase_ = phase;
        if (bar_)
            bar_->reset();
        if (phase == RunPhase::Verifying)
            say(CommandLine::tr("No list of known images has this image: reading the cartridge again to compare."));
    }
    // Counted in KiB, which keeps large byte totals within int: 4194304 bytes are 4096 steps.
    if (bar_)
        bar_->show(static_cast<int>(done / 1024), static_cast<int>(total / 1024));
}

void BackupPrinter::warning(const backup::BackupWarning& warning)
{
    warnings_.push_back(warning);
    say(CommandLine::tr("warning: %1").arg(warning_text(warning)));
}

void BackupPrinter::say(const QString& line)
{
    if (!json_)
        beside_bar(QStringLiteral("orvik-cart: ") + line);
}

void BackupPrinter::beside_bar(const QString& line)
{
    if (bar_)
        bar_->suspend();
    write_line(err_, line);
    if (bar_)
        bar_->resume();
}

}  // namespace orvik::cli
