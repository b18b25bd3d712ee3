// One run at a time per reader: two simulated platforms that hold the same
// reader stand for two processes on it.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "device/reader_lock.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using device::DriveSide;
using device::lock_reader;
using device::ReaderLock;
using Clock = std::chrono::steady_clock;

// Checks how a reader's lock is taken, waited for, moved and given up, and how the wait for a
// drive change ends. SetUp puts one reader model behind E on the fixture's platform and behind F
// on other_process, so a lock taken through one is seen through the other. A lock lasts as long as
// its ReaderLock object, which makes scopes and moves part of what is tested. The selected drive
// is shared state, and lock_from_other_process leaves it at E.
class ReaderLockTest : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        reader = attach_reader('E');
        sim::SimDrive same;
        same.label = "NGPREADER";
        same.reader = reader;
        other_process.attach('F', same);
    }

    // A lock on the reader as the other process sees it, at its letter F.
    ReaderLock lock_from_other_process(std::chrono::milliseconds wait, platform::Error* error = nullptr)
    {
        // lock_reader works on the installed platform, so the other one is put in place just for
        // this call and taken out again on return.
        const platform::ScopedBackend as_other(other_process);
        select_drive('F');
        ReaderLock lock = lock_reader(DriveSide::Letter, wait, error);
        select_drive('E');
        return lock;
    }

    std::shared_ptr<sim::ReaderModel> reader;
    sim::SimulatedPlatform other_process;
};

TEST_F(ReaderLockTest, ASecondRunOnTheSameReaderFindsItBusy)
{
    select_drive('E');
    ReaderLock first = lock_reader(DriveSide::Label, 0ms);
    ASSERT_TRUE(first.held());

    // The message names F, the letter the refused caller uses, and not E, under which the lock is
    // held.
    platform::Error error;
    const ReaderLock at_once = lock_from_other_process(0ms, &error);
    EXPECT_EQ(at_once.state(), ReaderLock::State::Busy);
    EXPECT_EQ(error.text(), "drive F: in use by another run");

    const auto start = Clock::now();
    EXPECT_EQ(lock_from_other_process(200ms).state(), ReaderLock::State::Busy);
    EXPECT_GE(Clock::now() - start, 200ms) << "waited the time it was given";

    // The first lock was taken by label and this one asks by letter, so both ways must lead to the
    // same lock.
    EXPECT_EQ(lock_reader(DriveSide::Letter, 0ms).state(), ReaderLock::State::Busy)
        << "also for a second run of the same process";
}

TEST_F(ReaderLockTest, AWaitingRunTakesTheReaderOnceItIsFree)
{
    select_drive('E');
    // Held by pointer so that the other thread can give up the lock at a chosen moment by
    // destroying it.
    auto first = std::make_unique<ReaderLock>(lock_reader(DriveSide::Letter, 0ms));
    ASSERT_TRUE(first->held());
    auto release = std::async(std::launch::async, [&first] {
        std::this_thread::sleep_for(100ms);
        first.reset();
    });
    const auto start = Clock::now();
    const ReaderLock second = lock_from_other_process(10s);
    EXPECT_TRUE(second.held());
    // The lock is let go after about 100 ms. Staying below 5 s shows that the waiting run noticed
    // this and did not use up its 10 s.
    EXPECT_LT(Clock::now() - start, 5s);
    release.get();
}

TEST_F(ReaderLockTest, AStopRequestEndsTheWaitForABusyReader)
{
    select_drive('E');
    const ReaderLock first = lock_reader(DriveSide::Letter, 0ms);
    ASSERT_TRUE(first.held());
    const auto asked = Clock::now() + 150ms;
    int busy = 0;
    platform::Error error;
    const auto start = Clock::now();
    const ReaderLock second = device::claim_reader(
        DriveSide::Letter, [&busy] { ++busy; }, &error, [asked] { return Clock::now() >= asked; });
    EXPECT_EQ(second.state(), ReaderLock::State::Stopped);
    // The callback runs once for the whole wait, not for every new try.
    EXPECT_EQ(busy, 1);
    // The state tells that the wait was stopped, while the error still gives the reason for
    // waiting.
    EXPECT_EQ(error.text(), "drive E: in use by another run");
    EXPECT_LT(Clock::now() - start, 3s) << "not the whole wait of " << device::kReaderBusyWait.count() << " s";
}

TEST_F(ReaderLockTest, OtherReadersAndMovedLocksAreTheirOwn)
{
    attach_reader('G');
    select_drive('E');
    ReaderLock first = lock_reader(DriveSide::Letter, 0ms);
    select_drive('G');
    EXPECT_TRUE(lock_reader(DriveSide::Letter, 0ms).held()) << "another reader is free";

    select_drive('E');
    {
        const ReaderLock moved = std::move(first);
        // Only the new owner may hold the lock after a move. If both did, the end of either would
        // free the reader.
        EXPECT_FALSE(first.held());
        EXPECT_TRUE(moved.held());
        EXPECT_EQ(lock_from_other_process(0ms).state(), ReaderLock::State::Busy);
    }
    EXPECT_TRUE(lock_from_other_process(0ms).held()) << "the lock went with the one that held it last";
}

TEST_F(ReaderLockTest, AReaderThatHasGoneCannotBeLocked)
{
    select_drive('Q');
    platform::Error error;
    const ReaderLock lock = lock_reader(DriveSide::Letter, 1s, &error);
    // A drive that is not there is told apart from a busy one, as waiting for it would not help.
    EXPECT_EQ(lock.state(), ReaderLock::State::Failed);
    EXPECT_EQ(error.text(), std::string("drive Q: ") + std::strerror(ENODEV));
}

TEST_F(ReaderLockTest, WaitingForTheDrivesEndsWhenOneIsAttached)
{
    platform::Platform& os = platform::current();
    // Looking at the drives marks the present set as seen. The waits below report changes since
    // that look.
    os.logical_drives();
    EXPECT_EQ(os.wait_for_drive_change(50ms), platform::DriveSetWait::TimedOut);

    auto attach = std::async(std::launch::async, [this] {
        std::this_thread::sleep_for(100ms);
        attach_reader('H');
    });
    const auto start = Clock::now();
    EXPECT_EQ(os.wait_for_drive_change(10s), platform::DriveSetWait::MayHaveChanged);
    EXPECT_LT(Clock::now() - start, 5s);
    attach.get();

    EXPECT_EQ(os.wait_for_drive_change(10s), platform::DriveSetWait::MayHaveChanged)
        << "a change since the last look counts at once";
    // The second wait returned a change too, as waiting does not mark it as seen. After this look
    // even a wait of 0 ms finds nothing new.
    os.logical_drives();
    EXPECT_EQ(os.wait_for_drive_change(0ms), platform::DriveSetWait::TimedOut);
}

}  // namespace
}  // namespace orvik::test
