#include "cli/progress_bar.h"

#include <algorithm>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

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

void ProgressBar::show(int ile, int max)
{
    ile_ = ile;
    max_ = max;
    started_ = true;
    draw();
}

void ProgressBar::suspend()
{
    if (!drawn_)
        return;
    std::fprintf(stream_, "\r%s\r", std::string(kLineLength, ' ').c_str());
    std::fflush(stream_);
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
    const int percent = max_ > 0 ? std::clamp(ile_ * 100 / max_, 0, 100) : 0;
    const int filled = percent * kWidth / 100;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '-');
    std::fprintf(stream_, "\r[%s] %3d%%", bar.c_str(), percent);
    std::fflush(stream_);
    drawn_ = true;
}

}  // namespace orvik::cli
