#include "platform/linux_platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
#include "platform/mountinfo.h"

namespace orvik::platform {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

LinuxPlatformConfig LinuxPlatformConfig::from_environment()
{
    LinuxPlatformConfig config;
    if (const char* map = std::getenv("ORVIK_DRIVES"))
        config.drive_map = map;
    return config;
}

LinuxPlatform::LinuxPlatform(LinuxPlatformConfig config) : config_(std::move(config)) {}

std::vector<LinuxPlatform::Drive> LinuxPlatform::removable_mounts()
{
    struct Candidate {
        unsigned major, minor;
        std::string folder, device;
    };
    std::vector<Candidate> candidates;
    for (const MountEntry& mount : parse_mountinfo(read_text(config_.mountinfo))) {
        if (mount.root != "/" || mount.major == 0)
            continue;
        const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return c.major == mount.major && c.minor == mount.minor;
        });
        if (seen)
            continue;
        std::error_code error;
        const fs::path node = fs::canonical(
            config_.sysfs + "/dev/block/" + std::to_string(mount.major) + ":" + std::to_string(mount.minor), error);
        if (error)
            continue;
        // A partition's removable flag belongs to the whole disk above it.
        const fs::path disk = fs::exists(node / "partition", error) ? node.parent_path() : node;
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
        drives.push_back({letter++, candidate.folder, candidate.device});
    }
    return drives;
}

std::vector<LinuxPlatform::Drive> LinuxPlatform::scan_drives()
{
    if (!config_.drive_map)
        return removable_mounts();

    const DriveMap map = parse_drive_map(*config_.drive_map);
    for (const std::string& entry : map.malformed) {
        if (reported_.insert(entry).second)
            std::fprintf(stderr, "ORVIK_DRIVES: skipping malformed entry \"%s\" (expected LETTER=FOLDER)\n",
                         entry.c_str());
    }
    std::vector<Drive> drives;
    for (const MappedDrive& mapped : map.drives)
        drives.push_back({mapped.letter, mapped.folder, {}});
    return drives;
}

std::optional<LinuxPlatform::Drive> LinuxPlatform::drive(char letter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!scanned_) {
        drives_ = scan_drives();
        scanned_ = true;
    }
    for (const Drive& drive : drives_) {
        if (drive.letter == letter)
            return drive;
    }
    return std::nullopt;
}

std::uint32_t LinuxPlatform::logical_drives()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Every scan looks again, so drives attached or removed since are seen.
    drives_ = scan_drives();
    scanned_ = true;
    std::uint32_t mask = 0;
    for (const Drive& drive : drives_)
        mask |= 1u << (drive.letter - 'A');
    return mask;
}

DriveType LinuxPlatform::drive_type(const char* root)
{
    const auto letter = root_letter(root);
    return letter && drive(*letter) ? DriveType::Removable : DriveType::NoRootDir;
}

std::string LinuxPlatform::label_of(const Drive& drive) const
{
    if (drive.device.empty()) {
        // The convention Wine uses for a folder that stands for a drive.
        std::ifstream file(drive.folder + "/.windows-label", std::ios::binary);
        std::string line;
        if (file && std::getline(file, line))
            return first_line(line);
        fs::path folder = fs::path(drive.folder).lexically_normal();
        if (folder.filename().empty())
            folder = folder.parent_path();
        return folder.filename().string();
    }
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(config_.by_label, error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.filename().string() == drive.device)
            return decode_udev_name(entry.path().filename().string());
    }
    return {};
}

bool LinuxPlatform::volume_label(const char* root, char* label, std::uint32_t size)
{
    const auto letter = root_letter(root);
    const auto found = letter ? drive(*letter) : std::nullopt;
    if (!found || !label || size == 0)
        return false;
    const std::string text = label_of(*found);
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(label, text.data(), length);
    label[length] = '\0';
    return true;
}

std::optional<std::string> LinuxPlatform::resolve(const char* path)
{
    const auto split = split_drive_path(path);
    if (!split)
        return std::nullopt;
    const auto found = drive(split->letter);
    if (!found)
        return std::nullopt;
    return found->folder + "/" + split->relative;
}

FileHandle LinuxPlatform::open_unbuffered_read(const char* path)
{
    const auto resolved = resolve(path);
    if (!resolved)
        return kInvalidFile;
    bool direct = true;
    int fd = ::open(resolved->c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0 && errno == EINVAL) {
        // The file system refuses O_DIRECT (tmpfs, FUSE without direct I/O).
        // Such a file system has no cache of its own over a device: tmpfs keeps
        // the data only in memory, and FUSE drops its cached pages at every
        // open. Each read here opens the file anew, so an ordinary read still
        // sees what the reader serves now.
        direct = false;
        fd = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
        return kInvalidFile;
    return reinterpret_cast<FileHandle>(new OpenFile{fd, 0, direct});
}

FileHandle LinuxPlatform::create_for_replace(const char* path)
{
    const auto resolved = resolve(path);
    if (!resolved)
        return kInvalidFile;
    const int fd = ::open(resolved->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return kInvalidFile;
    return reinterpret_cast<FileHandle>(new OpenFile{fd, 0, false});
}

void LinuxPlatform::seek(FileHandle file, std::uint32_t position)
{
    if (file != kInvalidFile)
        file_of(file)->position = position;
}

bool LinuxPlatform::read(FileHandle handle, void* buffer, std::uint32_t count, std::uint32_t* done)
{
    *done = 0;
    if (handle == kInvalidFile)
        return false;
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
    if (got < 0)
        return false;
    const auto delivered = static_cast<std::uint32_t>(got);
    if (target != buffer)
        std::memcpy(buffer, target, delivered);
    file->position += delivered;
    *done = delivered;
    return true;
}

bool LinuxPlatform::write(FileHandle handle, const void* data, std::uint32_t count, std::uint32_t* done)
{
    *done = 0;
    if (handle == kInvalidFile)
        return false;
    OpenFile* file = file_of(handle);
    const ssize_t written = ::pwrite(file->fd, data, count, file->position);
    if (written < 0)
        return false;
    file->position += static_cast<std::uint32_t>(written);
    *done = static_cast<std::uint32_t>(written);
    return true;
}

bool LinuxPlatform::flush(FileHandle handle)
{
    if (handle == kInvalidFile)
        return false;
    // close() leaves the data in the page cache, to be written back whenever
    // the kernel likes (vfat's "flush" mount option waits 100 ms at most, and
    // only when it is set), so the reader would answer a command it has not
    // seen yet. fdatasync() returns once the sectors have reached the device.
    // Measured against O_DIRECT | O_DSYNC writes through the block-level
    // simulated reader on ext4: both cost the device the same three requests
    // per command file (the sector, the inode, a cache flush) and 0.10 to
    // 0.15 ms each there. fdatasync() is kept: it works with any buffer, and
    // where a file system refuses O_DIRECT.
    return ::fdatasync(file_of(handle)->fd) == 0;
}

void LinuxPlatform::close(FileHandle handle)
{
    if (handle == kInvalidFile)
        return;
    OpenFile* file = file_of(handle);
    ::close(file->fd);
    delete file;
}

Platform& native()
{
    static LinuxPlatform backend(LinuxPlatformConfig::from_environment());
    return backend;
}

}  // namespace orvik::platform
