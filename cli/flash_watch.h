// orvik-cart flash --watch: after the first write, each new build of IMAGE
// written as it is saved, the blocks that differ only, until Ctrl-C. Each
// write says one line on standard output (with --json, its object on one
// line); what the watch waits for, on standard error.
#pragma once

#include "cli/commands.h"
#include "cli/flash_printer.h"
#include "cli/options.h"
#include "runs/flash_run.h"

namespace orvik::cli {

// The exit status: 0 for a watch ended by Ctrl-C or SIGTERM while it waited,
// the cartridge holding the last build, verified; otherwise the status of
// the write that ended it, as flash's.
int watch_after_flash(const Options& options, const Streams& streams, const flash::FlashRequest& request,
                      const flash::FlashOutcome& first, FlashPrinter& printer, ProgressBar* bar);

}  // namespace orvik::cli
