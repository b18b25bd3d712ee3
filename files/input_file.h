// A file a person hands the tool to read (a list of known images, say): opened
// without blocking and taken only when it is a plain file, so that a FIFO, a
// device or a folder can neither stall nor mislead a run; and read to a limit,
// so that a file that never ends cannot grow the process.
#pragma once

#include <cstddef>
#include <string>

#include "platform/error.h"

namespace orvik::files {

// The file's first limit + 1 bytes at most into *bytes, so that more than
// limit tells the caller the file is larger. path: the system's bytes on
// Linux, UTF-8 on Windows. False, with the reason, when it cannot be read.
bool read_input_file(const std::string& path, std::size_t limit, std::string* bytes, platform::Error* error);

}  // namespace orvik::files
