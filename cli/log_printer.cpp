/*
 * Sends a run's entries to the log or the notes by the audience of their kind, each write
 * bracketed by beside_bar() so that the bar's line is not mixed into the text.
 */
#include "cli/log_printer.h"

#include "cli/terminal_text.h"
#include "log/run_lines.h"

namespace orvik::cli {

void LogPrinter::entry(const Entry& entry)
{
    switch (audience(entry.kind)) {
    case Audience::Log:
        print_log(terminal_text(entry));
        break;
    case Audience::Notice:
        print_note(terminal_text(entry));
        break;
    case Audience::Detail:
        if (verbose_)
            print_note(terminal_text(entry));
        break;
    }
}

void LogPrinter::progress(RunPhase, std::uint64_t done, std::uint64_t total)
{
    if (bar_)
        bar_->show(static_cast<int>(done), static_cast<int>(total));
}

void LogPrinter::verdict(int err)
{
    verdict_ = err;
    if (bar_)
        bar_->reset();
    // What the window appends after a run.
    const QString verdict = verdictText(err);
    // A null text, unlike an empty one, means no verdict line; the separator below still follows,
    // routed through entry() like the run's own entries.
    if (!verdict.isNull())
        print_log(verdict);
    entry({EntryKind::Separator});
}

void LogPrinter::print_log(const QString& text)
{
    if (log_)
        beside_bar([&] { log_->line(text); });
}

void LogPrinter::print_note(const QString& text)
{
    beside_bar([&] { write_line(notes_, text); });
}

}  // namespace orvik::cli
