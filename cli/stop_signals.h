// Ctrl-C, SIGTERM and SIGHUP (the terminal closed, an SSH session dropped),
// and on Windows the console's Ctrl-C, Ctrl-Break and close events, as a
// request to stop: while a StopSignals lives, they end the running command at
// its next step instead of the process, so it can remove what it has begun,
// finish the block it writes and say how it ended. A SIGHUP that was ignored
// when the command started (nohup) stays ignored. A broken pipe on the output
// (SIGPIPE) is a stop request too, and the write that met it fails with EPIPE.
// A wait for a reader that another run holds asks it too.
//
// Each request (but a broken pipe, which leaves nowhere to say it) is told
// at once to the notice, on a thread of its own, whatever the run is waiting
// for: on Linux the signals wait in a signalfd that thread watches, never for
// the run's thread, which a request to the reader may hold for seconds. A
// signal sent before requested() is asked is counted in its answer.
#pragma once

#include <functional>

namespace orvik::cli {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();  // puts back the handlers that were there
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool requested() const;
    // How many requests have come; a second asks to stop sooner. Each Ctrl-C
    // and SIGTERM counts; hangups, a closed console and broken pipes count
    // one between them, however often they come.
    int requests() const;

    // Called with the count for each request as it comes; an empty function
    // ends the calls. It may be called from another thread than the caller's
    // while it is set, and a call under way ends before this returns.
    void on_request(std::function<void(int requests)> notice) const;

#ifdef _WIN32
    // What the console's control handler does with an event: a stop request
    // for Ctrl-C and Ctrl-Break; for the console's close, a log-off or a
    // shutdown, after which Windows ends the process as soon as the handler
    // returns, the request and then a wait until the StopSignals is gone, so
    // the run can finish its block and say how it ended in the few seconds
    // Windows allows. True: the event is handled.
    static bool console_event(unsigned long event);
#endif
};

}  // namespace orvik::cli
