// The platform in use, narrowed to one drive letter: the label search walks
// logical_drives(), so hiding the other letters makes it examine only this one.
#pragma once

#include "platform/platform.h"

namespace orvik::cli {

class OnlyDrivePlatform : public platform::Platform {
public:
    // Installs itself over the current backend until destroyed.
    explicit OnlyDrivePlatform(char letter);
    ~OnlyDrivePlatform() override;
    OnlyDrivePlatform(const OnlyDrivePlatform&) = delete;
    OnlyDrivePlatform& operator=(const OnlyDrivePlatform&) = delete;

    std::uint32_t logical_drives() override;
    platform::DriveType drive_type(const char* root) override;
    bool volume_label(const char* root, char* label, std::uint32_t size) override;
    platform::FileHandle open_unbuffered_read(const char* path) override;
    platform::FileHandle create_for_replace(const char* path) override;
    void seek(platform::FileHandle file, std::uint32_t position) override;
    bool read(platform::FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done) override;
    bool write(platform::FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done) override;
    bool flush(platform::FileHandle file) override;
    void close(platform::FileHandle file) override;

private:
    platform::Platform& inner_;
    std::uint32_t bit_;
};

}  // namespace orvik::cli
