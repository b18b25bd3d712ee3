/*
 * Each draw starts with a carriage return, so it lands over the bar before it. drawn_ says whether
 * the bar is on the line now, started_ whether it should come back: suspend clears only the first,
 * so resume can redraw from the kept numbers and caption, while reset clears both.
 */
#include "cli/progress_bar.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/columns.h"
#include "cli/output.h"

namespace orvik::cli {

namespace {

constexpr int kWidth = 30;
// "[" + bar + "] " + "100%"
constexpr int kLineLength = kWidth + 7;

}  // namespace

bool is_terminal(std::FILE* stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

void ProgressBar::show(int ile, int max, const QString& caption)
{
    ile_ = ile;
    max_ = max;
    // A shorter caption leaves no tail of the longer one behind it.
    if (drawn_ && columns(caption) < columns(caption_))
        suspend();
    caption_ = caption;
    started_ = true;
    draw();
}

void ProgressBar::suspend()
{
    if (!drawn_)
        return;
    // Spaces cover the recorded length, and the second return puts the cursor back at the line's
    // start.
    write_text(stream_, QLatin1Char('\r') + QString(length_, QLatin1Char(' ')) + QLatin1Char('\r'));
    drawn_ = false;
}

void ProgressBar::resume()
{
    if (started_ && !drawn_)
        draw();
}

void ProgressBar::reset()
{
    suspend();
    started_ = false;
}

void ProgressBar::draw()
{
    // For 1 of 3 the percent is 33, and 33 * 30 / 100 fills 9 marks.
    const int percent = max_ > 0 ? std::clamp(ile_ * 100 / max_, 0, 100) : 0;
    const int filled = percent * kWidth / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(kWidth - filled, QLatin1Char('-'));
    const QString line = caption_.isEmpty() ? QString() : QLatin1Char(' ') + caption_;
    // As the rest of standard error goes: a Windows console gets the characters themselves.
    write_text(stream_, QStringLiteral("\r[%1] %2%").arg(bar).arg(percent, 3) + line);
    length_ = kLineLength + columns(line);
    drawn_ = true;
}

}  // namespace orvik::cli
