// The volume and file services the device link needs, behind one interface
// so the same device code runs on Windows, on Linux and against the
// in-process simulated reader.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/error.h"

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

using DriveLockHandle = std::intptr_t;

enum class LockAttempt {
    Taken,
    Busy,    // another run, in this process or another, holds the drive
    Failed,  // the drive could not be locked at all; the error says why
};

enum class DriveSetWait {
    MayHaveChanged,  // look at the drives again
    TimedOut,
    Interrupted,     // a signal arrived
    Failed,
};

// How the system reaches a drive, for a report of a problem with it. Each
// backend fills what it knows; what it does not stays empty, or 0.
struct DriveFacts {
    std::string folder;       // where its files are (Linux)
    std::string file_system;  // "vfat", "fuse.orvik-reader-sim", "FAT32"
    std::string options;      // how it is mounted: "rw,nosuid,nodev; rw,flush,errors=remount-ro"
    std::string device;       // "/dev/sdb1", or the volume's name on Windows
    std::string bus;          // "usb 1-2 (0781:5567 SanDisk Cruzer Blade, 480 Mbit/s)", "scsi", "none"
    std::uint32_t sector_size = 0;  // logical, in bytes
};

// Paths are Windows-shaped: a drive letter, a colon, then '\' or '/' and the
// file's name ("E:\O-DRIVER.DMP", "E:/DUMP.ROM"). Drive roots are a letter and
// a colon ("E:").
//
// Every call takes a nullable error: on failure the backend puts the system's
// reason there (errno, GetLastError, or a message of its own); on success it
// leaves it as it was.
class Platform {
public:
    virtual ~Platform() = default;

    // Present drives: bit 0 stands for A, bit 25 for Z.
    virtual std::uint32_t logical_drives(Error* error = nullptr) = 0;
    // NoRootDir for a drive that is not there; the error then says why, where
    // the backend knows.
    virtual DriveType drive_type(const char* root, Error* error = nullptr) = 0;
    // Writes the NUL-terminated label (cut to size - 1 bytes). On failure the
    // buffer is left exactly as it was.
    virtual bool volume_label(const char* root, char* label, std::uint32_t size, Error* error = nullptr) = 0;

    // Opens an existing file for reading that bypasses the system cache.
    // Only a plain file on the drive itself is opened: a link, a pipe, a
    // device or a folder is refused, and so is a drive that is no longer
    // where it was found.
    virtual FileHandle open_unbuffered_read(const char* path, Error* error = nullptr) = 0;
    // Creates the file, or empties an existing one, for writing; refuses what
    // open_unbuffered_read refuses, and a file that has another name too (a
    // hard link), before anything is cut.
    virtual FileHandle create_for_replace(const char* path, Error* error = nullptr) = 0;
    virtual bool seek(FileHandle file, std::uint32_t position, Error* error = nullptr) = 0;
    // One read or write call; *done receives the byte count (0 on failure).
    virtual bool read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done,
                      Error* error = nullptr) = 0;
    virtual bool write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done,
                       Error* error = nullptr) = 0;
    // Hands what was written to the device itself and waits until it is there;
    // closing a file does not, where the system caches writes.
    virtual bool flush(FileHandle file, Error* error = nullptr) = 0;
    virtual bool close(FileHandle file, Error* error = nullptr) = 0;

    // One attempt, without waiting, at the lock that keeps two runs (of this
    // process or of others) off one drive at a time. On Taken, *lock holds it
    // until unlock_drive.
    virtual LockAttempt try_lock_drive(const char* root, DriveLockHandle* lock, Error* error = nullptr) = 0;
    virtual void unlock_drive(DriveLockHandle lock) = 0;

    // Blocks until the set of drives may have changed, the timeout passes, or
    // a signal arrives. Changes since the last logical_drives() count. After
    // MayHaveChanged, the next call about a drive looks at the drives afresh.
    virtual DriveSetWait wait_for_drive_change(std::chrono::milliseconds timeout, Error* error = nullptr) = 0;

    // What the system tells of how the drive is reached; a backend that
    // knows nothing of it gives empty facts.
    virtual DriveFacts drive_facts(const char* root, Error* error = nullptr);

    // A run is under way (see RunScope): a backend may keep what it opens per
    // drive until the last run ends. Runs may overlap, on any threads.
    virtual void begin_run() {}
    virtual void end_run() {}
};

// The backend in use: the native one unless another has been installed.
Platform& current();
// The backend installed for the whole process, or null for the native one.
Platform* installed();
// Installs a backend for the whole process; nullptr restores the native one.
void install(Platform* backend);
// The backend of the system the program was built for.
Platform& native();

}  // namespace orvik::platform
