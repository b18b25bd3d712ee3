#include "cli/options.h"

#include <QCommandLineParser>

#include "cli/commands.h"

namespace orvik::cli {

namespace {

using Action = ParsedArguments::Action;

ParsedArguments usage_error(const QString& error)
{
    ParsedArguments parsed;
    parsed.error = error;
    return parsed;
}

// "detect or cart", for the messages that name what was expected.
QString command_names()
{
    QStringList names;
    for (const Command& command : commands())
        names << QLatin1String(command.name);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

const Command* find_command(const QString& name)
{
    for (const Command& command : commands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

QString take_drive(const QString& value, Options& options)
{
    const QString letter = value.toUpper();
    if (letter.size() != 1 || letter.at(0) < QLatin1Char('A') || letter.at(0) > QLatin1Char('Z'))
        return QStringLiteral("Bad drive '%1': expected one letter from A to Z.").arg(value);
    options.drive = letter.at(0).toLatin1();
    return QString();
}

QString take_json(const QString&, Options& options)
{
    options.json = true;
    return QString();
}

QString take_verbose(const QString&, Options& options)
{
    options.verbose = true;
    return QString();
}

}  // namespace

const std::vector<OptionSpec>& option_specs()
{
    static const std::vector<OptionSpec> specs = {
        {{{"d", "drive"}, "examine only this drive (A to Z)", "LETTER"}, Action::Run, take_drive},
        {{{"j", "json"}, "print one JSON object instead of the log"}, Action::Run, take_json},
        {{{"v", "verbose"}, "say on standard error why each drive examined was passed over"}, Action::Run,
         take_verbose},
        {{{"h", "help"}, "print this help"}, Action::Help, nullptr},
        {{QStringList{"version"}, "print the version"}, Action::Version, nullptr},
    };
    return specs;
}

ParsedArguments parse_arguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const OptionSpec& spec : option_specs())
        parser.addOption(spec.option);
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());

    ParsedArguments parsed;
    for (const OptionSpec& spec : option_specs()) {
        if (spec.action != Action::Run && parser.isSet(spec.option)) {
            parsed.action = spec.action;
            return parsed;
        }
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usage_error(QStringLiteral("Missing command: %1.").arg(command_names()));
    const Command* command = find_command(positional.first());
    if (!command)
        return usage_error(
            QStringLiteral("Unknown command '%1': expected %2.").arg(positional.first(), command_names()));
    if (positional.size() - 1 > command->most_arguments)
        return usage_error(QStringLiteral("Unexpected argument '%1'.").arg(positional.at(1 + command->most_arguments)));
    parsed.options.command = command;
    parsed.options.arguments = positional.mid(1);

    for (const OptionSpec& spec : option_specs()) {
        if (!spec.take || !parser.isSet(spec.option))
            continue;
        const QString value = spec.option.valueName().isEmpty() ? QString() : parser.value(spec.option);
        const QString error = spec.take(value, parsed.options);
        if (!error.isNull())
            return usage_error(error);
    }
    parsed.action = Action::Run;
    return parsed;
}

}  // namespace orvik::cli
