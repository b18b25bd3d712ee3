// Linux backend: the drives are the mounted file systems of removable block
// devices, or, when ORVIK_DRIVES is set, exactly the folders it maps.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/linux_drive_root.h"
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
    ~LinuxPlatform() override;

    std::uint32_t logical_drives(Error* error = nullptr) override;
    DriveType drive_type(const char* root, Error* error = nullptr) override;
    bool volume_label(const char* root, char* label, std::uint32_t size, Error* error = nullptr) override;
    FileHandle open_unbuffered_read(const char* path, Error* error = nullptr) override;
    FileHandle create_for_replace(const char* path, Error* error = nullptr) override;
    bool seek(FileHandle file, std::uint32_t position, Error* error = nullptr) override;
    bool read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done,
              Error* error = nullptr) override;
    bool write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done,
               Error* error = nullptr) override;
    bool flush(FileHandle file, Error* error = nullptr) override;
    bool close(FileHandle file, Error* error = nullptr) override;
    LockAttempt try_lock_drive(const char* root, DriveLockHandle* lock, Error* error = nullptr) override;
    void unlock_drive(DriveLockHandle lock) override;
    DriveSetWait wait_for_drive_change(std::chrono::milliseconds timeout, Error* error = nullptr) override;
    DriveFacts drive_facts(const char* root, Error* error = nullptr) override;
    void begin_run() override;
    void end_run() override;

private:
    struct Drive {
        char letter;
        std::string folder;  // absolute
        std::string device;  // the block device's name ("sdb1"); empty for a mapped drive
        FolderIdentity identity;
        Error problem;       // why a mapped folder cannot be a drive; unset when it can
    };

    std::vector<Drive> scan_drives(Error* error);
    std::vector<Drive> removable_mounts(Error* error);
    std::vector<Drive> mapped_drives();
    // The mapped folders and their reader files as they are now, to tell a change.
    std::string mapped_state() const;
    // Whether they differ from what the last scan saw.
    bool mapped_changed();
    void report_once(const std::string& message);
    std::optional<Drive> drive(char letter);
    std::optional<Drive> drive_of_root(const char* root, Error* error);
    std::shared_ptr<const DriveRoot> root_of(const Drive& drive, Error* error);
    FileHandle open_file(const char* path, int flags, Error* error);
    bool label_of(const Drive& drive, std::string* label, Error* error);

    const LinuxPlatformConfig config_;
    std::mutex mutex_;
    bool scanned_ = false;
    std::vector<Drive> drives_;
    std::set<std::string> reported_;
    // The mount table as last read; poll() on it tells of changes since.
    int mount_watch_ = -1;
    // The mapped folders as the last scan began.
    std::optional<std::string> mapped_seen_;
    int runs_ = 0;
    std::map<char, std::shared_ptr<const DriveRoot>> held_roots_;
};

}  // namespace orvik::platform
