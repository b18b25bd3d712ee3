/*
 * Puts the file's name before the system's reason; reason comes by value, so prefixing it leaves
 * the caller's object alone.
 */
#include "device/file_error.h"

#include "platform/drive_path.h"

namespace orvik::device {

void report_file_error(platform::Error* error, const char* path, platform::Error reason)
{
    if (!error)
        return;
    reason.add_prefix(platform::file_name_of(path));
    *error = std::move(reason);
}

}  // namespace orvik::device
