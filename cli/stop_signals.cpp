#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#endif

namespace orvik::cli {

namespace {

// Lock-free, so a signal handler may touch them. Ctrl-C and SIGTERM are
// counted, as a person presses Ctrl-C again; a hangup or a broken pipe is one
// request however often it comes (a closed terminal may send SIGHUP twice).
std::atomic<int> interrupts{0};
std::atomic<bool> hung_up{false};
std::atomic<bool> pipe_broken{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

int request_count()
{
    return interrupts + (hung_up || pipe_broken ? 1 : 0);
}

std::mutex notice_mutex;  // the notice, and each call of it
std::function<void(int)> notice;
int notified = 0;  // the count the notice last heard

// The notice hears of each new request once, in order.
void tell_notice()
{
    const std::lock_guard<std::mutex> lock(notice_mutex);
    const int now = request_count();
    if (now > notified && notice) {
        notified = now;
        notice(now);
    }
}

#ifdef _WIN32

// Signalled once the StopSignals is gone; never closed, so a handler still
// waiting on it when the StopSignals goes wakes all the same.
HANDLE ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
void (*previous_terminate)(int) = SIG_DFL;

bool closing(DWORD event)
{
    return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

BOOL WINAPI on_console_event(DWORD event)
{
    if (!StopSignals::console_event(event))
        return FALSE;
    // Windows ends the process once this returns: the run's own end, with its
    // exit status, ends it instead.
    if (closing(event))
        Sleep(INFINITE);
    return TRUE;
}

void request_stop(int)
{
    ++interrupts;
}

#else

// The stop signals are blocked in every thread and wait in a signalfd, so a
// request neither waits for the run's thread, blocked in a request to the
// reader, nor is lost between the threads: whoever looks first takes it,
// under taking, and counts it before anyone looks again.
int signals = -1;
int wake[2] = {-1, -1};  // wakes the notice's thread: 't' to tell the notice, 'q' to end
std::mutex taking;
std::thread notifier;
struct sigaction previous_interrupt {};
struct sigaction previous_terminate {};
struct sigaction previous_hangup {};
struct sigaction previous_pipe {};
bool hangup_handled = false;
sigset_t previous_mask;

void count(int signal)
{
    if (signal == SIGHUP)
        hung_up = true;
    else if (signal == SIGPIPE)
        pipe_broken = true;
    else
        ++interrupts;
}

// A stop signal that reaches a handler after all: one a thread that does not
// block it takes, or one still on its way while the StopSignals goes; and a
// broken pipe, which comes to the thread whose write met it.
void request_stop(int signal)
{
    count(signal);
}

sigset_t stop_signals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    if (hangup_handled)
        sigaddset(&set, SIGHUP);
    return set;
}

// Counts the requests waiting in the signalfd; true when there were any.
bool take_waiting()
{
    const std::lock_guard<std::mutex> lock(taking);
    bool took = false;
    signalfd_siginfo info{};
    while (signals >= 0 && ::read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        count(static_cast<int>(info.ssi_signo));
        took = true;
    }
    return took;
}

void wake_notice(char why)
{
    static_cast<void>(::write(wake[1], &why, 1));
}

// The notice's thread: it wakes for each request, whatever the run waits for,
// and for one the run's thread took first.
void watch_signals()
{
    pollfd ready[2] = {{signals, POLLIN, 0}, {wake[0], POLLIN, 0}};
    for (;;) {
        if (::poll(ready, 2, -1) < 0 && errno != EINTR)
            return;
        if (ready[1].revents != 0) {
            char why = 'q';
            if (::read(wake[0], &why, 1) != 1 || why == 'q')
                return;
            tell_notice();
        }
        if (ready[0].revents != 0 && take_waiting())
            tell_notice();
    }
}

// Takes what waits in the signalfd on the asking thread; the notice hears of
// it on its own.
void take_on_this_thread()
{
    if (take_waiting())
        wake_notice('t');
}

void handle(int signal, struct sigaction* previous)
{
    struct sigaction action {};
    action.sa_handler = request_stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, previous);
}

#endif

}  // namespace

StopSignals::StopSignals()
{
    interrupts = 0;
    hung_up = false;
    pipe_broken = false;
    notified = 0;
#ifdef _WIN32
    ResetEvent(ended);
    previous_terminate = std::signal(SIGTERM, request_stop);
    SetConsoleCtrlHandler(on_console_event, TRUE);
#else
    // nohup, or a shell's "trap '' HUP": the person wants the run to outlive the terminal.
    sigaction(SIGHUP, nullptr, &previous_hangup);
    hangup_handled = previous_hangup.sa_handler != SIG_IGN;
    handle(SIGINT, &previous_interrupt);
    handle(SIGTERM, &previous_terminate);
    if (hangup_handled)
        handle(SIGHUP, nullptr);
    handle(SIGPIPE, &previous_pipe);
    // Before any thread of the run is made, so that every one inherits it.
    const sigset_t set = stop_signals();
    pthread_sigmask(SIG_BLOCK, &set, &previous_mask);
    signals = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signals >= 0 && ::pipe2(wake, O_CLOEXEC) == 0) {
        ::fcntl(wake[1], F_SETFL, O_NONBLOCK);
        notifier = std::thread(watch_signals);
    }
#endif
}

StopSignals::~StopSignals()
{
    on_request({});
#ifdef _WIN32
    SetConsoleCtrlHandler(on_console_event, FALSE);
    std::signal(SIGTERM, previous_terminate);
    SetEvent(ended);
#else
    if (notifier.joinable()) {
        wake_notice('q');
        notifier.join();
    }
    take_waiting();
    // A signal still on its way is taken by the handler still in place.
    pthread_sigmask(SIG_SETMASK, &previous_mask, nullptr);
    sigaction(SIGINT, &previous_interrupt, nullptr);
    sigaction(SIGTERM, &previous_terminate, nullptr);
    if (hangup_handled)
        sigaction(SIGHUP, &previous_hangup, nullptr);
    sigaction(SIGPIPE, &previous_pipe, nullptr);
    for (int* fd : {&signals, &wake[0], &wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
#endif
}

bool StopSignals::requested() const
{
#ifndef _WIN32
    // One sent before this was asked is counted before the answer.
    take_on_this_thread();
#endif
    return request_count() > 0;
}

int StopSignals::requests() const
{
#ifndef _WIN32
    take_on_this_thread();
#endif
    return request_count();
}

void StopSignals::on_request(std::function<void(int)> told) const
{
    const std::lock_guard<std::mutex> lock(notice_mutex);
    notice = std::move(told);
}

#ifdef _WIN32

bool StopSignals::console_event(unsigned long event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        ++interrupts;
        tell_notice();
        return true;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        hung_up = true;
        tell_notice();
        WaitForSingleObject(ended, INFINITE);
        return true;
    default:
        return false;
    }
}

#endif

}  // namespace orvik::cli
