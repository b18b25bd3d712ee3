// What a whole read of the cartridge shows on the way, for the commands that
// make one: progress as a bar, and what they say as lines on standard error.
#pragma once

#include <cstdio>
#include <optional>
#include <vector>

#include <QString>

#include "runs/backup_run.h"
#include "cli/progress_bar.h"
#include "cli/stop_signals.h"

namespace orvik::cli {

// The JSON mode keeps the lines for its object. Ctrl-C and SIGTERM are its
// stop requests.
class BackupPrinter : public backup::BackupObserver {
public:
    BackupPrinter(std::FILE* err, ProgressBar* bar, bool json, const StopSignals& stop)
        : err_(err), bar_(bar), json_(json), stop_(stop)
    {
    }

    // The reader is busy: said as detect and cart say it, also with --json,
    // as it explains a wait.
    void entry(const Entry& entry) override;
    // Each read of the whole cartridge has a bar of its own, from 0.
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override;
    bool stop_requested() override { return stop_.requested(); }
    void warning(const backup::BackupWarning& warning) override;

    const std::vector<backup::BackupWarning>& warnings() const { return warnings_; }

private:
    void say(const QString& line);
    // A line on standard error, where the bar is drawn: cleared for it, drawn again after.
    void beside_bar(const QString& line);

    std::FILE* err_;
    ProgressBar* bar_;
    bool json_;
    const StopSignals& stop_;
    std::optional<RunPhase> phase_;
    std::vector<backup::BackupWarning> warnings_;
};

}  // namespace orvik::cli
