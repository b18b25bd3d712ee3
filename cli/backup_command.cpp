#include "cli/backup_command.h"

#include <cstring>
#include <optional>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "backup/known_list.h"
#include "backup/system_path.h"
#include "cli/backup_printer.h"
#include "cli/backup_report.h"
#include "cli/cartridge_command.h"
#include "cli/front_end.h"
#include "cli/json_report.h"
#include "cli/output.h"
#include "cli/progress_bar.h"
#include "cli/refusal.h"
#include "cli/terminal_text.h"
#include "cli/words.h"
#include "files/input_file.h"
#include "log/system_error.h"

namespace orvik::cli {

namespace {

using backup::BackupStatus;

// Far more than any list of these cartridges' images; a file larger than
// this (or one that never ends) is not a list.
constexpr std::size_t kLargestList = 16 << 20;

// One of the user's lists; nothing, with why, when it cannot be used.
std::optional<std::vector<backup::KnownImage>> read_list(const QString& name, QString& why)
{
    std::string text;
    platform::Error error;
    if (!files::read_input_file(backup::system_path(name), kLargestList, &text, &error)) {
        why = systemErrorText(error);
        return std::nullopt;
    }
    if (text.size() > kLargestList) {
        why = CommandLine::tr("larger than %L1 MiB, so not a list of known images").arg(kLargestList >> 20);
        return std::nullopt;
    }
    backup::KnownList list = backup::parse_known_list(text);
    if (!list.error.empty()) {
        why = QString::fromStdString(list.error);
        return std::nullopt;
    }
    return std::move(list.images);
}

// The built-in list, then each of the user's in order; nothing, with the
// reason, when one of them cannot be used.
std::optional<std::vector<backup::KnownImage>> known_images(const QStringList& files, QString& why)
{
    std::vector<backup::KnownImage> known = backup::builtin_known_images();
    for (const QString& name : files) {
        const auto list = read_list(name, why);
        if (!list) {
            why = CommandLine::tr("--known-list %1: %2").arg(name, why);
            return std::nullopt;
        }
        known.insert(known.end(), list->begin(), list->end());
    }
    return known;
}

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
    const int error = write_bytes(out, reinterpret_cast<const char*>(image), size);
    if (error != 0)
        *why = QString::fromLocal8Bit(std::strerror(error));
    return error == 0;
}

int exit_status(BackupStatus status)
{
    switch (status) {
    case BackupStatus::Written:
        return kExitSuccess;
    case BackupStatus::SizeUnknown:
    case BackupStatus::FileExists:
        return kExitUsage;
    default:
        return kExitUnreadable;
    }
}

}  // namespace

int run_backup(const Options& options, const Streams& streams)
{
    const bool to_output = options.arguments.value(0) == QLatin1String(kStandardOutput);
    if (to_output && options.json)
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("FILE - writes the image to standard output, which --json needs for its object."));
    if (to_output && is_terminal(streams.out->stream()))
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("FILE - writes the image to standard output, which is a terminal here; "
                                      "send it to a file or a program."));
    QString why;
    const auto known = known_images(options.known_lists, why);
    if (!known)
        return refuse(options, *streams.out, streams.err, kExitUsage, why);
    CartridgeCommand command(options, streams.err);
    const StopSignals& stop = *streams.stop;
    BackupPrinter printer(streams.err, command.bar(), options.json, stop);
    backup::BackupRequest request{options.arguments.value(0), options.size, options.force, *known, {}};
    if (to_output)
        request.deliver = [&streams](const unsigned char* image, std::uint32_t size, QString* reason) {
            return write_image(streams.out->stream(), image, size, reason);
        };
    const backup::BackupOutcome outcome = backup::run_backup(request, printer);
    command.run_over();

    if (options.json)
        write_json(*streams.out, backup_json(outcome, printer.warnings()));
    else if (outcome.status == BackupStatus::Written && to_output)
        write_text(streams.err, backup_text(outcome));
    else if (outcome.status == BackupStatus::Written)
        streams.out->text(backup_text(outcome));
    else
        // The file's name is the user's, which any text can be.
        write_line(streams.err, escape_controls(QStringLiteral("orvik-cart: ") + failure_text(outcome)));
    return exit_status(outcome.status);
}

}  // namespace orvik::cli
