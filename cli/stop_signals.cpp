#include "cli/stop_signals.h"

#include <csignal>

namespace orvik::cli {

namespace {

volatile std::sig_atomic_t stop_requested = 0;
void (*previous_interrupt)(int) = SIG_DFL;
void (*previous_terminate)(int) = SIG_DFL;

void request_stop(int)
{
    stop_requested = 1;
}

}  // namespace

StopSignals::StopSignals()
{
    stop_requested = 0;
    previous_interrupt = std::signal(SIGINT, request_stop);
    previous_terminate = std::signal(SIGTERM, request_stop);
}

StopSignals::~StopSignals()
{
    std::signal(SIGINT, previous_interrupt);
    std::signal(SIGTERM, previous_terminate);
}

bool StopSignals::requested() const
{
    return stop_requested != 0;
}

}  // namespace orvik::cli
