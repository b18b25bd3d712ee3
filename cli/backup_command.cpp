#include "cli/backup_command.h"

#include <optional>

#include <QFile>
#include <QJsonDocument>

#include "backup/known_list.h"
#include "cli/backup_printer.h"
#include "cli/backup_report.h"
#include "cli/front_end.h"
#include "cli/only_drive_platform.h"
#include "cli/output.h"
#include "cli/progress_bar.h"
#include "cli/stop_signals.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

using backup::BackupStatus;

// Far more than any list of these cartridges' images; a file larger than
// this (or one that never ends, such as /dev/zero) is not a list.
constexpr qint64 kLargestList = 16 << 20;

// One of the user's lists; nothing, with why, when it cannot be used.
std::optional<std::vector<backup::KnownImage>> read_list(const QString& name, QString& why)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return std::nullopt;
    }
    const QByteArray text = file.read(kLargestList + 1);
    if (text.size() > kLargestList) {
        why = QStringLiteral("larger than %1 MiB, so not a list of known images").arg(kLargestList >> 20);
        return std::nullopt;
    }
    backup::KnownList list = backup::parse_known_list(text.toStdString());
    if (!list.error.empty()) {
        why = QString::fromStdString(list.error);
        return std::nullopt;
    }
    return std::move(list.images);
}

// The built-in list, then each of the user's in order; nothing, with the
// reason on err, when one of them cannot be used.
std::optional<std::vector<backup::KnownImage>> known_images(const QStringList& files, std::FILE* err)
{
    std::vector<backup::KnownImage> known = backup::builtin_known_images();
    for (const QString& name : files) {
        QString why;
        const auto list = read_list(name, why);
        if (!list) {
            write_line(err, QStringLiteral("orvik-cart: --known-list %1: %2").arg(name, why));
            return std::nullopt;
        }
        known.insert(known.end(), list->begin(), list->end());
    }
    return known;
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
    const auto known = known_images(options.known_lists, streams.err);
    if (!known)
        return kExitUsage;
    std::optional<OnlyDrivePlatform> only_drive;
    if (options.drive)
        only_drive.emplace(options.drive);
    std::optional<ProgressBar> bar;
    if (is_terminal(streams.err))
        bar.emplace(streams.err);
    BackupPrinter printer(streams.err, bar ? &*bar : nullptr, options.json);
    const StopSignals stop;
    const backup::BackupRequest request{options.arguments.value(0), options.size, options.force, *known,
                                        [&stop] { return stop.requested(); }};
    const backup::BackupOutcome outcome = backup::run_backup(request, printer);
    if (bar)
        bar->reset();

    if (options.json)
        streams.out->text(QString::fromUtf8(QJsonDocument(backup_json(outcome, printer.warnings())).toJson()));
    else if (outcome.status == BackupStatus::Written)
        streams.out->text(backup_text(outcome));
    else
        write_line(streams.err, QStringLiteral("orvik-cart: ") + failure_text(outcome));
    return exit_status(outcome.status);
}

}  // namespace orvik::cli
