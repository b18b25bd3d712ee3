/*
 * Holds the table that ties each command to the function that runs it, and implements the two
 * commands that only report, detect and cart. Both hand a LogPrinter to a run and derive two flags
 * from what comes back: success, whether the run found what it was after, and complete, whether it
 * did so without errors or a stop. Both flags then go to conclude, which turns them into the
 * message on standard error, the JSON object and the exit status.
 */
#include "cli/commands.h"

#include <optional>

#include "runs/cartridge_report.h"
#include "cli/backup_command.h"
#include "cli/diagnose_command.h"
#include "cli/flash_command.h"
#include "cli/front_end.h"
#include "cli/json_report.h"
#include "cli/log_printer.h"
#include "cli/save_backup_command.h"
#include "cli/save_restore_command.h"
#include "cli/only_drive_platform.h"
#include "cli/terminal_text.h"
#include "cli/verify_command.h"
#include "cli/words.h"
#include "runs/detection_run.h"

namespace orvik::cli {

namespace {

// Whether a run read all it shows: every command reached the reader, every
// reply was read, and no stop was asked for. The window's verdict does not
// say; the command line's exit status must.
bool read_all(const Streams& streams, const QStringList& errors)
{
    // One recorded error or one stop request is enough, even where the run went on to find what it
    // looked for.
    return errors.isEmpty() && !streams.stop->requested();
}

// A run that did not read all it shows says why, once, and fails.
int conclude(const Options& options, const Streams& streams, bool success, bool complete, const QStringList& errors,
             const QJsonObject& json)
{
    // A reason may carry what ORVIK_DRIVES says, which any text can be.
    const QString reasons = escape_controls(errors.join(QStringLiteral("; ")));
    // A stop is tested first, so a stopped run that also recorded errors prints one line, with the
    // reasons handed to because().
    if (streams.stop->requested())
        write_line(streams.err, CommandLine::tr("orvik-cart: stopped%1.").arg(because(reasons)));
    else if (!complete)
        write_line(streams.err, CommandLine::tr("orvik-cart: the run is incomplete: %1").arg(reasons));
    // The object is written whatever the outcome, so with --json a failed run still leaves its
    // result on standard output.
    if (options.json)
        write_json(*streams.out, json);
    // Both flags are needed: a reader found in spite of one recorded error has success true and
    // complete false, and the status is kExitUnreadable.
    return success && complete ? kExitSuccess : kExitUnreadable;
}

}  // namespace

// The table is built on the first call and kept, so the reference stays good afterwards. The
// number in each row is an upper limit only: flash allows 1, and run_flash itself refuses a call
// without IMAGE.
const std::vector<Command>& commands()
{
    // The summaries are translated where --help shows them.
    static const std::vector<Command> table = {
        {"detect", "", 0, QT_TRANSLATE_NOOP("Usage", "find the reader; report its label, firmware, serial number and "
                                                     "board"),
         device::DriveSide::Letter, run_detect},
        {"cart", "", 0, QT_TRANSLATE_NOOP("Usage", "report the cartridge: flash chip, header and game"), device::DriveSide::Label, run_cart},
        {"backup", "[FILE]", 1,
         QT_TRANSLATE_NOOP("Usage", "copy the whole cartridge to FILE (by default named as the list that verifies it "
                                    "names it, else after the game), checked against lists of known images or read "
                                    "twice and compared"),
         device::DriveSide::Label, run_backup},
        {"flash", "IMAGE", 1,
         QT_TRANSLATE_NOOP("Usage", "write IMAGE, once its header looks like a NEO GEO Pocket program's, onto the "
                                    "rewritable cartridge: the whole cartridge backed up first, then only the blocks "
                                    "that differ, each read back and compared"),
         device::DriveSide::Label, run_flash},
        {"backup-save", "[FILE]", 1,
         QT_TRANSLATE_NOOP("Usage", "copy the save on the cartridge to FILE, or with --for IMAGE to where Mednafen "
                                    "looks for IMAGE's save, a save file that Mednafen loads: the pages that differ "
                                    "from --clean IMAGE, or else the blocks games usually save to"),
         device::DriveSide::Label, run_backup_save},
        {"restore-save", "[FILE]", 1,
         QT_TRANSLATE_NOOP("Usage", "put the save in FILE (Mednafen's or RACE's layout), or with --for IMAGE "
                                    "Mednafen's save of IMAGE, onto the cartridge: the blocks it touches saved to a "
                                    "backup save file first, then each written and read back"),
         device::DriveSide::Label, run_restore_save},
        {"verify", "IMAGE", 1,
         QT_TRANSLATE_NOOP("Usage", "read the whole cartridge as backup does and compare it with IMAGE: exit 0 the "
                                    "same, 1 different, with the blocks that differ"),
         device::DriveSide::Label, run_verify},
        {"diagnose", "", 0,
         QT_TRANSLATE_NOOP("Usage", "check the reader for a bug report, changing nothing on the cartridge: how its "
                                    "drive is reached, each command's round trip, the speed of its window, what "
                                    "answers the identifier reads, whether a command file written over is carried out"),
         device::DriveSide::Letter, run_diagnose},
    };
    return table;
}

int run_detect(const Options& options, const Streams& streams)
{
    std::optional<ProgressBar> bar;
    if (is_terminal(streams.err))
        bar.emplace(streams.err);
    // With --json the log gets a null stream, because standard output must then hold the JSON
    // object alone. The bar is declared before the printer that is given its address, so it is
    // destroyed after it.
    LogPrinter printer(options.json ? nullptr : streams.out, streams.err, options.verbose, bar ? &*bar : nullptr,
                       streams.stop);
    const DetectionResult result = run_detection(printer, options.drive);
    // The verdict is taken from the printer and not from the result, so this must follow the run.
    const bool success = printer.last_verdict() == 1;
    const bool complete = read_all(streams, result.errors);
    return conclude(options, streams, success, complete, result.errors,
                    detection_json(result, success, complete, streams.drives->notes()));
}

int run_cart(const Options& options, const Streams& streams)
{
    // Nothing below refers to this again; it has to stay alive while the run searches for the
    // reader.
    std::optional<OnlyDrivePlatform> only_drive;
    if (options.drive)
        only_drive.emplace(options.drive);
    // The report draws no progress, so no bar.
    LogPrinter printer(options.json ? nullptr : streams.out, streams.err, options.verbose, nullptr, streams.stop);
    const cartridge::CartridgeReport report = cartridge::run_cartridge_report(printer);
    // A header that does not parse fails the command even with no error recorded; complete is then
    // true, and conclude prints no line of its own.
    const bool success = report.device_found && report.window_read && report.header_parsed;
    const bool complete = read_all(streams, report.errors);
    return conclude(options, streams, success, complete, report.errors,
                    cartridge_json(report, success, complete, streams.drives->notes()));
}

}  // namespace orvik::cli
