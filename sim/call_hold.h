// Holds a run at a chosen point: the thread that makes the first call the
// predicate picks is held once that call is done, until released. A check of
// what a front end shows mid-run then sees the run at that point, however
// busy the machine is and whichever thread is quicker.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sim/simulated_platform.h"

namespace orvik::sim {

class CallHold {
public:
    // Points to hold at.
    // A read of the reader's file whose name ends with file, at offset, of
    // more than larger_than bytes.
    static std::function<bool(const Call&)> read_at(const std::string& file, std::uint32_t offset,
                                                     std::uint32_t larger_than = 0);
    // The call that carried out the nth block erase from now on.
    static std::function<bool(const Call&)> nth_erase(const ReaderModel& reader, std::size_t nth);

    // Takes the drives' after-call hook for as long as it lives.
    CallHold(SimulatedPlatform& drives, std::function<bool(const Call&)> at);
    // Releases a held thread and gives the hook back.
    ~CallHold();
    CallHold(const CallHold&) = delete;
    CallHold& operator=(const CallHold&) = delete;

    // Whether a thread has reached the point (and is held there until release()).
    bool reached() const;
    void release();

private:
    struct State {
        std::function<bool(const Call&)> at;
        mutable std::mutex mutex;
        std::condition_variable released_changed;
        bool armed = true;
        bool reached = false;
        bool released = false;
    };

    SimulatedPlatform& drives_;
    // Shared with the hook, which a held thread may still be running.
    std::shared_ptr<State> state_;
};

}  // namespace orvik::sim
