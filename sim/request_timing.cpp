/*
 * Turns a request's byte count into a latency plus a transfer time, and makes the calling thread
 * sleep that long.
 */
#include "sim/request_timing.h"

#include <thread>

namespace orvik::sim {

std::chrono::nanoseconds RequestTiming::transfer_time(std::size_t bytes) const
{
    if (speed_.bytes_per_second == 0)
        return std::chrono::nanoseconds{0};
    return std::chrono::nanoseconds(static_cast<std::int64_t>(bytes * 1'000'000'000ull / speed_.bytes_per_second));
}

std::chrono::nanoseconds RequestTiming::cost(std::size_t bytes) const
{
    return speed_.latency + transfer_time(bytes);
}

void RequestTiming::serve(std::size_t bytes) const
{
    const std::chrono::nanoseconds time = cost(bytes);
    if (time.count() == 0)
        return;
    // Held through the sleep, so two 5 ms requests from two threads take about 10 ms.
    std::lock_guard<std::mutex> lock(busy_);
    std::this_thread::sleep_for(time);
}

}  // namespace orvik::sim
