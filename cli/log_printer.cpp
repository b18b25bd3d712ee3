#include "cli/log_printer.h"

#include "cli/output.h"
#include "cli/visible_text.h"
#include "log/run_lines.h"

namespace orvik::cli {

void LogPrinter::line(const QString& text)
{
    if (!out_)
        return;
    if (bar_)
        bar_->suspend();
    for (const QString& visible : visible_lines(text))
        write_line(out_, visible);
    if (bar_)
        bar_->resume();
}

void LogPrinter::progress(int ile, int max)
{
    if (bar_)
        bar_->show(ile, max);
}

void LogPrinter::verdict(int err)
{
    verdict_ = err;
    if (bar_)
        bar_->reset();
    // What the window appends after a run.
    const QString verdict = verdictLine(err);
    if (!verdict.isNull())
        line(verdict);
    line(separatorLine());
}

}  // namespace orvik::cli
