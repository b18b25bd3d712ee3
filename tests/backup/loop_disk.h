// A small ext4 file system on a loop device, mounted on a temporary folder for
// the length of a test, and taken down again whatever the test did.
#pragma once

#include <string>

namespace orvik::test {

class LoopDisk {
public:
    explicit LoopDisk(int mebibytes);
    ~LoopDisk();
    LoopDisk(const LoopDisk&) = delete;
    LoopDisk& operator=(const LoopDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Why the disk could not be made, for the test to skip with.
    const std::string& why() const { return why_; }
    const std::string& folder() const { return mount_point_; }
    // Unmounts and mounts again, so what is read next comes from the disk.
    bool remount();

private:
    bool mount();

    std::string work_;
    std::string image_;
    std::string device_;
    std::string mount_point_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace orvik::test
