#include "cli/flash_command.h"

#include <optional>

#include <QJsonDocument>

#include "cli/cartridge_command.h"
#include "cli/flash_printer.h"
#include "cli/flash_report.h"
#include "cli/flash_watch.h"
#include "cli/front_end.h"
#include "cli/output.h"
#include "cli/refusal.h"
#include "cli/stop_signals.h"

namespace orvik::cli {

int run_flash(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      QStringLiteral("Missing IMAGE: the image file to write."),
                      QStringLiteral(" See orvik-cart --help."));
    if (options.settle && !options.watch)
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      QStringLiteral("--settle goes with --watch: how long IMAGE must stay the same before it is "
                                     "written again."),
                      QStringLiteral(" See orvik-cart --help."));
    CartridgeCommand command(options, streams.err);
    FlashPrinter printer(streams.err, command.bar(), *streams.stop);
    // No confirm: the command itself is the person's go-ahead.
    flash::FlashRequest request{options.arguments.value(0), options.backup_to, options.system_block, {}};
    request.any_image = options.force_image;
    const flash::FlashOutcome outcome = flash::run_flash(request, printer);
    command.run_over();

    const bool written = outcome.status == flash::FlashStatus::Written;
    if (options.json) {
        // A watch prints an object for each write, one a line.
        streams.out->text(QString::fromUtf8(
            QJsonDocument(flash_json(outcome)).toJson(options.watch ? QJsonDocument::Compact : QJsonDocument::Indented)));
        if (options.watch)
            streams.out->text(QStringLiteral("\n"));
    } else {
        const QString notice = system_block_notice(outcome);
        if (!notice.isEmpty())
            write_line(streams.err, QStringLiteral("orvik-cart: ") + notice);
        if (written) {
            streams.out->text(flash_text(outcome));
        } else {
            for (const QString& line : flash_failure_lines(outcome))
                write_line(streams.err, QStringLiteral("orvik-cart: ") + line);
        }
    }
    if (written && options.watch)
        return watch_after_flash(options, streams, request, outcome, printer, command.bar());
    if (written)
        return kExitSuccess;
    return refused(outcome.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
