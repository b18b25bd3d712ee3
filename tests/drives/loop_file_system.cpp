/*
 * Builds an ext4 image in a fresh temporary folder, attaches it to a free loop device and mounts
 * it, so that tests can unmount a real block-device file system. The constructor stops at the
 * first step that fails, leaving mounted_ false and the reason in why_. mount_image serves both
 * the constructor and remount, and takes a new loop device each time. The destructor detaches
 * whatever is still mounted before it deletes the folder.
 */
#include "tests/drives/loop_file_system.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace orvik::test {

namespace fs = std::filesystem;

namespace {

// A free loop device bound to image: its open descriptor, or -1 with why set.
// The kernel frees the device once nothing holds it any more, so the
// descriptor must stay open until the file system is mounted on it.
int attach_loop(const std::string& image, std::string* device, std::string& why)
{
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int number = control >= 0 ? ::ioctl(control, LOOP_CTL_GET_FREE) : -1;
    if (control >= 0)
        ::close(control);
    if (number < 0) {
        why = std::string("no free loop device: ") + std::strerror(errno);
        return -1;
    }
    *device = "/dev/loop" + std::to_string(number);
    const int loop = ::open(device->c_str(), O_RDWR | O_CLOEXEC);
    const int backing = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
    loop_config config{};
    config.fd = static_cast<__u32>(backing);
    config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
    // The descriptors are tested before the ioctl, so a failed open, stored above as -1, is not
    // handed to the kernel.
    const bool bound = loop >= 0 && backing >= 0 && ::ioctl(loop, LOOP_CONFIGURE, &config) == 0;
    if (!bound)
        why = *device + ": " + std::strerror(errno);
    // Once bound, the loop device holds its own reference to the image, so this descriptor is no
    // longer needed.
    if (backing >= 0)
        ::close(backing);
    if (!bound && loop >= 0)
        ::close(loop);
    return bound ? loop : -1;
}

}  // namespace

LoopFileSystem::LoopFileSystem(int mebibytes)
{
    std::string pattern = (fs::temp_directory_path() / "orvik-loop-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    mount_point_ = folder_ + "/mnt";
    fs::create_directory(mount_point_);
    if (::geteuid() != 0) {
        why_ = "mounting a loop device needs root";
        return;
    }
    image_ = folder_ + "/ext4.img";
    const int file = ::open(image_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Widening to off_t comes before the shift: 16 gives 16777216 bytes, while 2048 would already
    // overflow an int.
    const bool sized = file >= 0 && ::ftruncate(file, off_t{mebibytes} << 20) == 0;
    if (file >= 0)
        ::close(file);
    const std::string make = "mkfs.ext4 -q -F '" + image_ + "' >/dev/null 2>&1";
    if (!sized || std::system(make.c_str()) != 0) {
        why_ = "no ext4 image could be made (mkfs.ext4, from e2fsprogs, is needed)";
        return;
    }
    mounted_ = mount_image();
}

bool LoopFileSystem::mount_image()
{
    std::string device;
    const int loop = attach_loop(image_, &device, why_);
    if (loop < 0)
        return false;
    const bool mounted = ::mount(device.c_str(), mount_point_.c_str(), "ext4", 0, nullptr) == 0;
    // The reason is taken before the loop descriptor is closed, as close may change errno.
    if (!mounted)
        why_ = "mount " + device + ": " + std::strerror(errno);
    ::close(loop);
    return mounted;
}

bool LoopFileSystem::remount()
{
    // The loop device goes with the unmount; the image gets a new one.
    mounted_ = unmount(false) == 0 && mount_image();
    return mounted_;
}

int LoopFileSystem::unmount(bool lazily)
{
    // A plain unmount fails with EBUSY while something is open on it. mounted_ then stays true, so
    // the destructor still detaches it.
    if (::umount2(mount_point_.c_str(), lazily ? MNT_DETACH : 0) != 0)
        return errno;
    mounted_ = false;
    return 0;
}

// Returns an empty string when the bind mount fails.
std::string LoopFileSystem::bind_elsewhere()
{
    bound_ = folder_ + "/bound";
    fs::create_directory(bound_);
    if (::mount(mount_point_.c_str(), bound_.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return {};
    return bound_;
}

LoopFileSystem::~LoopFileSystem()
{
    // Both mounts must go before the folder is deleted, or the removal would descend into the
    // mounted file system.
    if (!bound_.empty())
        ::umount2(bound_.c_str(), MNT_DETACH);
    if (mounted_)
        ::umount2(mount_point_.c_str(), MNT_DETACH);
    // The overload taking an error_code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

}  // namespace orvik::test
