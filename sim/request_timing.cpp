#include "sim/request_timing.h"

#include <thread>

namespace orvik::sim {

std::chrono::nanoseconds RequestTiming::cost(std::size_t bytes) const
{
    std::chrono::nanoseconds data{0};
    if (speed_.bytes_per_second > 0)
        data = std::chrono::nanoseconds(static_cast<std::int64_t>(bytes * 1'000'000'000ull / speed_.bytes_per_second));
    return speed_.latency + data;
}

void RequestTiming::serve(std::size_t bytes) const
{
    const std::chrono::nanoseconds time = cost(bytes);
    if (time.count() == 0)
        return;
    std::lock_guard<std::mutex> lock(busy_);
    std::this_thread::sleep_for(time);
}

}  // namespace orvik::sim
