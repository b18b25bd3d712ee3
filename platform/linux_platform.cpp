#include "platform/linux_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform/aligned_buffer.h"
#include "platform/drive_map.h"
#include "platform/drive_path.h"
#include "platform/linux_drive_facts.h"
#include "platform/mountinfo.h"
#include "platform/printable_text.h"

namespace orvik::platform {

namespace fs = std::filesystem;

namespace {

// The label is a name of a few characters; reading more only invites a file
// that never ends.
constexpr std::size_t kLabelLimit = 256;
constexpr const char* kLabelFile = ".windows-label";
// A mapped folder can become a reader without any mount (a folder filled by
// hand), so a wait looks at the mapped folders this often.
constexpr std::chrono::milliseconds kMappedDriveRecheck{250};
// The files whose coming, going or change can change what a search finds in
// a mapped folder.
constexpr const char* kReaderFiles[] = {"O-DRIVER.DMP", kLabelFile};

struct OpenFile {
    int fd;
    std::uint32_t position;
    bool direct;
};

OpenFile* file_of(FileHandle handle)
{
    return reinterpret_cast<OpenFile*>(handle);
}

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string read_all(int fd)
{
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

std::string first_line(const std::string& text)
{
    const std::string line = text.substr(0, text.find('\n'));
    return line.substr(0, line.find('\r'));
}

// udev names by-label links with \xHH escapes for blanks and other bytes.
std::string decode_udev_name(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned value = 0;
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x'
            && std::sscanf(name.substr(i + 2, 2).c_str(), "%2x", &value) == 1) {
            out += static_cast<char>(value);
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

// What stat() says of path, or why it cannot: identity, size and times, so
// that a folder or file that comes, goes, is replaced or written differs.
std::string stat_text(const std::string& path)
{
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0)
        return "error " + std::to_string(errno) + ";";
    std::ostringstream text;
    text << found.st_dev << ' ' << found.st_ino << ' ' << found.st_mode << ' ' << found.st_size << ' '
         << found.st_mtim.tv_sec << '.' << found.st_mtim.tv_nsec << ' ' << found.st_ctim.tv_sec << '.'
         << found.st_ctim.tv_nsec << ';';
    return text.str();
}

int poll_milliseconds(std::chrono::milliseconds timeout)
{
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
}

}  // namespace

LinuxPlatformConfig LinuxPlatformConfig::from_environment()
{
    LinuxPlatformConfig config;
    if (const char* map = std::getenv("ORVIK_DRIVES"))
        config.drive_map = map;
    return config;
}

LinuxPlatform::LinuxPlatform(LinuxPlatformConfig config) : config_(std::move(config)) {}

LinuxPlatform::~LinuxPlatform()
{
    if (mount_watch_ >= 0)
        ::close(mount_watch_);
}

std::vector<LinuxPlatform::Drive> LinuxPlatform::removable_mounts(Error* error)
{
    // Kept open after reading: poll() on it then tells of any change since.
    const int table = ::open(config_.mountinfo.c_str(), O_RDONLY | O_CLOEXEC);
    if (table < 0)
        Error::set_errno(error, errno);
    const std::string text = table >= 0 ? read_all(table) : std::string();
    if (mount_watch_ >= 0)
        ::close(mount_watch_);
    mount_watch_ = table;

    struct Candidate {
        unsigned major, minor;
        std::string folder, device;
    };
    std::vector<Candidate> candidates;
    for (const MountEntry& mount : parse_mountinfo(text)) {
        if (mount.root != "/" || mount.major == 0)
            continue;
        const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return c.major == mount.major && c.minor == mount.minor;
        });
        if (seen)
            continue;
        std::error_code failure;
        const fs::path node = fs::canonical(
            config_.sysfs + "/dev/block/" + std::to_string(mount.major) + ":" + std::to_string(mount.minor), failure);
        if (failure)
            continue;
        // A partition's removable flag belongs to the whole disk above it.
        const fs::path disk = fs::exists(node / "partition", failure) ? node.parent_path() : node;
        if (first_line(read_text((disk / "removable").string())) != "1")
            continue;
        candidates.push_back({mount.major, mount.minor, mount.mount_point, node.filename().string()});
    }
    // Device numbers give letters that stay put while the same devices are attached.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.major, a.minor) < std::tie(b.major, b.minor);
    });

    std::vector<Drive> drives;
    char letter = 'D';
    for (const Candidate& candidate : candidates) {
        if (letter > 'Z')
            break;
        // Whatever is found at the mount point later must be this file system.
        const FolderIdentity identity{makedev(candidate.major, candidate.minor), 0};
        drives.push_back({letter++, candidate.folder, candidate.device, identity, {}});
    }
    return drives;
}

void LinuxPlatform::report_once(const std::string& message)
{
    if (reported_.insert(message).second)
        std::fprintf(stderr, "%s\n", printable_text(message).c_str());
}

std::string LinuxPlatform::mapped_state() const
{
    std::string state;
    for (const MappedDrive& mapped : parse_drive_map(*config_.drive_map).drives) {
        state += mapped.letter + stat_text(mapped.folder);
        for (const char* name : kReaderFiles)
            state += stat_text(mapped.folder + "/" + name);
    }
    return state;
}

