// The Linux backend against drives that are real mounts: the simulated reader
// mounted with FUSE, and ext4 on a loop device, where unmounting behaves as
// for a USB drive. A reader unmounted in the middle of a run, a drive the
// system wants to eject, two processes on one reader, and a wait that a
// mount ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "platform/linux_platform.h"
#include "platform/run_scope.h"
#include "platform/scoped_backend.h"
#include "tests/drives/loop_file_system.h"
#include "tests/e2e/mounted_reader.h"
#include "tests/support/reader_held_by_child.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A mounted drive of either kind, with the reader's files on it.
class MountedDrive {
public:
    virtual ~MountedDrive() = default;
    virtual bool mounted() const = 0;
    virtual std::string why() const = 0;
    virtual std::string folder() const = 0;
    // Detaches the file system at once, as `umount -l` or `fusermount3 -uz`
    // does while the reader is still in use.
    virtual void unmount_lazily() = 0;
};

class FuseDrive : public MountedDrive {
public:
    FuseDrive() : reader_({}) {}
    bool mounted() const override { return reader_.mounted(); }
    std::string why() const override { return reader_.why(); }
    std::string folder() const override { return reader_.mount_point(); }
    void unmount_lazily() override
    {
        const std::string unmount = "fusermount3 -u -z '" + folder() + "'";
        ASSERT_EQ(std::system(unmount.c_str()), 0);
    }

private:
    MountedReader reader_;
};

class Ext4Drive : public MountedDrive {
public:
    Ext4Drive()
    {
        if (!loop_.mounted())
            return;
        std::string driver(0x8000 + 1024, '\0');
        driver.replace(0x8000, 11, "NGP on ext4");
        std::ofstream(loop_.mount_point() + "/O-DRIVER.DMP", std::ios::binary) << driver;
        std::ofstream(loop_.mount_point() + "/DUMP.ROM", std::ios::binary) << std::string(1024, 'R');
    }
    bool mounted() const override { return loop_.mounted(); }
    std::string why() const override { return loop_.why(); }
    std::string folder() const override { return loop_.mount_point(); }
    void unmount_lazily() override { ASSERT_EQ(loop_.unmount(true), 0); }
    LoopFileSystem& loop() { return loop_; }

private:
    LoopFileSystem loop_;
};

enum class Kind { Fuse, Ext4 };

std::unique_ptr<MountedDrive> mount(Kind kind)
{
    if (kind == Kind::Fuse)
        return std::make_unique<FuseDrive>();
    return std::make_unique<Ext4Drive>();
}

const char* name_of(Kind kind)
{
    return kind == Kind::Fuse ? "FUSE reader" : "ext4 on a loop device";
}

// The Linux backend with drive E mapped to folder, installed while it lives.
class LinuxOn {
public:
    explicit LinuxOn(const std::string& folder) : os_(config(folder)), installed_(os_)
    {
        device::device_context() = device::DeviceContext{};
    }
    platform::LinuxPlatform& os() { return os_; }

private:
    static platform::LinuxPlatformConfig config(const std::string& folder)
    {
        platform::LinuxPlatformConfig c;
        c.drive_map = "E=" + folder;
        return c;
    }
    platform::LinuxPlatform os_;
    platform::ScopedBackend installed_;
};

#define MOUNTED_OR_SKIP(drive)                                                         \
    do {                                                                               \
        if (!(drive)->mounted())                                                       \
            GTEST_SKIP() << "no " << name_of(kind) << " could be mounted: " << (drive)->why(); \
    } while (0)

class MountedDriveTest : public ::testing::TestWithParam<Kind> {};

// The reader goes while a run is under way: the next command fails, and
// nothing lands in the bare mount point on the host's own disk.
TEST_P(MountedDriveTest, AReaderUnmountedMidRunFailsTheNextCall)
{
    const Kind kind = GetParam();
    for (const bool in_a_run : {false, true}) {
        SCOPED_TRACE(in_a_run ? "inside a run" : "outside a run");
        const auto drive = mount(kind);
        MOUNTED_OR_SKIP(drive);
        LinuxOn linux(drive->folder());
        std::optional<platform::RunScope> run;
        if (in_a_run)
            run.emplace();
        ASSERT_EQ(device::open_device('E', nullptr), 1);

        drive->unmount_lazily();
        platform::Error error;
        std::array<unsigned char, 10> serial{};
        EXPECT_EQ(device::read_serial_number(serial.data(), 10, &error), 0);
        EXPECT_EQ(error.text(), std::string("CMD.CMD: ") + std::strerror(ENODEV));
        EXPECT_TRUE(fs::is_empty(drive->folder())) << "nothing was created in the bare folder";
        EXPECT_EQ(device::open_device('E', nullptr), 0);
    }
}

