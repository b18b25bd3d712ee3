// Holds the device thread inside a run at the point a test or a tour needs:
// once armed, the first call of the simulated reader that at matches is
// served, and the thread then waits in it until released. What is checked
// mid-run is then there to check, however busy the machine. No Qt.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "sim/simulated_platform.h"

namespace orvik::test {

class ReaderHold {
public:
    ReaderHold(sim::SimulatedPlatform& drives, std::function<bool(const sim::Call&)> at, bool armed = true)
        : drives_(drives), at_(std::move(at)), armed_(armed)
    {
        drives_.set_after_call([this](const sim::Call& call) {
            if (!armed_ || !at_(call))
                return;
            std::unique_lock<std::mutex> lock(mutex_);
            if (held_ || released_)
                return;
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        });
    }
    ~ReaderHold()
    {
        release();
        drives_.set_after_call({});
    }
    ReaderHold(const ReaderHold&) = delete;
    ReaderHold& operator=(const ReaderHold&) = delete;

    void arm() { armed_ = true; }
    // The run waits in the call; the caller waits for this and handles its events meanwhile.
    bool held()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return held_;
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    // The first command file written, as a write's first erase or program goes out.
    static bool commandWritten(const sim::Call& call)
    {
        return call.op == sim::Operation::Write && call.path.find("CMD.CMD") != std::string::npos;
    }
    // A read of the cartridge in its whole, past the header.
    static bool wholeRead(const sim::Call& call) { return call.op == sim::Operation::Read && call.size > 1024; }

private:
    sim::SimulatedPlatform& drives_;
    std::function<bool(const sim::Call&)> at_;
    std::atomic<bool> armed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
};

}  // namespace orvik::test