std::vector<LinuxPlatform::Drive> LinuxPlatform::mapped_drives()
{
    // Before the folders are looked at: a change while they are is seen by the next wait.
    mapped_seen_ = mapped_state();
    const DriveMap map = parse_drive_map(*config_.drive_map);
    for (const DriveMapProblem& problem : map.problems)
        report_once(describe(problem));
    if (map.drives.empty())
        report_once("ORVIK_DRIVES maps no drive, so no drive is shown; unset it to use the removable drives");

    std::vector<Drive> drives;
    for (const MappedDrive& mapped : map.drives) {
        Drive drive{mapped.letter, mapped.folder, {}, {}, {}};
        // Made absolute once, so "E=." names the folder the program started
        // in, by its own name, wherever the program goes next.
        std::error_code failure;
        fs::path folder = fs::absolute(mapped.folder, failure).lexically_normal();
        if (folder.has_relative_path() && folder.filename().empty())
            folder = folder.parent_path();
        Error problem;
        mode_t mode = 0;
        if (failure)
            problem = Error::from_errno(failure.value());
        else if (identify(AT_FDCWD, folder.string(), &drive.identity, &mode, &problem) && !S_ISDIR(mode))
            problem = Error::from_errno(ENOTDIR);
        if (problem.is_set()) {
            problem.add_prefix("folder \"" + mapped.folder + "\"");
            report_once("ORVIK_DRIVES: drive " + std::string(1, mapped.letter) + ": " + problem.text());
            problem.add_prefix("ORVIK_DRIVES");
            drive.problem = problem;
        } else {
            drive.folder = folder.string();
        }
        drives.push_back(drive);
    }
    return drives;
}

std::vector<LinuxPlatform::Drive> LinuxPlatform::scan_drives(Error* error)
{
    return config_.drive_map ? mapped_drives() : removable_mounts(error);
}

std::optional<LinuxPlatform::Drive> LinuxPlatform::drive(char letter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!scanned_) {
        drives_ = scan_drives(nullptr);
        scanned_ = true;
    }
    for (const Drive& drive : drives_) {
        if (drive.letter == letter)
            return drive;
    }
    return std::nullopt;
}

std::optional<LinuxPlatform::Drive> LinuxPlatform::drive_of_root(const char* root, Error* error)
{
    const auto letter = root_letter(root);
    auto found = letter ? drive(*letter) : std::nullopt;
    if (!found)
        Error::set_errno(error, ENODEV);
    return found;
}

std::uint32_t LinuxPlatform::logical_drives(Error* error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Every scan looks again, so drives attached or removed since are seen.
    drives_ = scan_drives(error);
    scanned_ = true;
    std::uint32_t mask = 0;
    for (const Drive& drive : drives_)
        mask |= 1u << (drive.letter - 'A');
    return mask;
}

DriveType LinuxPlatform::drive_type(const char* root, Error* error)
{
    const auto letter = root_letter(root);
    const auto found = letter ? drive(*letter) : std::nullopt;
    if (!found)
        return DriveType::NoRootDir;
    if (found->problem.is_set()) {
        Error::set(error, found->problem);
        return DriveType::NoRootDir;
    }
    return DriveType::Removable;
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

bool LinuxPlatform::label_of(const Drive& drive, std::string* label, Error* error)
{
    if (drive.device.empty()) {
        const auto root = root_of(drive, error);
        if (!root)
            return false;
        // The convention Wine uses for a folder that stands for a drive.
        Error missing;
        if (read_first_line(*root, kLabelFile, kLabelLimit, label, &missing))
            return true;
        if (missing.kind() != Error::Kind::Errno || missing.code() != ENOENT) {
            missing.add_prefix(kLabelFile);
            Error::set(error, missing);
            return false;
        }
        *label = fs::path(drive.folder).filename().string();
        return true;
    }
    // Stepped with an error code: a folder that fails half-way must not
    // throw, on whatever thread the search runs.
    std::error_code failure;
    for (fs::directory_iterator entry(config_.by_label, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        std::error_code unreadable;
        const fs::path target = fs::read_symlink(entry->path(), unreadable);
        if (!unreadable && target.filename().string() == drive.device) {
            *label = decode_udev_name(entry->path().filename().string());
            return true;
        }
    }
    label->clear();
    return true;
}

bool LinuxPlatform::volume_label(const char* root, char* label, std::uint32_t size, Error* error)
{
    const auto found = drive_of_root(root, error);
    if (!found || !label || size == 0)
        return false;
    std::string text;
    if (!label_of(*found, &text, error))
        return false;
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(label, text.data(), length);
    label[length] = '\0';
    return true;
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

DriveFacts LinuxPlatform::drive_facts(const char* root, Error* error)
{
    const auto found = drive_of_root(root, error);
    if (!found)
        return {};
    struct ::stat status {};
    std::error_code failure;
    const std::string folder = fs::weakly_canonical(found->folder, failure).string();
    if (failure || ::stat(folder.c_str(), &status) != 0) {
        Error::set_errno(error, failure ? failure.value() : errno);
        DriveFacts facts;
        facts.folder = found->folder;
        return facts;
    }
    return linux_drive_facts(folder, status.st_dev, read_text(config_.mountinfo), config_.sysfs);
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
