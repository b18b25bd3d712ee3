// How long a USB reader takes over one request: a fixed latency for the
// command and status stages, and the data stage at the link's bandwidth.
// Every backend that serves the reader (in process, FUSE, block level) charges
// each request it serves here, so all of them are as slow as one reader.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace orvik::sim {

struct LinkSpeed {
    std::chrono::microseconds latency{0};  // per request
    std::uint64_t bytes_per_second = 0;    // 0: the data stage takes no time
};

class RequestTiming {
public:
    explicit RequestTiming(LinkSpeed speed) : speed_(speed) {}

    // How long a request that moves bytes takes.
    std::chrono::nanoseconds cost(std::size_t bytes) const;
    // How long the bytes take to cross the link, latency aside.
    std::chrono::nanoseconds transfer_time(std::size_t bytes) const;
    // Blocks for as long as the reader takes over such a request. Requests
    // from several threads queue, as they do on the one device.
    void serve(std::size_t bytes) const;

private:
    const LinkSpeed speed_;
    mutable std::mutex busy_;
};

}  // namespace orvik::sim
