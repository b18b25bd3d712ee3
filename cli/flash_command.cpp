/*
 * Checks the options, runs the flash with its progress on standard error, and reports how it
 * ended. Refusals over options come before the bar and the printer exist, and both of those are
 * ended before say_run_end writes. With --watch, a successful first write passes the same request
 * and printer on to watch_after_flash, whose result becomes the exit status.
 */
#include "cli/flash_command.h"

#include <optional>

#include <QJsonDocument>

#include "cli/cartridge_command.h"
#include "cli/flash_printer.h"
#include "cli/flash_report.h"
#include "cli/flash_watch.h"
#include "cli/front_end.h"
#include "cli/known_lists.h"
#include "cli/output.h"
#include "cli/refusal.h"
#include "cli/run_end.h"
#include "cli/stop_signals.h"
#include "cli/words.h"

namespace orvik::cli {

int run_flash(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("Missing IMAGE: the image file to write."),
                      CommandLine::tr(" See orvik-cart --help."));
    if (options.settle && !options.watch)
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("--settle goes with --watch: how long IMAGE must stay the same before it is "
                                      "written again."),
                      CommandLine::tr(" See orvik-cart --help."));
    std::vector<backup::KnownImage> known;
    // When known_images returns false the command ends here, with the exit status it left in
    // refused.
    if (int refused = 0; !known_images(options, streams, known, refused))
        return refused;
    CartridgeCommand command(options, streams.err);
    FlashPrinter printer(streams.err, command.bar(), *streams.stop);
    // No confirm: the command itself is the person's go-ahead.
    flash::FlashRequest request{options.arguments.value(0), options.backup_to, options.system_block, {},
                                std::move(known)};
    request.any_image = options.force_image;
    const flash::FlashOutcome outcome = flash::run_flash(request, printer);
    // The printer gives up its stop notices before the bar is cleared, so neither writes into the
    // closing lines.
    printer.run_over();
    command.run_over();

    const bool written = outcome.status == flash::FlashStatus::Written;
    RunEnd end;
    // A watch prints an object for each write, one a line.
    end.json = QString::fromUtf8(
        QJsonDocument(flash_json(outcome)).toJson(options.watch ? QJsonDocument::Compact : QJsonDocument::Indented));
    if (options.watch)
        end.json += QLatin1Char('\n');
    const QString notice = system_block_notice(outcome);
    if (!notice.isEmpty())
        end.lines << notice;
    // Both lists start with the notice; on failure they differ in how the backup is named, as it
    // was given in one and by whole_path in the other.
    end.log_lines = end.lines;
    if (written) {
        end.text = flash_text(outcome);
    } else {
        end.lines << flash_failure_lines(outcome, outcome.backup);
        end.log_lines << flash_failure_lines(outcome, whole_path(outcome.backup));
    }
    // A backup is named only where one was written.
    if (outcome.backup_written)
        end.backup = outcome.backup;
    say_run_end(options, streams, end);
    if (written && options.watch)
        return watch_after_flash(options, streams, request, outcome, printer, command.bar());
    if (written)
        return kExitSuccess;
    return refused(outcome.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
