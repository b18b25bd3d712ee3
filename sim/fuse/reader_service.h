// What stands between the tool and a simulated reader's model on every
// operation, whatever form the reader is served in: the configured delay, the
// unplug count, the injected faults, and the operation log.
#pragma once

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "sim/fault_plan.h"
#include "sim/reader_options.h"

namespace orvik::sim {

class ReaderService {
public:
    explicit ReaderService(const ReaderSimOptions& options);
    ~ReaderService();
    ReaderService(const ReaderService&) = delete;
    ReaderService& operator=(const ReaderService&) = delete;

    // Waits the configured delay; false once the reader is unplugged. An
    // operation that counts brings the unplug one step nearer.
    bool serve(bool counts);
    // The fault that strikes this operation on the file, if any.
    std::optional<Fault> fault(Fault::Kind kind, const std::string& file);

    // One line of the operation log: "OPERATION NAME offset=N size=N flags=F result=R",
    // flags "-" when negative.
    void log(const char* operation, const std::string& name, long long offset, std::size_t size, int flags,
             int result);
    // A line of the log in words of its own.
    void note(const std::string& line);

private:
    const int delay_ms_;
    const long unplug_after_;
    std::atomic<long> served_{0};
    std::mutex mutex_;  // the fault plan and the log
    FaultPlan faults_;
    std::FILE* log_ = nullptr;
};

}  // namespace orvik::sim
