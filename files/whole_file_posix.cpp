#include "files/whole_file.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

namespace orvik::files {

using platform::Error;

namespace {

// A name of its own for a temporary beside the target: hidden, and short
// enough for the file system however long the target's name is.
std::string temporary_name(const std::string& name)
{
    static std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    return "." + name.substr(0, 200) + suffix;
}

constexpr int kNameAttempts = 100;

// What a replace leaves alone, in words; null for a file or a link, which it replaces.
const char* not_replaced(mode_t mode)
{
    if (S_ISREG(mode) || S_ISLNK(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISCHR(mode))
        return "it is a character device";
    if (S_ISBLK(mode))
        return "it is a block device";
    if (S_ISFIFO(mode))
        return "it is a FIFO";
    if (S_ISSOCK(mode))
        return "it is a socket";
    return "it is neither a file nor a link";
}

}  // namespace

struct WholeFile::System {
    int folder = -1;
    int fd = -1;
    std::string name;       // the path's last part, in folder
    std::string temporary;  // the file's name while it has a temporary one
    bool keep_mode = false;
    mode_t mode = 0;  // of the file it replaces

    ~System()
    {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.empty())
            ::unlinkat(folder, temporary.c_str(), 0);
        if (folder >= 0)
            ::close(folder);
    }

    // Null while the name is free or holds what a replace may replace; else what it holds, in words.
    const char* kept_at_name() const
    {
        struct stat found {};
        if (::fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
            return nullptr;
        return not_replaced(found.st_mode);
    }

    // Gives the file a hidden name of its own in the folder.
    bool link_temporary(Error* error)
    {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::string name = temporary_name(this->name);
            if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temporary = name;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        *error = Error::from_errno(errno);
        return false;
    }
};

WholeFile::WholeFile(std::string path, bool replace) : path_(std::move(path)), replace_(replace) {}

WholeFile::~WholeFile() = default;

bool WholeFile::fail(Error error)
{
    error_ = std::move(error);
    system_.reset();
    return false;
}

bool WholeFile::open()
{
    if (system_)
        return true;
    auto system = std::make_unique<System>();
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    system->name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (path_.empty())
        return fail(Error::from_errno(ENOENT));
    if (system->name.empty() || system->name == "." || system->name == "..")
        return fail(Error::from_errno(EISDIR));

    system->folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (system->folder < 0)
        return fail(Error::from_errno(errno));
    struct stat found {};
    if (::fstatat(system->folder, system->name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!replace_) {
            name_taken_ = true;
            return fail(Error::from_errno(EEXIST));
        }
        if (const char* kept = not_replaced(found.st_mode)) {
            not_replaceable_ = true;
            return fail(Error::message(kept));
        }
        system->keep_mode = S_ISREG(found.st_mode);
        system->mode = found.st_mode & 0777;
    } else if (errno != ENOENT) {
        return fail(Error::from_errno(errno));
    }

    // The kernel applies the umask to the 0666 of either kind of file.
    system->fd = ::openat(system->folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (system->fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files (FAT, for one): a hidden temporary.
        for (int attempt = 0; attempt < kNameAttempts && system->fd < 0; ++attempt) {
            const std::string name = temporary_name(system->name);
            system->fd = ::openat(system->folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  0666);
            if (system->fd >= 0)
                system->temporary = name;
            else if (errno != EEXIST)
                break;
        }
    }
    if (system->fd < 0)
        return fail(Error::from_errno(errno));
    system_ = std::move(system);
    return true;
}

bool WholeFile::commit(const void* bytes, std::size_t size)
{
    if (!open())
        return false;
    System& system = *system_;
    const char* next = static_cast<const char*>(bytes);
    for (std::size_t left = size; left > 0;) {
        const ssize_t written = ::write(system.fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(Error::from_errno(written < 0 ? errno : EIO));
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    // Only as far as the file system can hold them (not on FAT, say); the image matters more.
    if (system.keep_mode)
        static_cast<void>(::fchmod(system.fd, system.mode));
    if (::fdatasync(system.fd) != 0)
        return fail(Error::from_errno(errno));

    Error error;
    const bool unnamed = system.temporary.empty();
    if (unnamed && !replace_) {
        // A second name for the file, refused where the name is taken, a link included.
        const std::string self = "/proc/self/fd/" + std::to_string(system.fd);
        if (::linkat(AT_FDCWD, self.c_str(), system.folder, system.name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            name_taken_ = errno == EEXIST;
            return fail(Error::from_errno(errno));
        }
    } else {
        // A rename replaces in one step, but only a file that has a name.
        if (unnamed && !system.link_temporary(&error))
            return fail(error);
        // What came to have the name since open() is looked at once more;
        // a rename would replace a device or a FIFO as readily as a file.
        if (replace_) {
            if (const char* kept = system.kept_at_name()) {
                not_replaceable_ = true;
                return fail(Error::message(kept));
            }
        }
        const int flags = replace_ ? 0 : RENAME_NOREPLACE;
        if (::renameat2(system.folder, system.temporary.c_str(), system.folder, system.name.c_str(), flags) != 0) {
            const int reason = errno;
            if (replace_ || (reason != EINVAL && reason != ENOSYS)) {
                name_taken_ = reason == EEXIST;
                return fail(Error::from_errno(reason));
            }
            // A file system that cannot refuse a rename: a second name is refused where the name is taken.
            if (::linkat(system.folder, system.temporary.c_str(), system.folder, system.name.c_str(), 0) != 0) {
                name_taken_ = errno == EEXIST;
                return fail(Error::from_errno(errno));
            }
            ::unlinkat(system.folder, system.temporary.c_str(), 0);
        }
        system.temporary.clear();
    }
    // The new name must last as the bytes do; a file system that cannot sync a folder says EINVAL.
    if (::fsync(system.folder) != 0 && errno != EINVAL)
        return fail(Error::from_errno(errno));
    return true;
}

}  // namespace orvik::files
