// The system the tool runs on, in a line for a report of a problem: the
// operating system's release and its kernel (on Linux the distribution's
// name, then uname's; on Windows its version and build, and Wine's version
// where Wine runs it).
#pragma once

#include <string>

namespace orvik::platform {

std::string system_description();

}  // namespace orvik::platform
