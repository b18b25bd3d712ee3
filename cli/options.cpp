#include "cli/options.h"

#include <QCommandLineParser>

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
    parser.addOptions({help, version, json, verbose, drive});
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
        return usage_error(QStringLiteral("Missing command: detect or cart."));
    if (positional.size() > 1)
        return usage_error(QStringLiteral("Unexpected argument '%1'.").arg(positional.at(1)));
    const QString& command = positional.first();
    if (command == QLatin1String("detect"))
        parsed.options.command = Command::Detect;
    else if (command == QLatin1String("cart"))
        parsed.options.command = Command::Cart;
    else
        return usage_error(QStringLiteral("Unknown command '%1': expected detect or cart.").arg(command));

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
