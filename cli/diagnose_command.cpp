/*
 * Runs the reader diagnosis and delivers one text, plain or JSON, to standard output and, with
 * --report, to a file as well. run_diagnose opens the file first, then sets up the drive
 * restriction, the bar and the printer, and builds all its output from the single Diagnosis the
 * run returns. diagnosis_json assembles the object with helpers that turn enum values into fixed
 * keys and missing values into null, so its top-level fields are there however far the run got.
 */
#include "cli/diagnose_command.h"

#include <optional>

#include <QJsonArray>
#include <QJsonDocument>

#include "backup/system_path.h"
#include "cli/front_end.h"
#include "cli/json_report.h"
#include "cli/log_printer.h"
#include "cli/only_drive_platform.h"
#include "cli/progress_bar.h"
#include "cli/refusal.h"
#include "cli/terminal_text.h"
#include "cli/words.h"
#include "files/whole_file.h"
#include "log/system_error.h"
#include "runs/diagnosis_text.h"

namespace orvik::cli {

namespace {

using device::SecondBase;

QString hex_key(const QByteArray& bytes)
{
    return hex_text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The keys are for programs to match on, so they are not translated. With no default case, a
// compiler that checks switches can point at a verdict added without a key; Ready breaks out to
// the return at the end, which also gives every path a value.
QString readiness_key(DiagnosisVerdict verdict)
{
    switch (verdict) {
    case DiagnosisVerdict::NoReader:
        return QStringLiteral("no_reader");
    case DiagnosisVerdict::ReaderBusy:
        return QStringLiteral("reader_busy");
    case DiagnosisVerdict::Stopped:
        return QStringLiteral("stopped");
    case DiagnosisVerdict::NotAnswering:
        return QStringLiteral("not_answering");
    case DiagnosisVerdict::NotLabelled:
        return QStringLiteral("not_labelled");
    case DiagnosisVerdict::WindowUnreadable:
        return QStringLiteral("window_unreadable");
    case DiagnosisVerdict::NoHeader:
        return QStringLiteral("no_header");
    case DiagnosisVerdict::BackupsOnly:
        return QStringLiteral("backups_only");
    case DiagnosisVerdict::RewriteRefused:
        return QStringLiteral("rewrite_refused");
    case DiagnosisVerdict::Ready:
        break;
    }
    return QStringLiteral("ready");
}

// Built like readiness_key: Nothing is the case that breaks out to the final return.
QString second_base_key(SecondBase answer)
{
    switch (answer) {
    case SecondBase::NotAsked:
        return QStringLiteral("not_asked");
    case SecondBase::Chip:
        return QStringLiteral("chip");
    case SecondBase::NoChip:
        return QStringLiteral("no_chip");
    case SecondBase::Mirror:
        return QStringLiteral("mirror");
    case SecondBase::Unreadable:
        return QStringLiteral("unreadable");
    case SecondBase::Nothing:
        break;
    }
    return QStringLiteral("nothing");
}

// Empty text becomes null, which is what a default QJsonValue holds, so a program need not treat
// an empty string as a special case.
QJsonValue text_or_null(const std::string& text)
{
    return text.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(text));
}

QJsonObject spread_json(const TimeSpread& spread)
{
    // The spread is in microseconds and the JSON in milliseconds: 2500 becomes 2.5, as the
    // division is done in double. With no tries there is no measurement behind the three times,
    // and each is null.
    const auto ms = [&](double us) { return spread.tries ? QJsonValue(us / 1000) : QJsonValue(); };
    return {{"tries", spread.tries},
            {"min_ms", ms(spread.min_us)},
            {"median_ms", ms(spread.median_us)},
            {"max_ms", ms(spread.max_us)}};
}

QJsonValue reader_json(const Diagnosis& found)
{
    // One search finding the reader is enough for an object; found_by_detect and found_by_label
    // then tell which one did.
    if (!found.letter_found && !found.label_found)
        return QJsonValue();
    // Stays null unless the words are present, so a list that was not read differs from an empty
    // one.
    QJsonValue words;
    if (found.board_words) {
        QJsonArray list;
        for (const std::uint16_t word : *found.board_words)
            list.append(word);
        words = list;
    }
    // The drive letter is made a QString so that it is written as text, such as "E", and not as a
    // character code. A sector size of 0 is given as null.
    return QJsonObject{
        {"drive", QString(QLatin1Char(found.drive))},
        {"found_by_detect", found.letter_found},
        {"found_by_label", found.label_found},
        {"same_drive", found.same_drive},
        {"drive_type", static_cast<int>(found.drive_type)},
        {"volume_label", found.volume_label},
        {"folder", text_or_null(found.facts.folder)},
        {"file_system", text_or_null(found.facts.file_system)},
        {"mount_options", text_or_null(found.facts.options)},
        {"device", text_or_null(found.facts.device)},
        {"bus", text_or_null(found.facts.bus)},
        {"sector_size", found.facts.sector_size ? QJsonValue(static_cast<qint64>(found.facts.sector_size)) : QJsonValue()},
        {"identity", hex_key(found.identity)},
        {"serial", found.serial ? QJsonValue(hex_key(*found.serial)) : QJsonValue()},
        {"board_words", words},
        {"board", found.board.isEmpty() ? QJsonValue() : QJsonValue(found.board)},
    };
}

QJsonValue cartridge_json(const Diagnosis& found)
{
    // A cartridge that was not examined is a single null, which a program can tell from an
    // examined one with null fields inside.
    if (!found.cartridge_examined)
        return QJsonValue();
    const backup::ChipProbe& probe = found.probe;
    // Only these three answers have an identifier to show. For the others at_second_base is null,
    // and second_base gives the reason.
    const bool answered = probe.second_base == SecondBase::Chip || probe.second_base == SecondBase::NoChip
                          || probe.second_base == SecondBase::Mirror;
    // Reading and parsing the header are reported apart: one that was read but did not parse gives
    // its bytes in hex, header_parsed false, and null for game_number and title.
    return QJsonObject{
        {"identifier", probe.first_read ? QJsonValue(identifier_json(probe.first)) : QJsonValue()},
        {"at_second_base", answered ? QJsonValue(identifier_json(probe.at_second_base)) : QJsonValue()},
        {"second_base", second_base_key(probe.second_base)},
        {"flash_size", probe.size ? QJsonValue(static_cast<qint64>(probe.size)) : QJsonValue()},
        {"rewritten_command_file_carried_out",
         found.rewritten_file_carried_out ? QJsonValue(*found.rewritten_file_carried_out) : QJsonValue()},
        {"header", found.header_read ? QJsonValue(hex_key(found.header)) : QJsonValue()},
        {"header_parsed", found.header_parsed},
        {"game_number", found.header_parsed ? QJsonValue(found.game_number) : QJsonValue()},
        {"title", found.header_parsed ? QJsonValue(found.title) : QJsonValue()},
    };
}

}  // namespace

// Works from the finished Diagnosis alone and asks the reader nothing. The report name is recorded
// before the file is committed, so it says which file was asked for, not that it was written.
QJsonObject diagnosis_json(const Diagnosis& found, const QString& report)
{
    const DiagnosisVerdict verdict = diagnosis_verdict(found);
    QJsonArray commands;
    for (const CommandTiming& command : found.commands) {
        QJsonObject timing = spread_json(command.spread);
        // Padded to four hex digits in lower case: a code of 31 becomes "0x001f".
        timing.insert("code", QStringLiteral("0x%1").arg(command.code, 4, 16, QLatin1Char('0')));
        timing.insert("kind", command_kind(command.code));
        commands.append(timing);
    }
    QJsonArray reads;
    for (const WindowRead& read : found.reads) {
        QJsonObject timing = spread_json(read.spread);
        timing.insert("size", static_cast<qint64>(read.size));
        timing.insert("delivered", static_cast<qint64>(read.delivered));
        reads.append(timing);
    }
    // verdict uses the same reader_works test as the exit status, which counts a stop request too,
    // while readiness keeps the finer answer.
    return {
        {"command", "diagnose"},
        {"verdict", reader_works(verdict) ? "success" : "failure"},
        {"readiness", readiness_key(verdict)},
        {"summary", diagnosis_summary(found)},
        {"version", found.version},
        {"system", found.system},
        {"reader", reader_json(found)},
        {"round_trips", commands},
        {"reads", reads},
        {"cartridge", cartridge_json(found)},
        {"errors", QJsonArray::fromStringList(found.errors)},
        {"report", report.isEmpty() ? QJsonValue() : QJsonValue(report)},
    };
}

int run_diagnose(const Options& options, const Streams& streams)
{
    // The report's file is checked before the reader is asked anything, so
    // that a name that is taken costs nothing.
    std::optional<files::WholeFile> file;
    if (!options.report.isEmpty()) {
        file.emplace(backup::system_path(options.report), options.force);
        // name_taken separates the two failures: a file that exists, where --force helps, and one
        // that could not be opened for another reason, where the system's error is quoted.
        if (!file->open()) {
            const QString why = file->name_taken()
                                    ? CommandLine::tr("%1 exists; give --force to replace it.").arg(options.report)
                                    : QStringLiteral("%1: %2").arg(options.report, systemErrorText(file->error()));
            return refuse(options, *streams.out, streams.err, kExitUsage, why);
        }
    }
    std::optional<OnlyDrivePlatform> only_drive;
    if (options.drive)
        only_drive.emplace(options.drive);
    std::optional<ProgressBar> bar;
    if (is_terminal(streams.err))
        bar.emplace(streams.err);
    // The printer gets no output stream, with or without --json: the report is written whole at
    // the end, and log lines must not mix with it.
    LogPrinter printer(nullptr, streams.err, options.verbose, bar ? &*bar : nullptr, streams.stop);
    const Diagnosis found = run_diagnosis({QStringLiteral(ORVIK_VERSION), options.drive}, printer);
    // The arrow calls the bar's own reset, which clears its line before the report is printed.
    // bar.reset() would instead destroy the object whose address the printer was given.
    if (bar)
        bar->reset();

    const QJsonObject json = diagnosis_json(found, options.report);
    // Standard output and the file share this string, so under --json the file holds JSON too.
    const QString text = options.json ? QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented))
                                      : diagnosis_report(found);
    streams.out->text(text);
    // The report is in English for whoever answers the bug report; its
    // verdict is said in the person's language too.
    const QString summary = diagnosis_summary(found);
    // In an English session the two summaries are equal, and the line would only repeat the
    // report. With --json the translated summary is already in the object.
    if (!options.json && summary != diagnosis_summary_in_english(found))
        write_line(streams.err, QStringLiteral("orvik-cart: ") + summary);
    // The report has been printed by now, so a failure here costs only the copy in the file.
    // kExitUnwritten then takes the place of the status the diagnosis would have given.
    if (file) {
        const QByteArray bytes = text.toUtf8();
        if (!file->commit(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
            write_line(streams.err, CommandLine::tr("orvik-cart: the report could not be written to %1: %2")
                                        .arg(escape_controls(options.report), systemErrorText(file->error())));
            return kExitUnwritten;
        }
    }
    if (streams.stop->requested())
        write_line(streams.err, CommandLine::tr("orvik-cart: stopped."));
    // A stop request fails the command even where the reader had already been shown to work.
    return reader_works(diagnosis_verdict(found)) && !streams.stop->requested() ? kExitSuccess : kExitUnreadable;
}

}  // namespace orvik::cli
