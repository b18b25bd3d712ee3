// orvik-cart verify IMAGE: the cartridge read as backup reads it and
// compared with IMAGE.
#pragma once

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

// The exit status: 0 the cartridge holds IMAGE; 1 it holds something else,
// or the reader or the cartridge could not be read; 2 for usage errors and
// an IMAGE that cannot be read.
int run_verify(const Options& options, const Streams& streams);

}  // namespace orvik::cli
