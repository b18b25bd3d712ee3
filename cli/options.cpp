#include "cli/options.h"

#include <QCommandLineParser>

#include "backup/size_text.h"

namespace orvik::cli {

namespace {

ParsedArguments usage_error(const QString& error)
{
    ParsedArguments parsed;
    parsed.error = error;
    return parsed;
}

}  // namespace

ParsedArguments parse_arguments(const QStringList& arguments)
{
    // The usage text lives in usage.cpp; the parser only needs the names.
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption json({"j", "json"}, QString());
    const QCommandLineOption verbose({"v", "verbose"}, QString());
    const QCommandLineOption drive({"d", "drive"}, QString(), QStringLiteral("letter"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("bytes"));
    const QCommandLineOption force(QStringLiteral("force"), QString());
    const QCommandLineOption known_list(QStringLiteral("known-list"), QString(), QStringLiteral("file"));
    parser.addOptions({help, version, json, verbose, drive, size, force, known_list});
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());

    ParsedArguments parsed;
    if (parser.isSet(help)) {
        parsed.action = ParsedArguments::Action::Help;
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.action = ParsedArguments::Action::Version;
        return parsed;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usage_error(QStringLiteral("Missing command: detect, cart or backup."));
    const QString& command = positional.first();
    if (command == QLatin1String("detect"))
        parsed.options.command = Command::Detect;
    else if (command == QLatin1String("cart"))
        parsed.options.command = Command::Cart;
    else if (command == QLatin1String("backup"))
        parsed.options.command = Command::Backup;
    else
        return usage_error(QStringLiteral("Unknown command '%1': expected detect, cart or backup.").arg(command));
    const bool backup = parsed.options.command == Command::Backup;
    if (positional.size() > (backup ? 2 : 1))
        return usage_error(QStringLiteral("Unexpected argument '%1'.").arg(positional.last()));
    if (!backup && (parser.isSet(size) || parser.isSet(force) || parser.isSet(known_list)))
        return usage_error(QStringLiteral("--size, --force and --known-list are options of backup."));
    if (backup) {
        parsed.options.file = positional.value(1);
        if (parser.isSet(size)) {
            parsed.options.size = backup::parse_size_text(parser.value(size));
            if (!parsed.options.size)
                return usage_error(QStringLiteral("Bad size '%1': expected 512K, 1M, 2M, 4M, or bytes that are a "
                                                  "multiple of 1024, up to 4M.")
                                       .arg(parser.value(size)));
        }
        parsed.options.force = parser.isSet(force);
        parsed.options.known_lists = parser.values(known_list);
    }

    if (parser.isSet(drive)) {
        const QString letter = parser.value(drive).toUpper();
        if (letter.size() != 1 || letter.at(0) < QLatin1Char('A') || letter.at(0) > QLatin1Char('Z'))
            return usage_error(
                QStringLiteral("Bad drive '%1': expected one letter from A to Z.").arg(parser.value(drive)));
        parsed.options.drive = letter.at(0).toLatin1();
    }
    parsed.options.json = parser.isSet(json);
    parsed.options.verbose = parser.isSet(verbose);
    parsed.action = ParsedArguments::Action::Run;
    return parsed;
}

}  // namespace orvik::cli
