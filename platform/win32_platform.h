// Windows backend: the real volume and file services.
#pragma once

#include "platform/platform.h"

namespace orvik::platform {

// Holds no state of its own: open files and locks travel through the caller as opaque handles, so
// the one instance native() returns can serve all callers.
class Win32Platform : public Platform {
public:
    std::uint32_t logical_drives(Error* error = nullptr) override;
    DriveType drive_type(const char* root, Error* error = nullptr) override;
    // A label that does not fit is cut and still terminated: size 4 turns "READER" into "REA".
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
    // Only Taken fills *lock, which then goes to unlock_drive once; Busy sets no error.
    LockAttempt try_lock_drive(const char* root, DriveLockHandle* lock, Error* error = nullptr) override;
    void unlock_drive(DriveLockHandle lock) override;
    // Sleeps at most 250 ms: a timeout of 1000 returns MayHaveChanged after 250, one of 100
    // returns TimedOut.
    DriveSetWait wait_for_drive_change(std::chrono::milliseconds timeout, Error* error = nullptr) override;
    DriveFacts drive_facts(const char* root, Error* error = nullptr) override;
};

}  // namespace orvik::platform
