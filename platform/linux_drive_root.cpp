/*
 * Holds a drive's root folder by descriptor and checks each thing after opening it, through the
 * descriptor itself, so a path that changes meaning in between cannot mislead the check. Opening a
 * root compares its identity with the one remembered from the scan; files are then opened relative
 * to that descriptor, and the first-line reader goes through the same door. Failures close what
 * was opened and put the reason in the caller's error.
 */
#include "platform/linux_drive_root.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace orvik::platform {

bool FolderIdentity::matches(const FolderIdentity& found) const
{
    // Not symmetric: only the remembered side may have inode 0, which accepts any folder on the
    // device. Call it on the remembered identity with the fresh one as argument.
    return found.device == device && (inode == 0 || found.inode == inode);
}

bool identify(int dir, const std::string& path, FolderIdentity* identity, mode_t* mode, Error* error,
              std::uint32_t* links)
{
    struct ::statx status {};
    // With an empty path, AT_EMPTY_PATH makes dir itself the subject, so an open descriptor can be
    // examined.
    const int flags = AT_STATX_DONT_SYNC | (path.empty() ? AT_EMPTY_PATH : 0);
    if (::statx(dir, path.c_str(), flags, STATX_TYPE | STATX_INO | STATX_NLINK, &status) != 0) {
        Error::set_errno(error, errno);
        return false;
    }
    // The mode is written without a null test, unlike identity and links, so callers must pass
    // one.
    if (identity)
        *identity = {makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino};
    *mode = status.stx_mode;
    if (links)
        *links = status.stx_nlink;
    return true;
}

std::unique_ptr<DriveRoot> DriveRoot::open(const std::string& folder, const FolderIdentity& identity, Error* error)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Error::set_errno(error, errno);
        return nullptr;
    }
    FolderIdentity found;
    mode_t mode = 0;
    if (!identify(fd, "", &found, &mode, error)) {
        ::close(fd);
        return nullptr;
    }
    if (!identity.matches(found)) {
        Error::set_errno(error, ENODEV);
        ::close(fd);
        return nullptr;
    }
    // Keeps the identity asked for, not the one found, so an inode of 0 goes on matching by device
    // alone in still_at. The new object now owns fd.
    return std::unique_ptr<DriveRoot>(new DriveRoot(fd, identity));
}

DriveRoot::~DriveRoot()
{
    ::close(fd_);
}

bool DriveRoot::still_at(const std::string& folder, Error* error) const
{
    FolderIdentity found;
    mode_t mode = 0;
    // Looks the path up afresh instead of using fd_, which would still show the old root after an
    // unmount.
    if (!identify(AT_FDCWD, folder, &found, &mode, error))
        return false;
    if (!identity_.matches(found)) {
        Error::set_errno(error, ENODEV);
        return false;
    }
    return true;
}

int DriveRoot::open_file(const std::string& name, int flags, Error* error) const
{
    // Only names in the root itself: a path below it could pass through a link.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        Error::set_errno(error, ENOENT);
        return -1;
    }
    // O_NOFOLLOW makes the open itself fail on a link, and O_NONBLOCK keeps a pipe without a
    // partner from hanging it. The mode 0666, less the umask, matters only with O_CREAT.
    const int fd = ::openat(fd_, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        Error::set_errno(error, errno);
        return -1;
    }
    mode_t mode = 0;
    std::uint32_t links = 0;
    const char* refused = nullptr;
    if (!identify(fd, "", nullptr, &mode, error, &links)) {
        ::close(fd);
        return -1;
    }
    // Judged from the open descriptor, so the file checked is the file returned. The link count
    // matters only for writing; a hard-linked file can still be read.
    if (!S_ISREG(mode))
        refused = "not a regular file";
    else if ((flags & O_ACCMODE) != O_RDONLY && links != 1)
        refused = "has more than one name (a hard link)";
    if (refused) {
        Error::set_message(error, refused);
        ::close(fd);
        return -1;
    }
    // Not blocking was for the open only; O_DIRECT stays as asked.
    if (::fcntl(fd, F_SETFL, flags & O_DIRECT) != 0) {
        Error::set_errno(error, errno);
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor from here and must close it.
    return fd;
}

bool read_first_line(const DriveRoot& root, const std::string& name, std::size_t max_bytes, std::string* line,
                     Error* error)
{
    const int fd = root.open_file(name, O_RDONLY, error);
    if (fd < 0)
        return false;
    std::vector<char> text(max_bytes);
    const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
    // Saved before the close, which may overwrite errno.
    const int reason = errno;
    ::close(fd);
    if (got < 0) {
        Error::set_errno(error, reason);
        return false;
    }
    // An empty file gives an empty line and success. A first line longer than max_bytes is cut
    // there without an error: with a limit of 256, a line of 300 bytes yields its first 256.
    line->assign(text.data(), static_cast<std::size_t>(got));
    const std::size_t end = line->find_first_of("\r\n");
    if (end != std::string::npos)
        line->erase(end);
    return true;
}

}  // namespace orvik::platform
