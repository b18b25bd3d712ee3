// The Linux backend's file I/O on the drives, the lock a run takes on a
// reader and the wait for a change of drives; the drives themselves are found
// in linux_drive_scan.cpp.
#include "platform/linux_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/aligned_buffer.h"
#include "platform/drive_path.h"

namespace orvik::platform {

namespace {

// A mapped folder can become a reader without any mount (a folder filled by
// hand), so a wait looks at the mapped folders this often.
constexpr std::chrono::milliseconds kMappedDriveRecheck{250};

struct OpenFile {
    int fd;
    std::uint32_t position;
    bool direct;
};

OpenFile* file_of(FileHandle handle)
{
    return reinterpret_cast<OpenFile*>(handle);
}

int poll_milliseconds(std::chrono::milliseconds timeout)
{
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
}

}  // namespace

LinuxPlatform::LinuxPlatform(LinuxPlatformConfig config) : config_(std::move(config)) {}

LinuxPlatform::~LinuxPlatform()
{
    if (mount_watch_ >= 0)
        ::close(mount_watch_);
}

std::shared_ptr<const DriveRoot> LinuxPlatform::root_of(const Drive& drive, Error* error)
{
    if (drive.problem.is_set()) {
        Error::set(error, drive.problem);
        return nullptr;
    }
    std::shared_ptr<const DriveRoot> held;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = held_roots_.find(drive.letter);
        if (found != held_roots_.end() && found->second->identity() == drive.identity)
            held = found->second;
    }
    if (held)
        return held->still_at(drive.folder, error) ? held : nullptr;

    std::shared_ptr<const DriveRoot> root = DriveRoot::open(drive.folder, drive.identity, error);
    if (root) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (runs_ > 0)
            held_roots_[drive.letter] = root;
    }
    return root;
}

FileHandle LinuxPlatform::open_file(const char* path, int flags, Error* error)
{
    const auto split = split_drive_path(path);
    if (!split) {
        Error::set_errno(error, ENOENT);
        return kInvalidFile;
    }
    const auto found = drive(split->letter);
    if (!found) {
        Error::set_errno(error, ENODEV);
        return kInvalidFile;
    }
    const auto root = root_of(*found, error);
    if (!root)
        return kInvalidFile;
    bool direct = (flags & O_DIRECT) != 0;
    Error refused;
    int fd = root->open_file(split->relative, flags, &refused);
    if (fd < 0 && direct && refused.kind() == Error::Kind::Errno && refused.code() == EINVAL) {
        // The file system refuses O_DIRECT (tmpfs, FUSE without direct I/O).
        // Such a file system has no cache of its own over a device: tmpfs keeps
        // the data only in memory, and FUSE drops its cached pages at every
        // open. Each read here opens the file anew, so an ordinary read still
        // sees what the reader serves now.
        direct = false;
        fd = root->open_file(split->relative, flags & ~O_DIRECT, &refused);
    }
    if (fd < 0) {
        Error::set(error, refused);
        return kInvalidFile;
    }
    return reinterpret_cast<FileHandle>(new OpenFile{fd, 0, direct});
}

FileHandle LinuxPlatform::open_unbuffered_read(const char* path, Error* error)
{
    return open_file(path, O_RDONLY | O_DIRECT, error);
}

FileHandle LinuxPlatform::create_for_replace(const char* path, Error* error)
{
    // O_TRUNC would cut whatever the name leads to before it could be
    // checked, a hard link's other file among them: the file is cut only once
    // it is known to be the drive's own plain file.
    const FileHandle file = open_file(path, O_WRONLY | O_CREAT, error);
    if (file != kInvalidFile && ::ftruncate(file_of(file)->fd, 0) != 0) {
        Error::set_errno(error, errno);
        close(file);
        return kInvalidFile;
    }
    return file;
}

bool LinuxPlatform::seek(FileHandle file, std::uint32_t position, Error* error)
{
    if (file == kInvalidFile) {
        Error::set_errno(error, EBADF);
        return false;
    }
    file_of(file)->position = position;
    return true;
}

bool LinuxPlatform::read(FileHandle handle, void* buffer, std::uint32_t count, std::uint32_t* done, Error* error)
{
    *done = 0;
    if (handle == kInvalidFile) {
        Error::set_errno(error, EBADF);
        return false;
    }
    OpenFile* file = file_of(handle);
    // O_DIRECT reads into block-aligned memory only; read through an aligned
    // copy when the caller's buffer is not. Whole sectors at sector positions
    // stay the caller's demand, as the kernel makes it.
    std::optional<AlignedBuffer> aligned;
    void* target = buffer;
    if (file->direct && !is_aligned_for_unbuffered(buffer)) {
        aligned.emplace(count);
        target = aligned->data();
    }
    const ssize_t got = ::pread(file->fd, target, count, file->position);
    if (got < 0) {
        Error::set_errno(error, errno);
        return false;
    }
    const auto delivered = static_cast<std::uint32_t>(got);
    if (target != buffer)
        std::memcpy(buffer, target, delivered);
    file->position += delivered;
    *done = delivered;
    return true;
}

bool LinuxPlatform::write(FileHandle handle, const void* data, std::uint32_t count, std::uint32_t* done, Error* error)
{
    *done = 0;
    if (handle == kInvalidFile) {
        Error::set_errno(error, EBADF);
        return false;
    }
    OpenFile* file = file_of(handle);
    const ssize_t written = ::pwrite(file->fd, data, count, file->position);
    if (written < 0) {
        Error::set_errno(error, errno);
        return false;
    }
    file->position += static_cast<std::uint32_t>(written);
    *done = static_cast<std::uint32_t>(written);
    return true;
}

