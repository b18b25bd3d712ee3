/*
 * Locks the drive a search has selected by polling try_lock_drive, and hands the lock out as a
 * move-only object that unlocks in its destructor. claim_reader makes one immediate try, and only
 * when that finds the reader busy does it notify the caller and poll for the process-wide wait
 * time. The drive letter comes from the device context, so the side's search must have run before.
 */
#include "device/reader_lock.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>

namespace orvik::device {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{50};

std::atomic<std::chrono::seconds::rep> busy_wait_seconds{kReaderBusyWait.count()};

}  // namespace

std::chrono::seconds reader_busy_wait()
{
    return std::chrono::seconds(busy_wait_seconds.load());
}

void set_reader_busy_wait(std::chrono::seconds wait)
{
    busy_wait_seconds = wait.count();
}

ReaderLock::ReaderLock(State state, platform::Platform* backend, platform::DriveLockHandle handle)
    : state_(state), backend_(backend), handle_(handle)
{
}

ReaderLock::ReaderLock(ReaderLock&& other) noexcept
    : state_(other.state_), backend_(other.backend_), handle_(other.handle_)
{
    // The source must stop being Held, or both destructors would unlock the same handle.
    other.state_ = State::Failed;
}

ReaderLock& ReaderLock::operator=(ReaderLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is let go before its handle is overwritten, since nothing else
        // could unlock it afterwards. The self-assignment test keeps this from dropping a lock
        // that should stay.
        release();
        state_ = std::exchange(other.state_, State::Failed);
        backend_ = other.backend_;
        handle_ = other.handle_;
    }
    return *this;
}

ReaderLock::~ReaderLock()
{
    release();
}

void ReaderLock::release()
{
    if (state_ == State::Held)
        backend_->unlock_drive(handle_);
    // Makes a second call do nothing, so the handle is unlocked once.
    state_ = State::Failed;
}

ReaderLock lock_reader(DriveSide side, std::chrono::milliseconds wait, platform::Error* error,
                       const std::function<bool()>& stop)
{
    const DeviceContext& context = device_context();
    const char letter = side == DriveSide::Label ? context.device_root[0] : context.device_letter;
    const char root[3] = {letter, ':', '\0'};
    const std::string drive = std::string("drive ") + letter;
    platform::Platform& os = platform::current();
    // A steady clock keeps the wait's length right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        platform::DriveLockHandle handle = 0;
        platform::Error reason;
        const platform::LockAttempt attempt = os.try_lock_drive(root, &handle, &reason);
        if (attempt == platform::LockAttempt::Taken)
            return ReaderLock(ReaderLock::State::Held, &os, handle);
        // Only a reader in use is worth retrying; a failure to lock ends the wait at once.
        if (attempt == platform::LockAttempt::Failed) {
            reason.add_prefix(drive);
            platform::Error::set(error, reason);
            return ReaderLock(ReaderLock::State::Failed, &os, 0);
        }
        // Asked only after a try has found the reader in use, so a free reader is taken without
        // consulting stop. When the deadline has passed too, Stopped wins over Busy.
        const bool stopped = stop && stop();
        const auto now = std::chrono::steady_clock::now();
        if (stopped || now >= deadline) {
            reason = platform::Error::message("in use by another run");
            reason.add_prefix(drive);
            platform::Error::set(error, reason);
            return ReaderLock(stopped ? ReaderLock::State::Stopped : ReaderLock::State::Busy, &os, 0);
        }
        // Sleeps no longer than the time left: with 20 ms to go it sleeps 20 ms, not 50, and then
        // tries a last time.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kRetryInterval, deadline - now));
    }
}

ReaderLock claim_reader(DriveSide side, const std::function<void()>& busy, platform::Error* error,
                        const std::function<bool()>& stop)
{
    ReaderLock lock = lock_reader(side, std::chrono::milliseconds(0), error);
    // Failed returns here as well as Held, so busy() is called only when waiting can help.
    if (lock.state() != ReaderLock::State::Busy)
        return lock;
    busy();
    return lock_reader(side, reader_busy_wait(), error, stop);
}

}  // namespace orvik::device
