// What stands between the tool and a simulated reader's model on every
// operation, whatever form the reader is served in: the configured delay, the
// unplug count and the model's own unplug, the hold, the injected faults, and
// the operation log; and, when the program ends, the cartridge kept.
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
    ReaderService(const ReaderSimOptions& options, const ReaderModel& model);
    ~ReaderService();
    ReaderService(const ReaderService&) = delete;
    ReaderService& operator=(const ReaderService&) = delete;

    // Waits while the reader is held, then the configured delay; false once
    // the reader is unplugged or gone. An operation that counts brings the
    // unplug one step nearer.
    bool serve(bool counts);
    // The fault that strikes this operation on the file, if any.
    std::optional<Fault> fault(Fault::Kind kind, const std::string& file);

    // One line of the operation log: "OPERATION NAME offset=N size=N flags=F result=R",
    // flags "-" when negative.
    void log(const char* operation, const std::string& name, long long offset, std::size_t size, int flags,
             int result);
    // A line of the log in words of its own.
    void note(const std::string& line);
    // A line for each thing the flash chips were asked to do since the last call.
    void note_flash_events();

private:
    // Once the commands the hold waits for are carried out, until its file exists.
    void hold_if_due();

    const ReaderModel& model_;
    const int delay_ms_;
    const long unplug_after_;
    const long hold_after_commands_;
    const std::string hold_until_;
    const std::string keep_cartridge_;
    std::atomic<bool> released_{false};
    std::mutex hold_mutex_;  // the one request that waits for the file; the others wait for it
    std::atomic<long> served_{0};
    std::mutex mutex_;  // the fault plan and the log
    FaultPlan faults_;
    FlashLog::Mark flash_logged_;
    std::FILE* log_ = nullptr;
};

}  // namespace orvik::sim
