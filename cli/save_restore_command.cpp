#include "cli/save_restore_command.h"

#include <optional>

#include <QJsonDocument>

#include "cli/cartridge_command.h"
#include "cli/flash_printer.h"
#include "cli/front_end.h"
#include "cli/output.h"
#include "cli/flash_report.h"
#include "cli/refusal.h"
#include "cli/run_end.h"
#include "cli/save_report.h"
#include "cli/stop_signals.h"
#include "cli/words.h"
#include "runs/save_restore_run.h"

namespace orvik::cli {

int run_restore_save(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("Missing FILE: the save file to put onto the cartridge."),
                      CommandLine::tr(" See orvik-cart --help."));
    CartridgeCommand command(options, streams.err);
    FlashPrinter printer(streams.err, command.bar(), *streams.stop, FlashPrinter::kSave);
    // No confirm: the command itself is the person's go-ahead.
    const saves::RestoreRequest request{options.arguments.value(0), options.backup_to, {}};
    const saves::RestoreOutcome outcome = saves::run_save_restore(request, printer);
    printer.run_over();
    command.run_over();

    const bool restored = outcome.status == saves::RestoreStatus::Restored;
    RunEnd end;
    end.json = QString::fromUtf8(QJsonDocument(save_restore_json(outcome)).toJson());
    if (restored) {
        end.text = save_restore_text(outcome);
    } else {
        end.lines = save_restore_failure_lines(outcome, outcome.writing.backup);
        end.log_lines = save_restore_failure_lines(outcome, whole_path(outcome.writing.backup));
    }
    if (outcome.writing.backup_written)
        end.backup = outcome.writing.backup;
    say_run_end(options, streams, end);
    if (restored)
        return kExitSuccess;
    return refused(outcome.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
