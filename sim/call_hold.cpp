/*
 * Blocks a simulated run from inside the platform's after-call hook. The first call the predicate
 * accepts disarms the hold, marks it reached and waits on a condition variable until release()
 * sets the flag. Hook and owner share the state under one mutex, and the hook's own reference
 * keeps it alive.
 */
#include "sim/call_hold.h"

#include <utility>

namespace orvik::sim {

std::function<bool(const Call&)> CallHold::read_at(const std::string& file, std::uint32_t offset,
                                                   std::uint32_t larger_than)
{
    return [file, offset, larger_than](const Call& call) {
        return call.op == Operation::Read && call.size > larger_than && call.offset == offset
               && call.path.size() >= file.size()
               && call.path.compare(call.path.size() - file.size(), file.size(), file) == 0;
    };
}

// Counts from the erases already logged: with 3 in the log and nth 2, the write that brings the
// count to 5 matches. The reader is held by reference and must outlive the predicate.
std::function<bool(const Call&)> CallHold::nth_erase(const ReaderModel& reader, std::size_t nth)
{
    const std::size_t before = reader.flash_log().count(FlashEvent::Kind::Erase);
    return [&reader, wanted = before + nth](const Call& call) {
        return call.op == Operation::Write && reader.flash_log().count(FlashEvent::Kind::Erase) >= wanted;
    };
}

CallHold::CallHold(SimulatedPlatform& drives, std::function<bool(const Call&)> at)
    : drives_(drives), state_(std::make_shared<State>())
{
    state_->at = std::move(at);
    drives_.set_after_call([state = state_](const Call& call) {
        std::unique_lock<std::mutex> lock(state->mutex);
        if (!state->armed || !state->at(call))
            return;
        // Disarmed before the wait, which gives up the mutex, so calls from other threads pass
        // meanwhile.
        state->armed = false;
        state->reached = true;
        state->released_changed.wait(lock, [&state] { return state->released; });
    });
}

CallHold::~CallHold()
{
    release();
    drives_.set_after_call({});
}

bool CallHold::reached() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->reached;
}

// Called before the point is reached, this disarms the hold for good.
void CallHold::release()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->armed = false;
        state_->released = true;
    }
    state_->released_changed.notify_all();
}

}  // namespace orvik::sim
