// The real orvik-cart started as a shell starts a command, with standard
// streams no QProcess gives it: pipes whose reader has gone before it starts
// (as "| true" leaves it), or a terminal of its own that the test closes, as a
// person closes a terminal window or an SSH session drops.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvik::test {

struct CartStart {
    std::vector<std::string> arguments;  // after the program's name
    std::string folder;                  // its current folder
    std::string drives;                  // ORVIK_DRIVES
};

struct EndedRun {
    bool exited = false;  // rather than killed by a signal
    int status = -1;      // the exit status, or the signal that killed it
    std::string err;      // standard error, where the test could read it
};

// Standard output a pipe whose reader has gone, and standard error too when
// error_too; otherwise standard error is read.
EndedRun run_with_closed_pipes(const CartStart& start, bool error_too);

// Its standard streams on a terminal of its own, the controlling terminal of
// a session of its own, which close_terminal() hangs up: the kernel sends it
// SIGHUP, and its writes there fail from then on.
class TerminalRun {
public:
    explicit TerminalRun(const CartStart& start);
    ~TerminalRun();
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    bool started() const { return pid_ > 0; }
    // What it wrote on the terminal so far.
    std::string shown() const;
    void close_terminal();
    EndedRun wait();

private:
    int terminal_ = -1;  // the terminal's master side
    pid_t pid_ = -1;
    std::atomic<bool> closing_{false};
    std::thread reader_;
    mutable std::mutex mutex_;
    std::string shown_;
};

}  // namespace orvik::test
