/*
 * The drive restriction is set up before the bar, and both last as long as the command object.
 */
#include "cli/cartridge_command.h"

namespace orvik::cli {

CartridgeCommand::CartridgeCommand(const Options& options, std::FILE* err)
{
    if (options.drive)
        only_drive_.emplace(options.drive);
    if (is_terminal(err))
        bar_.emplace(err);
}

void CartridgeCommand::run_over()
{
    if (bar_)
        bar_->reset();
}

}  // namespace orvik::cli
