// The Linux backend's drives: the mounted file systems of removable block
// devices, or the folders ORVIK_DRIVES maps, their labels, and what tells how
// each is reached. The backend's file I/O, lock and wait are in
// linux_platform.cpp.
#include "platform/linux_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
// The files whose coming, going or change can change what a search finds in
// a mapped folder.
constexpr const char* kReaderFiles[] = {"O-DRIVER.DMP", kLabelFile};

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

}  // namespace orvik::platform
