#include "cli/reader_wait.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "cli/commands.h"
#include "cli/only_drive_platform.h"
#include "cli/output.h"
#include "cli/terminal_text.h"
#include "cli/words.h"
#include "device/discovery.h"
#include "log/system_error.h"
#include "platform/platform.h"

namespace orvik::cli {

namespace {

using Clock = std::chrono::steady_clock;

// How long a wait goes on before it asks whether a stop was requested.
constexpr std::chrono::milliseconds kStopCheckInterval{200};

// The label search prints an identity line for each drive it reads; looking
// again and again must not repeat them.
class QuietSearch {
public:
    QuietSearch() { device::set_diagnostic_printer([](const char*) {}); }
    ~QuietSearch() { device::set_diagnostic_printer(nullptr); }
    QuietSearch(const QuietSearch&) = delete;
    QuietSearch& operator=(const QuietSearch&) = delete;
};

bool reader_found(const Options& options)
{
    if (options.command->search == device::DriveSide::Letter)
        return device::open_device(options.drive, nullptr) != 0;
    std::optional<OnlyDrivePlatform> only_drive;
    if (options.drive)
        only_drive.emplace(options.drive);
    return device::find_device("NGP");
}

}  // namespace

ReaderWait wait_for_reader(const Options& options, const StopSignals& stop, std::FILE* err)
{
    const QuietSearch quiet;
    const bool bounded = options.wait->count() > 0;
    const Clock::time_point deadline = Clock::now() + *options.wait;
    bool said = false;
    bool unwatched = false;
    for (;;) {
        if (reader_found(options))
            return ReaderWait::Found;
        if (!said) {
            write_line(err, terminal_text({EntryKind::WaitingForReader}));
            said = true;
        }
        const Clock::duration left = bounded ? deadline - Clock::now() : Clock::duration(kStopCheckInterval);
        if (left <= Clock::duration::zero())
            return ReaderWait::TimedOut;
        // A signal that comes just before the wait begins does not cut it
        // short, so each wait is short, and the stop is asked after it.
        const auto slice = std::min<Clock::duration>(left, kStopCheckInterval);
        platform::Error error;
        const platform::DriveSetWait woke = platform::current().wait_for_drive_change(
            std::chrono::ceil<std::chrono::milliseconds>(slice), &error);
        if (stop.requested() || woke == platform::DriveSetWait::Interrupted)
            return ReaderWait::Interrupted;
        if (woke == platform::DriveSetWait::Failed) {
            // Nothing tells of changes: look again a few times a second.
            if (!unwatched)
                write_line(err, CommandLine::tr("orvik-cart: %1; looking again every 250 ms").arg(systemErrorText(error)));
            unwatched = true;
            std::this_thread::sleep_for(std::min<Clock::duration>(slice, std::chrono::milliseconds(250)));
        }
    }
}

}  // namespace orvik::cli