// Two processes on one reader: the second is told it is busy, waits, and
// gets it once the first lets go. The second reaches it through another
// mount of the same file system, as the lock is the file system's.
TEST_P(MountedDriveTest, TwoProcessesTakeTurnsOnOneReader)
{
    const Kind kind = GetParam();
    const auto drive = mount(kind);
    MOUNTED_OR_SKIP(drive);
    std::string second_path = drive->folder();
    if (kind == Kind::Ext4)
        second_path = static_cast<Ext4Drive&>(*drive).loop().bind_elsewhere();
    ASSERT_FALSE(second_path.empty());

    std::unique_ptr<LinuxOn> child_backend;  // set in the child only, for its life
    ReaderHeldByChild other([&] {
        child_backend = std::make_unique<LinuxOn>(drive->folder());
        device::device_context().device_letter = 'E';
    });
    ASSERT_TRUE(other.held());

    LinuxOn linux(second_path);
    device::device_context().device_letter = 'E';
    platform::Error error;
    EXPECT_EQ(device::lock_reader(device::DriveSide::Letter, 0ms, &error).state(), device::ReaderLock::State::Busy);
    EXPECT_EQ(error.text(), "drive E: in use by another run");
    const auto start = Clock::now();
    EXPECT_EQ(device::lock_reader(device::DriveSide::Letter, 300ms).state(), device::ReaderLock::State::Busy);
    EXPECT_GE(Clock::now() - start, 300ms);

    EXPECT_TRUE(other.release());
    EXPECT_TRUE(device::lock_reader(device::DriveSide::Letter, 10s).held());
}

INSTANTIATE_TEST_SUITE_P(Drives, MountedDriveTest, ::testing::Values(Kind::Fuse, Kind::Ext4),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param == Kind::Fuse ? "Fuse" : "Ext4");
                         });

// The desktop's eject unmounts the drive, which fails while anything holds
// it open: a run holds the root, and only while it runs.
TEST(EjectTest, ADriveCanBeEjectedOnceNoRunHoldsIt)
{
    const Kind kind = Kind::Ext4;
    Ext4Drive drive;
    MOUNTED_OR_SKIP(&drive);
    LinuxOn linux(drive.folder());
    std::memcpy(device::device_context().device_root, "E:", 3);
    alignas(4096) unsigned char block[1024];
    {
        const platform::RunScope run;
        ASSERT_EQ(device::read_cartridge_window(block, 1024, 0), 1024u);
        EXPECT_EQ(drive.loop().unmount(false), EBUSY) << "held by the run";
    }
    EXPECT_EQ(drive.loop().unmount(false), 0) << "let go once the run ended";
}

// A thread waits for the drives to change; a reader mounted meanwhile ends
// the wait long before its time.
TEST(DriveWaitTest, MountingAReaderEndsTheWait)
{
    const Kind kind = Kind::Fuse;
    std::string why;
    if (!MountedReader::fuse_usable(why))
        GTEST_SKIP() << "no " << name_of(kind) << " could be mounted: " << why;
    platform::LinuxPlatform os(platform::LinuxPlatformConfig{});
    os.logical_drives();
    auto waited = std::async(std::launch::async, [&os] {
        const auto start = Clock::now();
        const platform::DriveSetWait result = os.wait_for_drive_change(60s);
        return std::make_pair(result, Clock::now() - start);
    });
    std::this_thread::sleep_for(200ms);
    const auto drive = mount(kind);
    MOUNTED_OR_SKIP(drive);
    const auto [result, took] = waited.get();
    EXPECT_EQ(result, platform::DriveSetWait::MayHaveChanged);
    EXPECT_LT(took, 20s);
}

}  // namespace
}  // namespace orvik::test
