// How a folder on Linux is reached, for a report of a problem with the drive:
// the file system mounted there and its options from the mount table, the
// block device beneath it, its logical sector size and the bus it hangs on
// from sysfs (a USB device with its numbers, names and speed).
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/platform.h"

namespace orvik::platform {

// folder: absolute, without links; device: the number of the file system it
// is on (its st_dev); mountinfo: the text of a mount table in the format of
// /proc/self/mountinfo; sysfs: where sysfs is mounted. What cannot be found
// stays empty.
DriveFacts linux_drive_facts(const std::string& folder, dev_t device, const std::string& mountinfo,
                             const std::string& sysfs);

}  // namespace orvik::platform
