// One run at a time per reader, across processes: two runs that send commands
// to one reader would each read the other's replies.
#pragma once

#include <chrono>
#include <functional>

#include "device/device_context.h"
#include "platform/error.h"
#include "platform/platform.h"

namespace orvik::device {

class ReaderLock {
public:
    enum class State {
        Held,
        Busy,     // another run, in this process or another, kept it the whole wait
        Failed,   // the reader could not be locked at all (it has gone, say)
        Stopped,  // the caller asked to stop while another run kept it
    };

    ReaderLock(ReaderLock&& other) noexcept;
    ReaderLock& operator=(ReaderLock&& other) noexcept;
    ReaderLock(const ReaderLock&) = delete;
    ReaderLock& operator=(const ReaderLock&) = delete;
    // Lets go of a held lock.
    ~ReaderLock();

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }

private:
    friend ReaderLock lock_reader(DriveSide side, std::chrono::milliseconds wait, platform::Error* error,
                                  const std::function<bool()>& stop);
    ReaderLock(State state, platform::Platform* backend, platform::DriveLockHandle handle);
    void release();

    State state_;
    platform::Platform* backend_;
    platform::DriveLockHandle handle_;
};

// Locks the drive the side's search has found, for as long as the result
// lives. Tries at once, then, while another run holds the reader, again a few
// times a second until wait has passed; a wait of 0 tries only once, so a
// caller can say that the reader is busy before it waits. stop, when set, is
// asked before each try and ends the wait when it returns true. On Busy,
// Failed or Stopped, error says why ("drive E: in use by another run").
ReaderLock lock_reader(DriveSide side, std::chrono::milliseconds wait, platform::Error* error = nullptr,
                       const std::function<bool()>& stop = {});

// How long a run waits for another run to let go of the reader before it
// gives up, unless the process sets another length.
inline constexpr std::chrono::seconds kReaderBusyWait{10};
std::chrono::seconds reader_busy_wait();
void set_reader_busy_wait(std::chrono::seconds wait);

// What every run does once its search has found the reader: takes the lock at
// once if it can; otherwise calls busy() once, so the run can say why it
// stalls, and waits up to reader_busy_wait() for it, or until stop returns true.
ReaderLock claim_reader(DriveSide side, const std::function<void()>& busy, platform::Error* error = nullptr,
                        const std::function<bool()>& stop = {});

}  // namespace orvik::device
