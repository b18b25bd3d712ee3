/*
 * Carries the backup command from its options to an exit status. The refusals made here come
 * first: a standard output that cannot take the image, known lists that fail, a report that will
 * not open. Then a BackupRequest goes to backup::run_backup with a BackupPrinter as its observer,
 * and the BackupOutcome that comes back decides the report, the text or JSON object, the stream it
 * goes to and the exit status.
 */
#include "cli/backup_command.h"

#include <cstring>
#include <optional>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/backup_printer.h"
#include "cli/backup_report.h"
#include "cli/cartridge_command.h"
#include "cli/front_end.h"
#include "cli/json_report.h"
#include "cli/known_lists.h"
#include "cli/output.h"
#include "cli/progress_bar.h"
#include "cli/refusal.h"
#include "cli/report_file.h"
#include "cli/terminal_text.h"
#include "cli/words.h"

namespace orvik::cli {

namespace {

using backup::BackupStatus;

// "-" for FILE: the verified image goes to standard output, as "-" asks of
// most programs, and the report to standard error.
constexpr const char* kStandardOutput = "-";

// The image, whole, to standard output.
bool write_image(std::FILE* out, const unsigned char* image, std::uint32_t size, QString* why)
{
#ifdef _WIN32
    // In text mode every 0x0A byte would gain a 0x0D.
    _setmode(_fileno(out), _O_BINARY);
#endif
    // write_bytes gives 0 or an error number that strerror can put in words; why is set only on
    // failure.
    const int error = write_bytes(out, reinterpret_cast<const char*>(image), size);
    if (error != 0)
        *why = QString::fromLocal8Bit(std::strerror(error));
    return error == 0;
}

// Stopped and ReadsDiffer fall to the default, as would a status added later, so only Written can
// end in success.
int exit_status(BackupStatus status)
{
    switch (status) {
    case BackupStatus::Written:
        return kExitSuccess;
    case BackupStatus::SizeUnknown:
    case BackupStatus::FileExists:
    case BackupStatus::FileNotReplaceable:
    case BackupStatus::FileIsInput:
        return kExitUsage;
    default:
        return kExitUnreadable;
    }
}

}  // namespace

int run_backup(const Options& options, const Streams& streams)
{
    // value(0) is an empty string when there is no argument, so no index needs checking.
    const bool to_output = options.arguments.value(0) == QLatin1String(kStandardOutput);
    if (to_output && options.json)
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("FILE - writes the image to standard output, which --json needs for its object."));
    if (to_output && is_terminal(streams.out->stream()))
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("FILE - writes the image to standard output, which is a terminal here; "
                                      "send it to a file or a program."));
    std::vector<backup::KnownImage> known;
    // On false, refused holds the exit status and is returned as it is.
    if (int refused = 0; !known_images(options, streams, known, refused))
        return refused;
    QString why;
    // The report's name is checked before the reader is touched, as FILE's is.
    std::optional<ReportFile> report;
    if (!options.report.isEmpty()) {
        report.emplace(options, streams);
        if (!report->open(why))
            return refuse(options, *streams.out, streams.err, kExitUsage, why);
    }
    // Declared before printer, which keeps the bar pointer it gets from here, so printer is
    // destroyed first.
    CartridgeCommand command(options, streams.err);
    const StopSignals& stop = *streams.stop;
    BackupPrinter printer(streams.err, command.bar(), options.json, stop);
    backup::BackupRequest request{options.arguments.value(0), options.size, options.force, known, {},
                                  {options.known_lists.begin(), options.known_lists.end()}};
    if (to_output)
        request.deliver = [&streams](const unsigned char* image, std::uint32_t size, QString* reason) {
            return write_image(streams.out->stream(), image, size, reason);
        };
    const backup::BackupOutcome outcome = backup::run_backup(request, printer);
    command.run_over();
    // A stop leaves nothing, the report neither.
    const bool reported = !report || outcome.status == BackupStatus::Stopped || report->write(outcome, why);

    // With --json the object goes out whatever the outcome. In text, an image on standard output
    // moves its summary to standard error, which keeps the text out of the image.
    if (options.json)
        write_json(*streams.out, backup_json(outcome, printer.warnings(), report ? report->reader() : nullptr));
    else if (outcome.status == BackupStatus::Written && to_output)
        write_text(streams.err, backup_text(outcome));
    else if (outcome.status == BackupStatus::Written)
        streams.out->text(backup_text(outcome));
    else
        // The file's name is the user's, which any text can be.
        write_line(streams.err, escape_controls(QStringLiteral("orvik-cart: ") + failure_text(outcome)));
    if (!reported) {
        write_line(streams.err, escape_controls(QStringLiteral("orvik-cart: ") + why));
        // A written image without its report must not count as success, so it ends in
        // kExitUnreadable; a failed backup keeps its own status, as FileExists keeps kExitUsage.
        return outcome.status == BackupStatus::Written ? kExitUnreadable : exit_status(outcome.status);
    }
    return exit_status(outcome.status);
}

}  // namespace orvik::cli
