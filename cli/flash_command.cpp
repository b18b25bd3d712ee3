#include "cli/flash_command.h"

#include <optional>

#include <QJsonDocument>

#include "cli/cartridge_command.h"
#include "cli/flash_printer.h"
#include "cli/flash_report.h"
#include "cli/front_end.h"
#include "cli/known_lists.h"
#include "cli/output.h"
#include "cli/refusal.h"
#include "cli/stop_signals.h"
#include "cli/words.h"

namespace orvik::cli {

int run_flash(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("Missing IMAGE: the image file to write."),
                      CommandLine::tr(" See orvik-cart --help."));
    std::vector<backup::KnownImage> known;
    if (int refused = 0; !known_images(options, streams, known, refused))
        return refused;
    CartridgeCommand command(options, streams.err);
    FlashPrinter printer(streams.err, command.bar(), *streams.stop);
    // No confirm: the command itself is the person's go-ahead.
    const flash::FlashRequest request{options.arguments.value(0), options.backup_to, options.system_block, {},
                                      std::move(known)};
    const flash::FlashOutcome outcome = flash::run_flash(request, printer);
    command.run_over();

    const bool written = outcome.status == flash::FlashStatus::Written;
    if (options.json) {
        streams.out->text(QString::fromUtf8(QJsonDocument(flash_json(outcome)).toJson()));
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
    if (written)
        return kExitSuccess;
    return refused(outcome.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
