// What a whole read of the cartridge shows on the way, for the commands that
// make one: progress as a bar, and what they say as lines on standard error.
#pragma once

#include <cstdio>
#include <vector>

#include <QString>

#include "backup/backup_run.h"
#include "cli/progress_bar.h"

namespace orvik::cli {

// The JSON mode keeps the lines for its object.
class BackupPrinter : public backup::BackupObserver {
public:
    BackupPrinter(std::FILE* err, ProgressBar* bar, bool json) : err_(err), bar_(bar), json_(json) {}

    // Each read of the whole cartridge has a bar of its own, from 0.
    void reading(int pass, std::uint32_t size) override;
    void progress(std::uint32_t bytes, std::uint32_t size) override;
    void warning(const backup::BackupWarning& warning) override;
    // Said as detect and cart say it, also with --json: it explains a wait.
    void reader_busy() override;

    const std::vector<backup::BackupWarning>& warnings() const { return warnings_; }

private:
    void say(const QString& line);
    // A line on standard error, where the bar is drawn: cleared for it, drawn again after.
    void beside_bar(const QString& line);

    std::FILE* err_;
    ProgressBar* bar_;
    bool json_;
    std::vector<backup::BackupWarning> warnings_;
};

}  // namespace orvik::cli