bool LinuxPlatform::flush(FileHandle handle, Error* error)
{
    if (handle == kInvalidFile) {
        Error::set_errno(error, EBADF);
        return false;
    }
    // close() leaves the data in the page cache, to be written back whenever
    // the kernel likes (vfat's "flush" mount option waits 100 ms at most, and
    // only when it is set), so the reader would answer a command it has not
    // seen yet. fdatasync() returns once the sectors have reached the device.
    // Measured against O_DIRECT | O_DSYNC writes through the block-level
    // simulated reader on ext4: both cost the device the same three requests
    // per command file (the sector, the inode, a cache flush) and 0.10 to
    // 0.15 ms each there. fdatasync() is kept: it works with any buffer, and
    // where a file system refuses O_DIRECT.
    if (::fdatasync(file_of(handle)->fd) != 0) {
        Error::set_errno(error, errno);
        return false;
    }
    return true;
}

bool LinuxPlatform::close(FileHandle handle, Error* error)
{
    if (handle == kInvalidFile) {
        Error::set_errno(error, EBADF);
        return false;
    }
    OpenFile* file = file_of(handle);
    const bool closed = ::close(file->fd) == 0;
    if (!closed)
        Error::set_errno(error, errno);
    delete file;
    return closed;
}

LockAttempt LinuxPlatform::try_lock_drive(const char* root, DriveLockHandle* lock, Error* error)
{
    const auto found = drive_of_root(root, error);
    if (!found)
        return LockAttempt::Failed;
    if (found->problem.is_set()) {
        Error::set(error, found->problem);
        return LockAttempt::Failed;
    }
    // A lock on the root folder of its own open: the kernel keys it by the
    // file system's root (also on FUSE and vfat), so every process that
    // reaches the reader, through any mount point, meets the same lock, and
    // it goes with the process if the process dies.
    std::unique_ptr<DriveRoot> held = DriveRoot::open(found->folder, found->identity, error);
    if (!held)
        return LockAttempt::Failed;
    if (::flock(held->fd(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return LockAttempt::Busy;
        Error::set_errno(error, errno);
        return LockAttempt::Failed;
    }
    *lock = reinterpret_cast<DriveLockHandle>(held.release());
    return LockAttempt::Taken;
}

void LinuxPlatform::unlock_drive(DriveLockHandle lock)
{
    // Closing the folder's descriptor lets go of the lock.
    delete reinterpret_cast<DriveRoot*>(lock);
}

bool LinuxPlatform::mapped_changed()
{
    const std::string state = mapped_state();
    std::lock_guard<std::mutex> lock(mutex_);
    // Without a scan before it, the wait begins from what is there now.
    if (!mapped_seen_)
        mapped_seen_ = state;
    return state != *mapped_seen_;
}

DriveSetWait LinuxPlatform::wait_for_drive_change(std::chrono::milliseconds timeout, Error* error)
{
    // Mapped folders are watched by what they are, mounts over them included
    // (a mount changes the folder's identity); the mount table is not theirs.
    int watch = -1;
    if (!config_.drive_map) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (mount_watch_ >= 0)
                watch = ::fcntl(mount_watch_, F_DUPFD_CLOEXEC, 0);
        }
        if (watch < 0)
            watch = ::open(config_.mountinfo.c_str(), O_RDONLY | O_CLOEXEC);
        if (watch < 0) {
            Error::set_errno(error, errno);
            return DriveSetWait::Failed;
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool changed = false;
    int ready = 0;
    int reason = 0;
    for (;;) {
        // A mapped folder that changed since the last scan counts at once;
        // one that did not keeps the wait going, however often it is looked at.
        changed = config_.drive_map && mapped_changed();
        if (changed)
            break;
        const auto left = std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(
                                                                      deadline - std::chrono::steady_clock::now()));
        const std::chrono::milliseconds slice = config_.drive_map ? std::min(left, kMappedDriveRecheck) : left;
        // The kernel marks the mount table with POLLPRI once a mount or
        // unmount has happened since it was opened; without it, the poll
        // only sleeps, and a signal still ends it.
        pollfd table{watch, POLLPRI, 0};
        ready = ::poll(watch >= 0 ? &table : nullptr, watch >= 0 ? 1 : 0, poll_milliseconds(slice));
        reason = errno;
        if (ready != 0 || slice >= left)
            break;
    }
    if (watch >= 0)
        ::close(watch);
    if (ready < 0) {
        if (reason == EINTR)
            return DriveSetWait::Interrupted;
        Error::set_errno(error, reason);
        return DriveSetWait::Failed;
    }
    if (ready == 0 && !changed)
        return DriveSetWait::TimedOut;
    // The next look at a drive scans again, also a look at one given letter,
    // which does not ask for the whole set first.
    std::lock_guard<std::mutex> lock(mutex_);
    scanned_ = false;
    return DriveSetWait::MayHaveChanged;
}

void LinuxPlatform::begin_run()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++runs_;
}

void LinuxPlatform::end_run()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (--runs_ == 0)
        held_roots_.clear();
}

Platform& native()
{
    static LinuxPlatform backend(LinuxPlatformConfig::from_environment());
    return backend;
}

}  // namespace orvik::platform
