// The two commands: each runs the window's own implementation and prints
// what it reports, as the log or as JSON.
#pragma once

#include <cstdio>

#include "cli/options.h"

namespace orvik::cli {

struct Streams {
    std::FILE* out;
    std::FILE* err;
};

// true when the reader was found (detect) or the cartridge's header was read (cart).
bool run_detect(const Options& options, const Streams& streams);
bool run_cart(const Options& options, const Streams& streams);

}  // namespace orvik::cli
