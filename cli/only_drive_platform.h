// The platform in use, narrowed to one drive letter: the label search walks
// logical_drives(), so hiding the other letters makes it examine only this one.
#pragma once

#include "platform/platform.h"
#include "platform/scoped_backend.h"

namespace orvik::cli {

// Stands in for the current platform backend while it lives and wraps the one it replaced, so code
// that asks for the current platform sees a single drive without knowing of it. Lifetime sets the
// scope: construct it before the run that is to be narrowed and destroy it afterwards. A virtual
// function added to Platform needs a forwarding override here as well, or the wrapped backend will
// not be asked.
class OnlyDrivePlatform : public platform::Platform {
public:
    // Installs itself over the current backend until destroyed.
    explicit OnlyDrivePlatform(char letter);
    // A copy would be a second object with its own claim to be the installed backend.
    OnlyDrivePlatform(const OnlyDrivePlatform&) = delete;
    OnlyDrivePlatform& operator=(const OnlyDrivePlatform&) = delete;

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
    platform::LockAttempt try_lock_drive(const char* root, platform::DriveLockHandle* lock,
                                         platform::Error* error = nullptr) override;
    void unlock_drive(platform::DriveLockHandle lock) override;
    platform::DriveSetWait wait_for_drive_change(std::chrono::milliseconds timeout,
                                                 platform::Error* error = nullptr) override;
    platform::DriveFacts drive_facts(const char* root, platform::Error* error = nullptr) override;
    void begin_run() override;
    void end_run() override;

private:
    // Not owned: the replaced backend must outlive this object.
    platform::Platform& inner_;
    std::uint32_t bit_;
    // Must stay the last member. Members are initialised in this order, so inner_ is taken from
    // platform::current() before this object is installed; the other way round, inner_ could refer
    // to this object and its calls would recurse without end.
    platform::ScopedBackend installed_;
};

}  // namespace orvik::cli
