// The lists of known images a command looks an image up in: the files
// --known-list names, then the built-in list.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "backup/known_image.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

// The images in known; false, once the command has been refused for it
// ("--known-list FILE: line 3: ...") with status as its exit status, when a
// file cannot be used. Called before anything is asked of the reader.
bool known_images(const Options& options, const Streams& streams, std::vector<backup::KnownImage>& known, int& status);

}  // namespace orvik::cli
