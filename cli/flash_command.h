// orvik-cart flash: an image onto the rewritable cartridge in the reader,
// after a backup of the whole cartridge, verified block by block.
#pragma once

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

// The exit status: 0 for an image written and verified; 1 when the run failed
// or was stopped once changes began, or the reader failed; 2 when it was
// refused before any change (usage, image, cartridge, backup file).
int run_flash(const Options& options, const Streams& streams);

}  // namespace orvik::cli
