/*
 * Builds an ext4 image in a temporary folder, attaches it to a loop device and mounts it, running
 * the shell tools through one helper that captures what they print. The constructor stops at the
 * first of these steps to fail and leaves the reason in why_, so a test checks mounted() before it
 * uses the folder. The destructor goes by mounted_, device_ and work_ to undo the steps that were
 * reached, in reverse order: unmount, detach, delete.
 */
#include "tests/backup/loop_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace orvik::test {

namespace fs = std::filesystem;

namespace {

// Runs a shell command; its first line of output, or nothing when it fails.
bool run(const std::string& command, std::string* output = nullptr)
{
    // Standard error is folded into the output, so a failed command's own message is what ends up
    // in why_.
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return false;
    std::array<char, 512> line{};
    std::string text;
    while (std::fgets(line.data(), line.size(), pipe))
        text += line.data();
    const bool ok = ::pclose(pipe) == 0;
    if (output)
        *output = text.substr(0, text.find('\n'));
    return ok;
}

}  // namespace

LoopDisk::LoopDisk(int mebibytes)
{
    if (::geteuid() != 0) {
        why_ = "a loop device needs root";
        return;
    }
    if (::access("/dev/loop-control", R_OK | W_OK) != 0) {
        why_ = std::string("/dev/loop-control: ") + std::strerror(errno);
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "orvik-loop-XXXXXX").string();
    work_ = ::mkdtemp(pattern.data());
    image_ = work_ + "/disk.img";
    mount_point_ = work_ + "/mnt";
    fs::create_directory(mount_point_);
    std::string said;
    if (!run("truncate -s " + std::to_string(mebibytes) + "M '" + image_ + "'", &said)
        || !run("mkfs.ext4 -q -F '" + image_ + "'", &said)) {
        why_ = "no ext4 file system could be made: " + said;
        return;
    }
    if (!run("losetup --find --show '" + image_ + "'", &device_)) {
        why_ = "no loop device could be attached: " + device_;
        // After a failure this holds losetup's message, which the destructor would otherwise try
        // to detach as a device.
        device_.clear();
        return;
    }
    mounted_ = mount();
}

bool LoopDisk::mount()
{
    if (::mount(device_.c_str(), mount_point_.c_str(), "ext4", 0, nullptr) != 0) {
        why_ = device_ + " could not be mounted: " + std::strerror(errno);
        return false;
    }
    return true;
}

bool LoopDisk::remount()
{
    mounted_ = ::umount(mount_point_.c_str()) == 0 && mount();
    return mounted_;
}

LoopDisk::~LoopDisk()
{
    // A file still open on the disk makes the plain unmount fail; the lazy one takes the folder
    // out of the tree at once.
    if (mounted_ && ::umount(mount_point_.c_str()) != 0)
        ::umount2(mount_point_.c_str(), MNT_DETACH);
    if (!device_.empty())
        run("losetup -d '" + device_ + "'");
    std::error_code ignored;
    if (!work_.empty())
        fs::remove_all(work_, ignored);
}

}  // namespace orvik::test
