// How the device link reports a failed file operation: the file's name, then
// the system's reason ("O-DRIVER.DMP: Input/output error").
#pragma once

#include "platform/error.h"

namespace orvik::device {

// Fills *error, when error is not null, with reason named after the file at path.
void report_file_error(platform::Error* error, const char* path, platform::Error reason);

}  // namespace orvik::device
