/*
 * Runs the restore-save command from parsed options to an exit status. The target is settled
 * first, and a refusal there returns before the CartridgeCommand is made. The run then reports
 * through the printer, and its outcome feeds one RunEnd, which holds the JSON and either the
 * success text or the failure lines.
 */
#include "cli/save_restore_command.h"

#include <optional>

#include <QFileInfo>
#include <QJsonDocument>

#include "cli/cartridge_command.h"
#include "cli/flash_printer.h"
#include "cli/front_end.h"
#include "cli/mednafen_target.h"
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
    const SaveTarget target = restore_save_target(options);
    // Nothing has touched the reader yet, so a refused target costs only the message.
    if (!target.refusal.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage, target.refusal,
                      CommandLine::tr(" See orvik-cart --help."));
    // Made before the printer, which takes its bar, and so destroyed after it.
    CartridgeCommand command(options, streams.err);
    FlashPrinter printer(streams.err, command.bar(), *streams.stop, FlashPrinter::kSave);
    // Mednafen's save keeps its folder as Mednafen has it: the backup goes
    // into the current folder, named after the image.
    const QString backup = !options.backup_to.isEmpty() || !target.mednafen
                               ? options.backup_to
                               : QFileInfo(options.mednafen_image).completeBaseName()
                                     + QStringLiteral("-before-restore.ngf");
    // No confirm: the command itself is the person's go-ahead.
    const saves::RestoreRequest request{target.file, backup, {}, target.game_header};
    const saves::RestoreOutcome outcome = saves::run_save_restore(request, printer);
    printer.run_over();
    command.run_over();

    const bool restored = outcome.status == saves::RestoreStatus::Restored;
    RunEnd end;
    // Filled on success and failure alike, as the JSON carries the outcome in both.
    end.json = QString::fromUtf8(QJsonDocument(save_restore_json(outcome)).toJson());
    if (restored) {
        end.text = save_restore_text(outcome);
    } else {
        // The lines name the backup as the outcome does; the log's copy names it by whole_path.
        end.lines = save_restore_failure_lines(outcome, outcome.writing.backup);
        end.log_lines = save_restore_failure_lines(outcome, whole_path(outcome.writing.backup));
    }
    // Left unset when the run ended before a backup was written.
    if (outcome.writing.backup_written)
        end.backup = outcome.writing.backup;
    say_run_end(options, streams, end);
    if (restored)
        return kExitSuccess;
    return refused(outcome.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
