// Linux backend: the drives are the mounted file systems of removable block
// devices, or, when ORVIK_DRIVES is set, exactly the folders it maps.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace orvik::platform {

struct LinuxPlatformConfig {
    std::string mountinfo = "/proc/self/mountinfo";
    std::string sysfs = "/sys";
    std::string by_label = "/dev/disk/by-label";
    // The value of ORVIK_DRIVES; when present, only the mapped drives exist.
    std::optional<std::string> drive_map;

    static LinuxPlatformConfig from_environment();
};

class LinuxPlatform : public Platform {
public:
    explicit LinuxPlatform(LinuxPlatformConfig config);

    std::uint32_t logical_drives() override;
    DriveType drive_type(const char* root) override;
    bool volume_label(const char* root, char* label, std::uint32_t size) override;
    FileHandle open_unbuffered_read(const char* path) override;
    FileHandle create_for_replace(const char* path) override;
    void seek(FileHandle file, std::uint32_t position) override;
    bool read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done) override;
    bool write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done) override;
    bool flush(FileHandle file) override;
    void close(FileHandle file) override;

private:
    struct Drive {
        char letter;
        std::string folder;
        std::string device;  // the block device's name ("sdb1"); empty for a mapped drive
    };

    std::vector<Drive> scan_drives();
    std::vector<Drive> removable_mounts();
    std::optional<Drive> drive(char letter);
    std::optional<std::string> resolve(const char* path);
    std::string label_of(const Drive& drive) const;

    const LinuxPlatformConfig config_;
    std::mutex mutex_;
    bool scanned_ = false;
    std::vector<Drive> drives_;
    std::set<std::string> reported_;
};

}  // namespace orvik::platform
