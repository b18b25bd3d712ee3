// Whether two paths a person gave name one file, so that a run never writes
// its output over one of its own inputs.
#pragma once

#include <string>

namespace orvik::files {

// The same file on the same file system: the same path, a second name of it
// (a hard link) or a link that leads to it. False when either is not there.
// Paths: the system's bytes on Linux, UTF-8 on Windows.
bool same_file(const std::string& a, const std::string& b);

}  // namespace orvik::files
