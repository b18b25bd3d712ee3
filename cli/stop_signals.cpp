#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <pthread.h>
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

int wake[2] = {-1, -1};  // the handler's byte for the notice's thread
std::atomic<bool> quitting{false};
std::thread notifier;
struct sigaction previous_interrupt {};
struct sigaction previous_terminate {};
struct sigaction previous_hangup {};
struct sigaction previous_pipe {};
bool hangup_handled = false;
sigset_t previous_mask;

void request_stop(int signal)
{
    if (signal == SIGPIPE) {
        pipe_broken = true;
        return;
    }
    if (signal == SIGHUP)
        hung_up = true;
    else
        ++interrupts;
    const int saved = errno;
    const char byte = 's';
    static_cast<void>(::write(wake[1], &byte, 1));
    errno = saved;
}

sigset_t stop_signals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

// The thread that takes the signals, so none waits behind a request to the
// reader that the run's thread is blocked in, and tells the notice.
void take_signals()
{
    const sigset_t set = stop_signals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    for (;;) {
        char byte = 0;
        const ssize_t got = ::read(wake[0], &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || quitting)
            return;
        tell_notice();
    }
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
    quitting = false;
    if (::pipe2(wake, O_CLOEXEC) == 0)
        ::fcntl(wake[1], F_SETFL, O_NONBLOCK);
    handle(SIGINT, &previous_interrupt);
    handle(SIGTERM, &previous_terminate);
    // nohup, or a shell's "trap '' HUP": the person wants the run to outlive the terminal.
    sigaction(SIGHUP, nullptr, &previous_hangup);
    hangup_handled = previous_hangup.sa_handler != SIG_IGN;
    if (hangup_handled)
        handle(SIGHUP, nullptr);
    handle(SIGPIPE, &previous_pipe);
    const sigset_t set = stop_signals();
    pthread_sigmask(SIG_BLOCK, &set, &previous_mask);
    notifier = std::thread(take_signals);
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
    quitting = true;
    const char byte = 'q';
    static_cast<void>(::write(wake[1], &byte, 1));
    if (notifier.joinable())
        notifier.join();
    // A signal kept pending meanwhile is taken by the handler still in place.
    pthread_sigmask(SIG_SETMASK, &previous_mask, nullptr);
    sigaction(SIGINT, &previous_interrupt, nullptr);
    sigaction(SIGTERM, &previous_terminate, nullptr);
    if (hangup_handled)
        sigaction(SIGHUP, &previous_hangup, nullptr);
    sigaction(SIGPIPE, &previous_pipe, nullptr);
    for (int& fd : wake) {
        ::close(fd);
        fd = -1;
    }
#endif
}

bool StopSignals::requested() const
{
    return request_count() > 0;
}

int StopSignals::requests() const
{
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
