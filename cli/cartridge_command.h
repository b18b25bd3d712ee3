// What every command that reads or writes the whole cartridge sets up before
// its run: the label search kept to the drive --drive names, and a progress
// bar where standard error is a terminal, cleared when the run is over.
#pragma once

#include <cstdio>
#include <optional>

#include "cli/only_drive_platform.h"
#include "cli/options.h"
#include "cli/progress_bar.h"

namespace orvik::cli {

class CartridgeCommand {
public:
    CartridgeCommand(const Options& options, std::FILE* err);
    CartridgeCommand(const CartridgeCommand&) = delete;
    CartridgeCommand& operator=(const CartridgeCommand&) = delete;

    // Null where there is no bar.
    ProgressBar* bar() { return bar_ ? &*bar_ : nullptr; }
    // The run is over: the bar's line is cleared for what the command says.
    void run_over();

private:
    std::optional<OnlyDrivePlatform> only_drive_;
    std::optional<ProgressBar> bar_;
};

}  // namespace orvik::cli
