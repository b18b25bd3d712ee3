#include "cli/log_printer.h"

#include "cli/output.h"
#include "cli/visible_text.h"

namespace orvik::cli {

namespace {

// What Gui::print_error appends after a run.
const QString kSuccessLine = QStringLiteral("<p>>Success!</p>");
const QString kFailureLine = QStringLiteral("<p>>Failure!</p>");
const QString kSeparator = QStringLiteral("<hr><br>");

}  // namespace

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
    if (err == 0)
        line(kFailureLine);
    if (err == 1)
        line(kSuccessLine);
    line(kSeparator);
}

}  // namespace orvik::cli
