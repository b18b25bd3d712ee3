// The words beside the progress bar: what the run is doing, how far it has
// got in bytes, and how long it may take yet.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include <QString>

#include "log/run_sink.h"

namespace orvik::manager {

// The time a phase has left, from the pace it has kept since it began.
class TimeLeft {
public:
    using Clock = std::chrono::steady_clock;

    // A phase begins at now.
    void restart(Clock::time_point now) { began_ = now; }
    // Nothing until the phase has run a moment and moved.
    std::optional<std::chrono::seconds> estimate(std::uint64_t done, std::uint64_t total, Clock::time_point now) const;

private:
    Clock::time_point began_{};
};

// "Reading the cartridge: 1.5 of 2.0 MiB, about 3 s left".
QString progressText(RunPhase phase, std::uint64_t done, std::uint64_t total,
                     std::optional<std::chrono::seconds> left);

// "Reading the cartridge, 45 %": the run in the window's title.
QString titleText(RunPhase phase, std::uint64_t done, std::uint64_t total);

// 512 KiB, 1.5 MiB: bytes as a person reads them.
QString sizeText(std::uint64_t bytes);

}  // namespace orvik::manager
