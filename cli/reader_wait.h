// --wait: before a command runs, wait for its search to find a reader, for
// the person who starts the command first and plugs the reader in after.
#pragma once

#include <cstdio>

#include "cli/options.h"
#include "cli/stop_signals.h"

namespace orvik::cli {

enum class ReaderWait {
    Found,
    TimedOut,     // no reader within the time given: the command runs, and says so as it always does
    Interrupted,  // Ctrl-C or SIGTERM
};

// Looks with the command's own search (the letter scan for detect, the label
// search for the others) until it finds a reader, saying once on err that it
// waits. Between looks it sleeps until the drives may have changed, a fifth
// of a second at most, so that a stop request ends it within that time.
ReaderWait wait_for_reader(const Options& options, const StopSignals& stop, std::FILE* err);

}  // namespace orvik::cli
