// An in-process backend of the volume and file services: any number of drives
// of any type, a simulated reader behind the reader files of a drive, faults
// injected per file and operation, and a record of every call. Failures carry
// the errno a real drive gives: ENOENT for a missing file, EIO for an injected
// fault, EACCES for a reply file opened for writing, EROFS on a read-only
// drive, ENODEV once the drive has gone.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "sim/fault_plan.h"
#include "sim/reader_model.h"

namespace orvik::sim {

enum class Operation { LogicalDrives, DriveType, VolumeLabel, OpenRead, Create, Seek, Read, Write, Flush, Close };

struct SimDrive {
    platform::DriveType type = platform::DriveType::Removable;
    std::string label;
    bool label_fails = false;
    // Nothing can be created or replaced on it.
    bool read_only = false;
    // Serves "O-DRIVER.DMP", "DUMP.ROM" and "CMD.CMD" when set.
    std::shared_ptr<ReaderModel> reader;
    // Any other files, by upper-case name.
    std::map<std::string, std::vector<unsigned char>> files;
};

struct Call {
    Operation op;
    std::string path;  // the path or root as given; for handle calls, the path opened
    std::uint32_t offset = 0;
    std::uint32_t size = 0;  // asked
    std::uint32_t done = 0;  // delivered or written
    bool ok = false;
};

class SimulatedPlatform : public platform::Platform {
public:
    void attach(char letter, SimDrive drive);
    void detach(char letter);
    void inject(Fault fault);
    // Every operation waits this long first, as a slow reader does.
    void set_delay(std::chrono::milliseconds delay);
    // Runs after each recorded call, outside the lock: tests use it to change
    // the drives between two operations.
    void set_after_call(std::function<void(const Call&)> hook);

    std::vector<Call> calls() const;
    void clear_calls();
    // A plain file of a drive, as it stands now (the reader's files are in the model).
    std::vector<unsigned char> file(char letter, const std::string& name) const;

    std::uint32_t logical_drives(platform::Error* error = nullptr) override;
    platform::DriveType drive_type(const char* root, platform::Error* error = nullptr) override;
    bool volume_label(const char* root, char* label, std::uint32_t size, platform::Error* error = nullptr) override;
    platform::FileHandle open_unbuffered_read(const char* path, platform::Error* error = nullptr) override;
    platform::FileHandle create_for_replace(const char* path, platform::Error* error = nullptr) override;
    bool seek(platform::FileHandle file, std::uint32_t position, platform::Error* error = nullptr) override;
    bool read(platform::FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done,
              platform::Error* error = nullptr) override;
    bool write(platform::FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done,
               platform::Error* error = nullptr) override;
    bool flush(platform::FileHandle file, platform::Error* error = nullptr) override;
    bool close(platform::FileHandle file, platform::Error* error = nullptr) override;
    // Drives that hold the same reader model share one lock across every
    // instance, so two instances stand for two processes on one reader.
    platform::LockAttempt try_lock_drive(const char* root, platform::DriveLockHandle* lock,
                                         platform::Error* error = nullptr) override;
    void unlock_drive(platform::DriveLockHandle lock) override;
    // Wakes when a drive is attached, detached or removed.
    platform::DriveSetWait wait_for_drive_change(std::chrono::milliseconds timeout,
                                                 platform::Error* error = nullptr) override;

private:
    struct OpenFile {
        char letter;
        std::string name;  // upper case
        std::string path;
        bool writing;
        std::uint32_t position = 0;
    };

    SimDrive* drive_locked(char letter);
    void apply_removal_locked(char letter, const std::string& name);
    void drives_changed_locked();
    platform::FileHandle open_call(const char* path, bool writing, platform::Error* error);
    platform::FileHandle open_locked(const char* path, bool writing, Call& call, platform::Error* error);
    // The file open for writing (or for reading) and its drive, or null with the error set.
    OpenFile* open_file_locked(platform::FileHandle file, bool writing, SimDrive** drive, platform::Error* error);
    void finish(const Call& call);
    void pause() const;

    mutable std::mutex mutex_;
    std::map<char, SimDrive> drives_;
    // Counts changes to the drives; seen_ is the count the last scan saw.
    std::uint64_t generation_ = 0;
    std::uint64_t seen_ = 0;
    std::condition_variable drives_changed_;
    FaultPlan faults_;
    std::map<platform::FileHandle, OpenFile> open_;
    platform::FileHandle next_handle_ = 1;
    std::atomic<std::int64_t> delay_ms_{0};
    std::function<void(const Call&)> after_call_;
    std::vector<Call> calls_;
};

}  // namespace orvik::sim
