// orvik-cart backup: the cartridge to a file, read whole through the
// reader's window and checked.
#pragma once

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

// The exit status: 0 for an image written; 1 when the reader or the cartridge
// cannot be read, reads differ or "DUMP.ROM" is too short; 2 for usage errors,
// among them a file that exists without --force and a size only --size can tell.
int run_backup(const Options& options, const Streams& streams);

}  // namespace orvik::cli
