// Reads the mount table in the format of /proc/self/mountinfo.
#pragma once

#include <string>
#include <vector>

namespace orvik::platform {

struct MountEntry {
    unsigned major = 0;
    unsigned minor = 0;
    std::string root;         // the folder of the file system that is mounted
    std::string mount_point;  // where it is mounted, escapes decoded
    std::string fs_type;
    std::string source;       // the mount source, escapes decoded
    std::string options;      // the mount's own ("rw,nosuid,relatime")
    std::string super_options;  // the file system's ("rw,fmask=0022,flush"), empty where the line has none
};

// Lines that do not have the mountinfo shape are skipped.
std::vector<MountEntry> parse_mountinfo(const std::string& text);

}  // namespace orvik::platform
