// A drive's root folder held open, and the files in it opened through that
// handle only: never through a link, never anything but a plain file, and
// never in a folder that has since stopped being the drive.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/error.h"

namespace orvik::platform {

// What the root folder of a drive is: the device of the mounted file system
// and, for a folder mapped with ORVIK_DRIVES, the folder's own inode.
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;  // 0: the root of whatever is mounted on device

    // Whether found, the identity of a folder as it is now, is this one.
    bool matches(const FolderIdentity& found) const;
    bool operator==(const FolderIdentity& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// The identity (when identity is not null), file type and, when links is not
// null, number of names (hard links) of what path leads to, relative to the
// folder dir (AT_FDCWD, or a descriptor with an empty path). It comes from
// what the kernel already knows, without asking the file system: a FUSE
// reader that has been unplugged then fails on the file the tool opens, not
// on its root.
bool identify(int dir, const std::string& path, FolderIdentity* identity, mode_t* mode, Error* error,
              std::uint32_t* links = nullptr);

class DriveRoot {
public:
    // Opens folder, and fails with ENODEV when it is no longer the drive that
    // was found there (the reader was unmounted and the bare mount point is
    // left, or another file system was mounted there).
    static std::unique_ptr<DriveRoot> open(const std::string& folder, const FolderIdentity& identity, Error* error);
    ~DriveRoot();
    DriveRoot(const DriveRoot&) = delete;
    DriveRoot& operator=(const DriveRoot&) = delete;

    int fd() const { return fd_; }
    const FolderIdentity& identity() const { return identity_; }
    // Whether folder still leads to this root; a held root outlives an unmount.
    bool still_at(const std::string& folder, Error* error) const;

    // Opens name, a file directly in the root, with flags (O_RDONLY, O_WRONLY,
    // O_CREAT, O_DIRECT). A link is not followed, a pipe or device does not
    // block the open, and anything but a plain file is closed again and
    // refused; so is a file opened for writing that has another name too (a
    // hard link), which a write would change. The descriptor, or -1 with the
    // error set; its reads and writes block as a plain file's do.
    int open_file(const std::string& name, int flags, Error* error) const;

private:
    DriveRoot(int fd, const FolderIdentity& identity) : fd_(fd), identity_(identity) {}

    int fd_;
    FolderIdentity identity_;
};

// The first line of a small text file in the root, from at most max_bytes of
// it: a file that never ends cannot grow the process.
bool read_first_line(const DriveRoot& root, const std::string& name, std::size_t max_bytes, std::string* line,
                     Error* error);

}  // namespace orvik::platform
