// Windows backend: the real volume and file services.
#pragma once

#include "platform/platform.h"

namespace orvik::platform {

class Win32Platform : public Platform {
public:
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
};

}  // namespace orvik::platform
