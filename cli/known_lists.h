// The lists of known images a command looks an image up in: the files
// --known-list names, then the built-in list.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "backup/known_image.h"
#include "cli/options.h"

namespace orvik::cli {

// Nothing, with the reason a command refuses to run for
// ("--known-list FILE: line 3: ..."), when a file cannot be used.
std::optional<std::vector<backup::KnownImage>> known_images(const Options& options, QString& why);

}  // namespace orvik::cli
