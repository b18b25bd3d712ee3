// A one-line progress bar redrawn in place on a terminal.
#pragma once

#include <cstdio>

#include <QString>

namespace orvik::cli {

// Whether stream is a terminal, where a bar drawn in place makes sense.
bool is_terminal(std::FILE* stream);

class ProgressBar {
public:
    explicit ProgressBar(std::FILE* stream) : stream_(stream) {}
    ~ProgressBar() { reset(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Draws ile out of max over whatever bar is showing, with caption (short
    // enough for one line) after it.
    void show(int ile, int max, const QString& caption = {});
    // Blanks the bar's line so other output starts on a clean line, and
    // brings the bar back.
    void suspend();
    void resume();
    // Blanks the bar for good, as the window empties its bar after a run.
    void reset();

private:
    void draw();

    std::FILE* stream_;
    int ile_ = 0;
    int max_ = 0;
    QString caption_;
    int length_ = 0;  // the columns of the line drawn
    bool started_ = false;  // shown since the last reset
    bool drawn_ = false;    // on the line now
};

}  // namespace orvik::cli
