/*
 * Runs backup-save from its options to an exit status. The target and the known lists are settled
 * first, so a mistake there ends the command before the run starts; then one request goes through
 * the run, and its outcome is told as JSON, as text or as a failure line.
 */
#include "cli/save_backup_command.h"

#include <optional>

#include <QJsonDocument>

#include "cli/backup_printer.h"
#include "cli/cartridge_command.h"
#include "cli/front_end.h"
#include "cli/known_lists.h"
#include "cli/mednafen_target.h"
#include "cli/output.h"
#include "cli/refusal.h"
#include "cli/save_report.h"
#include "cli/terminal_text.h"
#include "cli/words.h"
#include "runs/save_backup_run.h"

namespace orvik::cli {

namespace {

using saves::SaveBackupStatus;

// Status 2 is for what another cartridge, file or option would change. The default takes the rest,
// such as a stopped run or a failed write, and would also take a status added later.
int exit_status(SaveBackupStatus status)
{
    switch (status) {
    case SaveBackupStatus::Written:
        return kExitSuccess;
    case SaveBackupStatus::NotFlash:
    case SaveBackupStatus::CleanUnreadable:
    case SaveBackupStatus::CleanOtherSize:
    case SaveBackupStatus::CleanOtherGame:
    case SaveBackupStatus::OtherGame:
    case SaveBackupStatus::FileExists:
    case SaveBackupStatus::FileNotReplaceable:
    case SaveBackupStatus::FileIsClean:
        return kExitUsage;
    default:
        return kExitUnreadable;
    }
}

}  // namespace

int run_backup_save(const Options& options, const Streams& streams)
{
    const SaveTarget target = backup_save_target(options);
    if (!target.refusal.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage, target.refusal,
                      CommandLine::tr(" See orvik-cart --help."));
    // When this returns false, refused holds the exit status to hand back.
    std::vector<backup::KnownImage> known;
    if (int refused = 0; !known_images(options, streams, known, refused))
        return refused;
    CartridgeCommand command(options, streams.err);
    BackupPrinter printer(streams.err, command.bar(), options.json, *streams.stop);
    const saves::SaveBackupRequest request{target.file, options.clean, options.force, known, target.game_header};
    const saves::SaveBackupOutcome outcome = saves::run_save_backup(request, printer);
    // The command is told that the run is over before its result is written.
    command.run_over();

    // With --json a failure goes into the object as well, so the failure line below is not written
    // to standard error.
    if (options.json)
        streams.out->text(QString::fromUtf8(QJsonDocument(save_backup_json(outcome, printer.warnings())).toJson()));
    else if (outcome.status == SaveBackupStatus::Written)
        streams.out->text(save_backup_text(outcome)
                          + (target.mednafen ? CommandLine::tr("Mednafen loads it when it runs %1.\n")
                                                       .arg(escape_controls(options.mednafen_image))
                                             : QString()));
    else
        // The file's name is the user's, which any text can be.
        write_line(streams.err, escape_controls(QStringLiteral("orvik-cart: ") + save_backup_failure_text(outcome)));
    return exit_status(outcome.status);
}

}  // namespace orvik::cli
