// orvik-cart restore-save: a save file put onto the cartridge.
#pragma once

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

// The exit status, as orvik-cart flash's: 0 for a save written and
// verified; 2 for what is refused before anything changes (a missing or
// malformed FILE, a record that does not fit the cartridge, a cartridge
// without flash chips, a backup that cannot be written); 1 otherwise.
int run_restore_save(const Options& options, const Streams& streams);

}  // namespace orvik::cli
