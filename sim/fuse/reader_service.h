// What stands between the tool and a simulated reader's model on every
// operation, whatever form the reader is served in: the configured delay, the
// unplug count and the model's own unplug, the injected faults, and the
// operation log; and, when the program ends, the cartridge kept.
#pragma once

#include <atomic>
#include <cstdint>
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

    // Waits the configured delay; false once the reader is unplugged or gone.
    // An operation that counts brings the unplug one step nearer.
    bool serve(bool counts);
    // The fault that strikes this operation on the file, if any.
    std::optional<Fault> fault(Fault::Kind kind, const std::string& file);

    // One line of the operation log: "OPERATION NAME offset=N size=N flags=F result=R",
    // flags "-" when negative.
    void log(const char* operation, const std::string& name, long long offset, std::size_t size, int flags,
             int result);
    // A line of the log in words of its own.
    void note(const std::string& line);
    // A line for each thing the flash chips were asked to do since the last
    // call, and one for the sectors of "CMD.CMD" since then that were no
    // command of the contract ("non-command sectors N"), where there were any.
    void note_flash_events();

private:
    // Writes the line; true when it is the one to hold at.
    bool write_line_locked(const std::string& line);
    // Waits until the release file exists.
    void hold() const;

    const ReaderModel& model_;
    const int delay_ms_;
    const long unplug_after_;
    std::atomic<long> served_{0};
    std::mutex mutex_;  // the fault plan and the log
    FaultPlan faults_;
    FlashLog::Mark flash_logged_;
    std::uint64_t non_commands_logged_ = 0;
    std::FILE* log_ = nullptr;
    const std::string hold_at_;
    const std::string release_when_;
    bool held_ = false;
    const std::string keep_cartridge_;
};

}  // namespace orvik::sim
