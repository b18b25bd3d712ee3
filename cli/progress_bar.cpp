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

void ProgressBar::show(int ile, int max, std::string caption)
{
    ile_ = ile;
    max_ = max;
    // A shorter caption leaves no tail of the longer one behind it.
    if (drawn_ && caption.size() < caption_.size())
        suspend();
    caption_ = std::move(caption);
    started_ = true;
    draw();
}

void ProgressBar::suspend()
{
    if (!drawn_)
        return;
    std::fprintf(stream_, "\r%s\r", std::string(length_, ' ').c_str());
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
    const std::string line = caption_.empty() ? std::string() : " " + caption_;
    std::fprintf(stream_, "\r[%s] %3d%%%s", bar.c_str(), percent, line.c_str());
    length_ = kLineLength + line.size();
    std::fflush(stream_);
    drawn_ = true;
}

}  // namespace orvik::cli
