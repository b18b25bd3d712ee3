#include "cli/flash_command.h"

#include <optional>

#include <QJsonDocument>

#include "cli/flash_printer.h"
#include "cli/flash_report.h"
#include "cli/front_end.h"
#include "cli/only_drive_platform.h"
#include "cli/output.h"
#include "cli/progress_bar.h"
#include "cli/refusal.h"
#include "cli/stop_signals.h"

namespace orvik::cli {

int run_flash(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      QStringLiteral("Missing IMAGE: the image file to write."),
                      QStringLiteral(" See orvik-cart --help."));
    std::optional<OnlyDrivePlatform> only_drive;
    if (options.drive)
        only_drive.emplace(options.drive);
    std::optional<ProgressBar> bar;
    if (is_terminal(streams.err))
        bar.emplace(streams.err);
    FlashPrinter printer(streams.err, bar ? &*bar : nullptr);
    const StopSignals& stop = *streams.stop;
    const flash::FlashRequest request{options.arguments.value(0), options.backup_to, options.system_block,
                                      [&stop] { return stop.requested(); }};
    const flash::FlashOutcome outcome = flash::run_flash(request, printer);
    if (bar)
        bar->reset();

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
