/*
 * Passes the signals in kSignals on to Qt through a socket pair, since a handler may do next to
 * nothing itself. The handler writes the signal's number as one byte to ends[0]; the event loop
 * finds ends[1] readable, and the notifier's slot reads the byte and emits received with a name.
 * The pair sits at file level because a handler is passed no object.
 */
#include "manager/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvik::manager {

#ifdef Q_OS_UNIX

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The handler's end and the window's end of one socket pair.
int ends[2] = {-1, -1};

extern "C" void tell_window(int signal)
{
    // Only what a signal handler may do: one write, errno kept.
    const int saved = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(ends[0], &number, 1);
    errno = saved;
}

QString nameOf(int signal)
{
    switch (signal) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    }
    return QCoreApplication::translate("orvik::manager", "signal %1").arg(signal);
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
    // Without a pair no handler is installed and notifier_ stays null, which tells the destructor
    // there is nothing to undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    notifier_ = new QSocketNotifier(ends[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char number = 0;
        if (::read(ends[1], &number, 1) == 1)
            emit received(nameOf(number));
    });
    struct sigaction action {};
    action.sa_handler = tell_window;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, so that a signal finds the pair and its reader in place.
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

StopSignals::~StopSignals()
{
    if (!notifier_)
        return;
    // The default actions come back before the ends close, so that a later signal is not written
    // to a closed descriptor.
    for (const int signal : kSignals)
        ::signal(signal, SIG_DFL);
    ::close(ends[0]);
    ::close(ends[1]);
    ends[0] = ends[1] = -1;
}

#else

StopSignals::StopSignals(QObject* parent) : QObject(parent) {}
StopSignals::~StopSignals() = default;

#endif

}  // namespace orvik::manager
