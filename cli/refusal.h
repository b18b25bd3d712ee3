// A command line that ends before its run, or without one: a usage error, a
// file it was given that cannot be used, a wait that was stopped. The reason
// is said in one line on standard error, its control characters escaped; with
// --json, standard output carries it too, as the one JSON object a script
// reads.
#pragma once

#include <cstdio>

#include <QString>

#include "cli/options.h"
#include "cli/output.h"

namespace orvik::cli {

// Returns status. advice follows the reason on standard error only.
int refuse(const Options& options, Output& out, std::FILE* err, int status, const QString& reason,
           const QString& advice = {});

}  // namespace orvik::cli
