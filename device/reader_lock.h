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
        Stopped,  // another run held it until the stop check asked to stop waiting
        Failed,   // the reader could not be locked at all (it has gone, say)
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
    friend ReaderLock lock_reader(DriveSide side, std::chrono::milliseconds wait, platform::Error* error);
    ReaderLock(State state, platform::Platform* backend, platform::DriveLockHandle handle);
    void release();

    State state_;
    platform::Platform* backend_;
    platform::DriveLockHandle handle_;
};

// Locks the drive the side's search has found, for as long as the result
// lives. Tries at once, then, while another run holds the reader, again a few
// times a second until wait has passed or the stop check asks to stop; a wait
// of 0 tries only once, so a caller can say that the reader is busy before it
// waits. On Busy, Stopped or Failed, error says why ("drive E: in use by
// another run").
ReaderLock lock_reader(DriveSide side, std::chrono::milliseconds wait, platform::Error* error = nullptr);

// Asked between the tries of a wait for the reader: true ends the wait. A
// front end that takes Ctrl-C as a request to stop sets it; there is none by
// default. Set it while no run is under way.
void set_stop_check(std::function<bool()> check);

// How long a run waits for another run to let go of the reader before it gives up.
inline constexpr std::chrono::seconds kReaderBusyWait{10};

// What every run does once its search has found the reader: takes the lock at
// once if it can; otherwise calls busy() once, so the run can say why it
// stalls, and waits up to kReaderBusyWait for it.
ReaderLock claim_reader(DriveSide side, const std::function<void()>& busy, platform::Error* error = nullptr);

}  // namespace orvik::device
