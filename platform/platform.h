// The volume and file services the device link needs, behind one interface
// so the same device code runs on Windows, on Linux and against the
// in-process simulated reader.
#pragma once

#include <cstdint>

namespace orvik::platform {

// Numbered as Windows numbers its drive types.
enum class DriveType : std::uint32_t {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

using FileHandle = std::intptr_t;
inline constexpr FileHandle kInvalidFile = -1;

// Paths are Windows-shaped: a drive letter, a colon, then '\' or '/' and the
// file's name ("E:\O-DRIVER.DMP", "E:/DUMP.ROM"). Drive roots are a letter and
// a colon ("E:").
class Platform {
public:
    virtual ~Platform() = default;

    // Present drives: bit 0 stands for A, bit 25 for Z.
    virtual std::uint32_t logical_drives() = 0;
    virtual DriveType drive_type(const char* root) = 0;
    // Writes the NUL-terminated label (cut to size - 1 bytes). On failure the
    // buffer is left exactly as it was.
    virtual bool volume_label(const char* root, char* label, std::uint32_t size) = 0;

    // Opens an existing file for reading that bypasses the system cache.
    virtual FileHandle open_unbuffered_read(const char* path) = 0;
    // Creates the file, or truncates an existing one, for writing.
    virtual FileHandle create_for_replace(const char* path) = 0;
    virtual void seek(FileHandle file, std::uint32_t position) = 0;
    // One read or write call; *done receives the byte count (0 on failure).
    virtual bool read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done) = 0;
    virtual bool write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done) = 0;
    // Hands what was written to the device itself and waits until it is there;
    // closing a file does not, where the system caches writes.
    virtual bool flush(FileHandle file) = 0;
    virtual void close(FileHandle file) = 0;
};

// The backend in use: the native one unless another has been installed.
Platform& current();
// Installs a backend for the whole process; nullptr restores the native one.
void install(Platform* backend);
// The backend of the system the program was built for.
Platform& native();

}  // namespace orvik::platform
