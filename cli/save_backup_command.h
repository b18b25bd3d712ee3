// orvik-cart backup-save: the save on the cartridge to a save file in
// Mednafen's layout.
#pragma once

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

// The exit status: 0 for a save file written; 1 when the reader or the
// cartridge cannot be read, reads differ, no save file can hold the save or
// the file cannot be written; 2 for usage errors, among them a missing FILE,
// a FILE that exists without --force, a cartridge without flash chips and an
// IMAGE that cannot be read or is not of this cartridge.
int run_backup_save(const Options& options, const Streams& streams);

}  // namespace orvik::cli
