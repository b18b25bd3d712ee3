/*
 * Turns the command line into ParsedArguments, driven by the table in option_specs(). Each row
 * there gives an option's names and help text, the action it leads to, the function that stores
 * its value and the commands it belongs to. parse_arguments() registers the rows with Qt's parser,
 * checks the line as a whole, then calls the take functions of the options that were set. A take
 * function returns a null string when it has stored its value, otherwise the message for the user,
 * and the first message ends the parse.
 */
#include "cli/options.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "backup/size_text.h"
#include "cli/commands.h"

namespace orvik::cli {

namespace {

using Action = ParsedArguments::Action;

// Gives the free functions here a tr() with a translation context of its own.
struct OptionWords {
    Q_DECLARE_TR_FUNCTIONS(OptionWords)
};

// "detect or cart", for the messages that name what was expected.
QString command_names()
{
    QStringList names;
    for (const Command& command : commands())
        names << QLatin1String(command.name);
    // takeLast() needs a non-empty list, so commands() must hold at least one command. Three names
    // a, b and c read "a, b or c".
    const QString last = names.takeLast();
    return names.isEmpty() ? last : OptionWords::tr("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

// Matches the whole name, case included. The pointer is to the element in commands() and is kept
// in Options, so that list has to outlive the parsed options.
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
    // The checks run on the upper-case text, so "c" is stored as 'C'. They also keep the stored
    // letter within 25 of 'A', which code that turns it into a bit number relies on.
    const QString letter = value.toUpper();
    if (letter.size() != 1 || letter.at(0) < QLatin1Char('A') || letter.at(0) > QLatin1Char('Z'))
        return OptionWords::tr("Bad drive '%1': expected one letter from A to Z.").arg(value);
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

QString take_wait(const QString& value, Options& options)
{
    // The empty value comes from with_wait_spelt_out() and is stored as 0 seconds, meaning no
    // limit. That is why a typed 0 is refused below: it would otherwise turn into an endless wait.
    if (value.isEmpty()) {
        options.wait = std::chrono::seconds(0);
        return QString();
    }
    bool number = false;
    const uint seconds = value.toUInt(&number);
    if (!number || seconds == 0)
        return OptionWords::tr("Bad wait '%1': expected a number of seconds, or nothing to wait until a reader "
                               "appears.")
            .arg(value);
    options.wait = std::chrono::seconds(seconds);
    return QString();
}

// Here 0 is a real value, to give up at once. toUInt() also returns 0 for text it cannot read, so
// the number flag is what tells the two apart; negative numbers fail it too.
QString take_busy_wait(const QString& value, Options& options)
{
    bool number = false;
    const uint seconds = value.toUInt(&number);
    if (!number || seconds > 3600)
        return OptionWords::tr("Bad busy wait '%1': expected a number of seconds from 0 to %L2.").arg(value).arg(3600);
    options.busy_wait = std::chrono::seconds(seconds);
    return QString();
}

QString take_size(const QString& value, Options& options)
{
    // The result is stored before it is checked, so after a bad value size is left unset rather
    // than holding an older one.
    options.size = backup::parse_size_text(value);
    if (!options.size)
        return OptionWords::tr("Bad size '%1': expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, "
                               "up to 4M.")
            .arg(value);
    return QString();
}

QString take_force(const QString&, Options& options)
{
    options.force = true;
    return QString();
}

QString take_known_list(const QString& value, Options& options)
{
    // Appended, not replaced: the option may be repeated, and the files keep the order they have
    // on the line.
    options.known_lists << value;
    return QString();
}

QString take_backup_to(const QString& value, Options& options)
{
    options.backup_to = value;
    return QString();
}

QString take_system_block(const QString&, Options& options)
{
    options.system_block = true;
    return QString();
}

QString take_clean(const QString& value, Options& options)
{
    options.clean = value;
    return QString();
}

QString take_force_image(const QString&, Options& options)
{
    options.force_image = true;
    return QString();
}

QString take_watch(const QString&, Options& options)
{
    options.watch = true;
    return QString();
}

// Up to an hour, to the millisecond.
QString take_settle(const QString& value, Options& options)
{
    bool number = false;
    const double seconds = value.toDouble(&number);
    if (!number || !(seconds >= 0 && seconds <= 3600))
        return OptionWords::tr("Bad settle time '%1': expected seconds from 0 to %L2, such as 1 or 0.5.")
            .arg(value)
            .arg(3600);
    // Adding 0.5 before the cast rounds to the nearest millisecond: 0.0016 seconds becomes 2.1 and
    // is cut to 2.
    options.settle = std::chrono::milliseconds(static_cast<long long>(seconds * 1000 + 0.5));
    return QString();
}

QString take_for(const QString& value, Options& options)
{
    options.mednafen_image = value;
    return QString();
}

QString take_report(const QString& value, Options& options)
{
    options.report = value;
    return QString();
}

// Shared by the option table and with_wait_spelt_out(), which has to look for the same word the
// parser knows.
constexpr const char* kWait = "wait";

// --wait takes its number of seconds only when one follows: "--wait" alone,
// or before the next option or a FILE, waits until a reader appears. The
// parser knows no optional values, so that form is spelt out for it.
QStringList with_wait_spelt_out(QStringList arguments)
{
    const QString wait = QStringLiteral("--") + QLatin1String(kWait);
    // Uses the same toUInt() test as take_wait(), so "5s" or a file name does not count as a
    // number and is left on the line as an argument of its own.
    const auto is_number = [](const QString& text) {
        bool number = false;
        text.toUInt(&number);
        return number;
    };
    // Starts at 1 because the first entry is the program's name.
    for (int i = 1; i < arguments.size(); ++i) {
        // What follows "--" is positional, so a "--wait" there is an argument and must stay as
        // typed.
        if (arguments.at(i) == QLatin1String("--"))
            break;
        // "--wait cart" becomes "--wait=" and "cart", while "--wait 5 cart" is left alone. Without
        // the "=", the parser would take "cart" as the option's value, or report a missing value
        // at the end of the line.
        if (arguments.at(i) == wait && !(i + 1 < arguments.size() && is_number(arguments.at(i + 1))))
            arguments[i] = wait + QLatin1Char('=');
    }
    return arguments;
}

// The command field is a list of names separated by spaces; "backup verify" gives two.
QStringList owner_names(const OptionSpec& spec)
{
    return QString::fromLatin1(spec.command).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// "backup", or "backup and backup-save".
QString owners(const OptionSpec& spec)
{
    // Needs a spec that names its commands, or takeLast() would meet an empty list. The caller
    // gets here only after belongs_to() has said no, which it does not do for a spec without
    // commands.
    QStringList names = owner_names(spec);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : OptionWords::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

}  // namespace

// A spec without a command field belongs to all commands. The comparison is with whole names from
// the split list, so an option of "backup-save" alone is not taken for one of "backup".
bool belongs_to(const OptionSpec& spec, const char* command)
{
    return !spec.command || owner_names(spec).contains(QLatin1String(command));
}

// Built on the first call and shared from then on. Keep three rules when adding a row: the long
// name goes last, because messages use the last name; an option without a value name is a flag;
// and take is null only for an option whose action is not Run. The order of rows matters as well,
// since the loops in parse_arguments() report the first match they meet.
const std::vector<OptionSpec>& option_specs()
{
    // The descriptions are translated where --help shows them.
    static const std::vector<OptionSpec> specs = {
        {{{"d", "drive"}, QT_TRANSLATE_NOOP("Usage", "examine only this drive (A to Z)"), "LETTER"}, Action::Run, take_drive},
        {{{"j", "json"}, QT_TRANSLATE_NOOP("Usage", "print one JSON object instead of the log")}, Action::Run, take_json},
        {{{"v", "verbose"}, QT_TRANSLATE_NOOP("Usage", "say on standard error why each drive examined was passed over")}, Action::Run,
         take_verbose},
        {{QStringList{kWait}, QT_TRANSLATE_NOOP("Usage", "wait for a reader to appear, at most SECONDS if given"), "[SECONDS]"}, Action::Run,
         take_wait},
        {{QStringList{"busy-wait"},
          QT_TRANSLATE_NOOP("Usage", "wait at most SECONDS for a reader that another run holds before giving up (10 "
                                     "by default; 0 gives up at once)"),
          "SECONDS"},
         Action::Run, take_busy_wait},
        {{{"h", "help"}, QT_TRANSLATE_NOOP("Usage", "print this help")}, Action::Help, nullptr},
        {{QStringList{"version"}, QT_TRANSLATE_NOOP("Usage", "print the version")}, Action::Version, nullptr},
        {{QStringList{"size"},
          QT_TRANSLATE_NOOP("Usage", "the cartridge's size (512K, 1M, 2M, 4M, or bytes, KiB with K or MiB with M), "
                                     "where neither its flash chips nor the catalogue tell it"),
          "SIZE"},
         Action::Run, take_size, "backup verify"},
        {{QStringList{"force"}, QT_TRANSLATE_NOOP("Usage", "replace FILE (and the --report file) if it exists and is "
                                                           "a file or a link")}, Action::Run, take_force,
         "backup backup-save diagnose"},
        {{QStringList{"known-list"},
          QT_TRANSLATE_NOOP("Usage", "known images from FILE too, before the built-in list: a Logiqx XML or "
                                     "ClrMamePro DAT, a MAME software list, the built-in list's tab-separated format, "
                                     "or a zip holding one; as often as wanted"),
          "FILE"},
         Action::Run, take_known_list, "backup flash backup-save verify", true},
        {{QStringList{"backup-to"},
          QT_TRANSLATE_NOOP("Usage", "write the backup made before any change to FILE (flash: by default the name "
                                     "backup would choose, with -before-flash before its extension; restore-save: "
                                     "FILE's name with -before-restore); never replaces a file"),
          "FILE"},
         Action::Run, take_backup_to, "flash restore-save"},
        {{QStringList{"system-block"}, QT_TRANSLATE_NOOP("Usage", "write the chips' system block too, which the "
                                                                  "console tests at every boot")},
         Action::Run, take_system_block, "flash"},
        {{QStringList{"clean"},
          QT_TRANSLATE_NOOP("Usage", "an image of the same game without a save (an earlier backup, or any image on "
                                     "the list of known images): the save is the pages that differ from it"),
          "IMAGE"},
         Action::Run, take_clean, "backup-save"},
        {{QStringList{"force-image"},
          QT_TRANSLATE_NOOP("Usage", "write IMAGE even where its header does not look like a NEO GEO Pocket "
                                     "program's")},
         Action::Run, take_force_image, "flash"},
        {{QStringList{"watch"},
          QT_TRANSLATE_NOOP("Usage", "after the write, wait for IMAGE to change and write the blocks that differ "
                                     "again, each time, until Ctrl-C")},
         Action::Run, take_watch, "flash"},
        {{QStringList{"settle"},
          QT_TRANSLATE_NOOP("Usage", "with --watch: how long IMAGE must stay the same before it is written (1 by "
                                     "default)"),
          "SECONDS"},
         Action::Run, take_settle, "flash"},
        {{QStringList{"for"},
          QT_TRANSLATE_NOOP("Usage", "the save Mednafen keeps for IMAGE, in its save folder: backup-save writes it "
                                     "there, restore-save takes it from there (without FILE); the cartridge must hold "
                                     "IMAGE's game"),
          "IMAGE"},
         Action::Run, take_for, "backup-save restore-save"},
        {{QStringList{"report"},
          QT_TRANSLATE_NOOP("Usage", "write the report to FILE too, whole or not at all; an existing FILE only with "
                                     "--force (backup: the dump report, plain text: the reader, the cartridge, the "
                                     "image's hashes, its verification and the reads' time; diagnose: its report, as "
                                     "JSON with --json)"),
          "FILE"},
         Action::Run, take_report, "backup diagnose"},
    };
    return specs;
}

// The order of the checks decides which message a faulty line gets: syntax first, then help and
// version, the command, its arguments, repeated options, and last the options' owners and values.
// On an error the returned options hold what was stored up to that point, which includes json and,
// when it was recognised, the command.
ParsedArguments parse_arguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const OptionSpec& spec : option_specs())
        parser.addOption(spec.option);
    // parse() reports failure to the caller, where process() would print a message and end the
    // program itself.
    const bool readable = parser.parse(with_wait_spelt_out(arguments));

    // Read however the line goes on, so that a usage error is told as the
    // line asks: as JSON with --json.
    ParsedArguments parsed;
    parsed.options.json = parser.isSet(QStringLiteral("json"));
    const QStringList positional = parser.positionalArguments();
    // Stays null both for no command and for an unknown one; the two are told apart further down
    // by whether positional is empty.
    const Command* command = positional.isEmpty() ? nullptr : find_command(positional.first());
    parsed.options.command = command;
    // Returns a copy of parsed as it stands at the call, with the message added.
    const auto usage_error = [&parsed](const QString& error) {
        parsed.error = error;
        return parsed;
    };
    if (!readable)
        return usage_error(parser.errorText());

    // Comes before the command checks so that "--help" works with no command or an unknown one. If
    // help and version are both set, help wins because its row comes first.
    for (const OptionSpec& spec : option_specs()) {
        if (spec.action != Action::Run && parser.isSet(spec.option)) {
            parsed.action = spec.action;
            return parsed;
        }
    }

    if (positional.isEmpty())
        return usage_error(OptionWords::tr("Missing command: %1.").arg(command_names()));
    if (!command)
        return usage_error(
            OptionWords::tr("Unknown command '%1': expected %2.").arg(positional.first(), command_names()));
    // The command itself is among the positionals, hence the - 1. With most_arguments 1 and three
    // positionals, 2 > 1 refuses the line and at(2) names the first one too many.
    if (positional.size() - 1 > command->most_arguments)
        return usage_error(OptionWords::tr("Unexpected argument '%1'.").arg(positional.at(1 + command->most_arguments)));
    parsed.options.arguments = positional.mid(1);
    // Qt compares a null and an empty string as equal, so this finds '' as typed. It must be
    // refused because an empty file name is read later as no FILE given, as in target() for the
    // save commands.
    if (parsed.options.arguments.contains(QString()))
        return usage_error(OptionWords::tr("An empty argument ('') names nothing."));

    // A second value would silently win over the first.
    const QStringList given = parser.optionNames();
    // optionNames() lists names as they were typed, repeats included, so "-d C --drive D" gives
    // "d" and "drive", and both count towards the same spec. Repeated flags are let through, since
    // setting them twice changes nothing.
    for (const OptionSpec& spec : option_specs()) {
        const QStringList names = spec.option.names();
        const auto times =
            std::count_if(given.begin(), given.end(), [&](const QString& name) { return names.contains(name); });
        if (times > 1 && !spec.many && !spec.option.valueName().isEmpty())
            return usage_error(OptionWords::tr("--%1 is given more than once.").arg(names.constLast()));
    }

    for (const OptionSpec& spec : option_specs()) {
        // Help and version have no take function; they were dealt with above.
        if (!spec.take || !parser.isSet(spec.option))
            continue;
        if (!belongs_to(spec, command->name))
            return usage_error(OptionWords::tr("--%1 is an option of %2.")
                                   .arg(spec.option.names().constLast(), owners(spec)));
        // A flag has no values to loop over, so one empty string stands in for them and its take
        // function runs once.
        const QStringList values = spec.option.valueName().isEmpty() ? QStringList{QString()}
                                                                       : parser.values(spec.option);
        for (const QString& value : values) {
            const QString error = spec.take(value, parsed.options);
            // Tests for null, not empty: a null string is the take functions' sign of success.
            if (!error.isNull())
                return usage_error(error);
        }
    }
    // Set to Run only here, after the last option has been accepted.
    parsed.action = Action::Run;
    return parsed;
}

// Uses the full parse rather than a search for "--json", so that "-j" counts and the same text
// after "--" or as another option's value does not. The answer holds for a line with a usage error
// too; the message made on the way is dropped.
bool asks_for_json(const QStringList& arguments)
{
    return parse_arguments(arguments).options.json;
}

}  // namespace orvik::cli
