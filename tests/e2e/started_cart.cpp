/*
 * Starts orvik-cart by fork and exec, so that the test decides what its standard streams are. Both
 * ways in build a Prepared before the fork and call its exec() in the child. run_with_closed_pipes
 * blocks until the command has ended; TerminalRun leaves it running on a pseudo-terminal while a
 * thread collects what it shows, until wait() or the destructor closes the terminal and reaps it.
 */
#include "tests/e2e/started_cart.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace orvik::test {

namespace {

// What the child is given, made before the fork, where only
// async-signal-safe calls may follow it.
struct Prepared {
    // argv and envp point into the strings of words and variables, so each list is complete before
    // its pointers are taken: a later push_back could move the strings. A copy of this object
    // would still point into the original.
    explicit Prepared(const CartStart& start) : folder(start.folder)
    {
        words.push_back(ORVIK_CART_EXECUTABLE);
        words.insert(words.end(), start.arguments.begin(), start.arguments.end());
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        for (char** variable = environ; *variable; ++variable) {
            // The 13 characters include the equals sign; an inherited value is dropped so that the
            // test's is the only one.
            if (std::strncmp(*variable, "ORVIK_DRIVES=", 13) != 0)
                variables.emplace_back(*variable);
        }
        variables.push_back("ORVIK_DRIVES=" + start.drives);
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
    }

    // As a shell starts a command: the signals the test process may ignore
    // or block are the command's own to handle.
    [[noreturn]] void exec() const
    {
        for (const int signal : {SIGPIPE, SIGHUP, SIGINT, SIGTERM})
            ::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // execve searches no PATH and runs after this chdir, so a relative program path would be
        // looked up in folder.
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    std::string folder;
    std::vector<std::string> words;
    std::vector<char*> argv;
    std::vector<std::string> variables;
    std::vector<char*> envp;
};

// Exit status 1 and death by SIGHUP both give status 1; only exited tells them apart.
EndedRun ended(int status)
{
    EndedRun run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    return run;
}

}  // namespace

EndedRun run_with_closed_pipes(const CartStart& start, bool error_too)
{
    const Prepared prepared(start);
    int out[2];
    int err[2];
    // Close-on-exec drops the child's spare pipe ends, while the copies dup2 makes stay open as
    // its outputs.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    // Their readers gone before the command starts.
    ::close(out[0]);
    if (error_too)
        ::close(err[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        prepared.exec();
    }
    ::close(out[1]);
    ::close(err[1]);
    std::string said;
    if (!error_too) {
        char chunk[4096];
        // A read of 0 means that no write end is left open, which is why the parent closed its own
        // first.
        for (ssize_t got; (got = ::read(err[0], chunk, sizeof chunk)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                break;
            said.append(chunk, static_cast<std::size_t>(got));
        }
        ::close(err[0]);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EndedRun run = ended(status);
    run.err = said;
    return run;
}

TerminalRun::TerminalRun(const CartStart& start)
{
    const Prepared prepared(start);
    terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0)
        return;
    const std::string name = ::ptsname(terminal_);
    pid_ = ::fork();
    if (pid_ == 0) {
        // A session of its own, whose controlling terminal this becomes.
        ::setsid();
        const int side = ::open(name.c_str(), O_RDWR);
        if (side < 0)
            ::_exit(125);
        ::ioctl(side, TIOCSCTTY, 0);
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
            ::dup2(side, fd);
        prepared.exec();
    }
    // What it shows is read all along, so that its writes never wait.
    reader_ = std::thread([this] {
        char chunk[4096];
        while (!closing_) {
            // The 20 ms limit lets the loop notice closing_ even when the command shows nothing.
            pollfd ready{terminal_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0)
                continue;
            const ssize_t got = ::read(terminal_, chunk, sizeof chunk);
            if (got <= 0)
                break;
            const std::lock_guard<std::mutex> lock(mutex_);
            shown_.append(chunk, static_cast<std::size_t>(got));
        }
    });
}

std::string TerminalRun::shown() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return shown_;
}

void TerminalRun::close_terminal()
{
    // The thread is joined before the descriptor is closed, so it never polls a closed or reused
    // number. A second call does nothing.
    closing_ = true;
    if (reader_.joinable())
        reader_.join();
    if (terminal_ >= 0)
        ::close(terminal_);
    terminal_ = -1;
}

EndedRun TerminalRun::wait()
{
    close_terminal();
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_)
        return {};
    // Forgotten once reaped, so that the destructor cannot kill an unrelated process that was
    // given the same number.
    pid_ = -1;
    return ended(status);
}

TerminalRun::~TerminalRun()
{
    close_terminal();
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

}  // namespace orvik::test
