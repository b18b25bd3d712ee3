// An ext4 file system in an image file, mounted through a loop device on a
// fresh folder for the length of a test: a kernel file system on a block
// device, where unmounting and ejecting behave as they do for a USB drive.
#pragma once

#include <string>

namespace orvik::test {

class LoopFileSystem {
public:
    // Check mounted() afterwards; why() says what was missing when it did not.
    explicit LoopFileSystem(int mebibytes = 16);
    ~LoopFileSystem();
    LoopFileSystem(const LoopFileSystem&) = delete;
    LoopFileSystem& operator=(const LoopFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::string& mount_point() const { return mount_point_; }

    // umount(2), or a lazy MNT_DETACH one; 0, or the errno (EBUSY while a
    // handle is open on it).
    int unmount(bool lazily);
    // Unmounts and mounts again, so what is read next comes from the disk.
    bool remount();
    // The same file system mounted a second time, on a folder of its own.
    std::string bind_elsewhere();

private:
    bool mount_image();

    std::string folder_;
    std::string image_;
    std::string mount_point_;
    std::string bound_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace orvik::test
