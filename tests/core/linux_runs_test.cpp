// What a run holds on a Linux drive: the root folder while runs are open, the
// lock that keeps other processes off the reader, and the wait for drives.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "device/device_context.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "platform/linux_platform.h"
#include "platform/run_scope.h"
#include "platform/scoped_backend.h"
#include "tests/core/temp_tree.h"
#include "tests/support/reader_held_by_child.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How many descriptors of this process are open on folder.
int descriptors_on(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code failure;
        if (fs::read_symlink(entry.path(), failure) == folder)
            ++count;
    }
    return count;
}

class LinuxRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.write("reader/DUMP.ROM", std::string(1024, 'R'));
        platform::LinuxPlatformConfig config;
        config.drive_map = "E=" + reader().string();
        os = std::make_unique<platform::LinuxPlatform>(config);
        installed.emplace(*os);
        device::device_context() = device::DeviceContext{};
        device::device_context().device_letter = 'E';
        std::memcpy(device::device_context().device_root, "E:", 3);
    }
    void TearDown() override
    {
        installed.reset();
        os.reset();
    }

    fs::path reader() const { return tree.root() / "reader"; }

    bool read_window()
    {
        alignas(4096) unsigned char block[1024];
        return device::read_cartridge_window(block, 1024, 0) == 1024;
    }

    TempTree tree;
    std::unique_ptr<platform::LinuxPlatform> os;
    std::optional<platform::ScopedBackend> installed;
};

TEST_F(LinuxRunsTest, TheRootIsHeldOnlyWhileARunIsOpen)
{
    ASSERT_TRUE(read_window());
    EXPECT_EQ(descriptors_on(reader()), 0) << "without a run every call opens the root for itself";
    {
        const platform::RunScope detect;
        ASSERT_TRUE(read_window());
        EXPECT_EQ(descriptors_on(reader()), 1);
        {
            // A cartridge report while a detection run goes on.
            const platform::RunScope report;
            ASSERT_TRUE(read_window());
            EXPECT_EQ(descriptors_on(reader()), 1) << "one root for all runs";
        }
        EXPECT_EQ(descriptors_on(reader()), 1) << "the first run is still open";
    }
    EXPECT_EQ(descriptors_on(reader()), 0) << "let go, so the drive can be ejected";
}

TEST_F(LinuxRunsTest, AHeldRootNoticesThatTheFolderIsAnotherOne)
{
    const platform::RunScope run;
    ASSERT_TRUE(read_window());
    // The folder is replaced while the run holds the old one.
    fs::rename(reader(), tree.root() / "gone");
    tree.write("reader/DUMP.ROM", std::string(1024, 'X'));
    platform::Error error;
    alignas(4096) unsigned char block[1024];
    EXPECT_EQ(device::read_cartridge_window(block, 1024, 0, &error), 0u);
    EXPECT_EQ(error.text(), std::string("DUMP.ROM: ") + std::strerror(ENODEV));
}

// The lock is taken by another process: a child that holds it until told.
TEST_F(LinuxRunsTest, ASecondProcessFindsTheReaderBusy)
{
    ReaderHeldByChild other;
    ASSERT_TRUE(other.held());

    platform::Error error;
    EXPECT_EQ(device::lock_reader(device::DriveSide::Letter, 0ms, &error).state(), device::ReaderLock::State::Busy);
    EXPECT_EQ(error.text(), "drive E: in use by another run");
    EXPECT_EQ(device::lock_reader(device::DriveSide::Letter, 200ms).state(), device::ReaderLock::State::Busy);

    EXPECT_TRUE(other.release());
    EXPECT_TRUE(device::lock_reader(device::DriveSide::Letter, 10s).held()) << "free once the other process let go";
}

TEST_F(LinuxRunsTest, AMappedFolderIsLookedAtAgainAFewTimesASecond)
{
    platform::LinuxPlatformConfig config;
    config.drive_map = "F=" + (tree.root() / "later").string();
    platform::LinuxPlatform later(config);
    testing::internal::CaptureStderr();
    EXPECT_EQ(later.drive_type("F:"), platform::DriveType::NoRootDir);
    testing::internal::GetCapturedStderr();
    fs::create_directory(tree.root() / "later");

    const auto start = Clock::now();
    EXPECT_EQ(later.wait_for_drive_change(30s), platform::DriveSetWait::MayHaveChanged);
    EXPECT_LT(Clock::now() - start, 10s) << "a few times a second, and a loaded machine's delays";
    EXPECT_EQ(later.drive_type("F:"), platform::DriveType::Removable) << "the folder that came is seen";
    EXPECT_EQ(later.wait_for_drive_change(0ms), platform::DriveSetWait::TimedOut);
}

// A mapped folder that stays as it is does not end the wait, however often
// it is looked at: a front end that looks again after every change (the
// manager) is then left to its own checks, such as whether the reader is busy.
// What a search would find differently ends it.
TEST_F(LinuxRunsTest, OnlyAMappedFolderThatChangedEndsTheWait)
{
    tree.write("reader/.windows-label", "NGPREADER\n");
    const std::function<void()> changes[] = {
        [this] { tree.write("reader/O-DRIVER.DMP", std::string(0x8400, 'I')); },
        [this] { tree.write("reader/.windows-label", "OTHER READER\n"); },
        [this] { fs::remove_all(reader()); },
    };
    for (const auto& change : changes) {
        os->logical_drives();
        EXPECT_EQ(os->wait_for_drive_change(800ms), platform::DriveSetWait::TimedOut)
            << "three looks at the folder, none of which saw a change";
        change();
        EXPECT_EQ(os->wait_for_drive_change(30s), platform::DriveSetWait::MayHaveChanged);
        EXPECT_EQ(os->wait_for_drive_change(30s), platform::DriveSetWait::MayHaveChanged)
            << "until a scan has seen the change";
    }
}

void on_signal(int) {}

TEST(LinuxDriveWait, ASignalEndsTheWaitAtOnce)
{
    // Without SA_RESTART, as a Ctrl-C handler is installed.
    struct sigaction action {};
    action.sa_handler = on_signal;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);

    // A mount table that never changes, so only the signal can end the wait.
    TempTree tree;
    tree.write("mountinfo", "");
    platform::LinuxPlatformConfig config;
    config.mountinfo = (tree.root() / "mountinfo").string();
    platform::LinuxPlatform os(config);
    std::promise<pthread_t> waiter;
    auto waited = std::async(std::launch::async, [&] {
        waiter.set_value(::pthread_self());
        const auto start = Clock::now();
        const platform::DriveSetWait result = os.wait_for_drive_change(30s);
        return std::make_pair(result, Clock::now() - start);
    });
    const pthread_t thread = waiter.get_future().get();
    // Again and again: a signal that comes before the wait has begun is lost,
    // and on a loaded machine the thread may take a while to get there.
    while (waited.wait_for(100ms) != std::future_status::ready)
        ::pthread_kill(thread, SIGUSR1);
    const auto [result, took] = waited.get();
    EXPECT_EQ(result, platform::DriveSetWait::Interrupted);
    EXPECT_LT(took, 20s) << "long before the 30 s it would wait";
    ::sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
}  // namespace orvik::test
