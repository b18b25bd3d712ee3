/*
 * Builds the help and version texts. The help is drawn from the same command and option tables the
 * rest of the front end declares: usage_text first collects rows of typed form and description,
 * then measures them, and only then lays them out, because one column width is shared by the
 * command table and the option groups. Paragraphs and second columns are wrapped to the width the
 * caller gives.
 */
#include "cli/usage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "cli/columns.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

namespace {

// Gives the free functions here a translation context; it is never made into an object.
struct Usage {
    Q_DECLARE_TR_FUNCTIONS(Usage)
};

using Row = std::pair<QString, QString>;  // what is typed, and what it does

// "-d, --drive LETTER", with long-only names under the long names of the others.
QString typed(const QCommandLineOption& option)
{
    // One-letter names get one dash and longer ones two, in the order the option holds its names.
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    // Four spaces stand in for a short name such as "-d, ". The first name decides, so an option
    // with both forms must declare the short one first to line up.
    if (option.names().constFirst().size() > 1)
        text.prepend(QStringLiteral("    "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// Text broken into lines of at most width columns.
QString paragraphs(const QString& text, int width)
{
    return wrapped(text, width).join(QLatin1Char('\n'));
}

// The rows' first column width columns wide, each line at most line_width.
QString table(const std::vector<Row>& rows, int width, int line_width)
{
    // Where a wrapped description goes on: past the two leading spaces and the first column. With
    // a width of 20 and a line_width of 79, descriptions start after 22 columns and have 57 left.
    const QString indent(2 + width, QLatin1Char(' '));
    QString text;
    for (const auto& [left, right] : rows) {
        // The left side is padded but never cut, so width must cover the longest one or its
        // description shifts right.
        const QStringList lines = wrapped(right, line_width - indent.size());
        text += QStringLiteral("  ") + left.leftJustified(width) + lines.join(QLatin1Char('\n') + indent)
                + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

QString usage_text(int columns)
{
    // The last column stays free, as a terminal wraps a line that fills it;
    // paragraphs keep one more free, as plain text does.
    const int line_width = columns - 1;
    // At the default 80 columns, tables may fill 79 and paragraphs 78.
    const int paragraph_width = columns - 2;
    std::vector<Row> command_rows;
    for (const Command& command : commands()) {
        const QString arguments = QLatin1String(command.arguments);
        command_rows.emplace_back(QLatin1String(command.name) + (arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments),
                                  Usage::tr(command.summary));
    }
    // The options of every command, then those of each command that has its own.
    std::vector<std::pair<QString, std::vector<Row>>> option_groups = {{Usage::tr("Options"), {}}};
    // A command without options of its own gets no group, so no heading stands over an empty
    // table.
    for (const Command& command : commands()) {
        std::vector<Row> rows;
        // The description doubles as the translation key. Its UTF-8 bytes are a temporary that
        // lives until the full expression ends, long enough for tr to return its own string.
        for (const OptionSpec& spec : option_specs()) {
            if (spec.command && belongs_to(spec, command.name))
                rows.emplace_back(typed(spec.option), Usage::tr(spec.option.description().toUtf8().constData()));
        }
        if (!rows.empty())
            option_groups.emplace_back(Usage::tr("Options of %1").arg(QLatin1String(command.name)), rows);
    }
    // An option without a command goes to the front group, which was put in the list before the
    // others so that the general options are printed first though they are gathered last.
    for (const OptionSpec& spec : option_specs()) {
        if (!spec.command)
            option_groups.front().second.emplace_back(typed(spec.option),
                                                      Usage::tr(spec.option.description().toUtf8().constData()));
    }

    // The longest left side of any table, plus two columns of gap: a longest entry of 18
    // characters gives 20. Measuring the groups together keeps their descriptions in one column.
    int width = 0;
    for (const Row& row : command_rows)
        width = std::max(width, static_cast<int>(row.first.size()) + 2);
    for (const auto& group : option_groups) {
        for (const Row& row : group.second)
            width = std::max(width, static_cast<int>(row.first.size()) + 2);
    }
    QString text = paragraphs(Usage::tr("Usage: orvik-cart [options] <command>\n"
                                        "\n"
                                        "Reads the Orvik USB cartridge reader from a terminal or a script.\n"
                                        "\n"
                                        "Commands:\n"),
                              paragraph_width)
                   + table(command_rows, width, line_width);
    // A table ends its last row with a newline, so the one added here leaves an empty line before
    // the heading.
    for (const auto& [heading, rows] : option_groups)
        text += QLatin1Char('\n') + heading + QStringLiteral(":\n") + table(rows, width, line_width);
    return text
           + QLatin1Char('\n') + paragraphs(Usage::tr(
               "Exit status: 0 success; 1 the reader or the cartridge could not be read, a command did not reach the "
               "reader or its reply could not be read, or the run was stopped (backup, backup-save: also reads that "
               "differ, or a DUMP.ROM shorter than the cartridge; flash, restore-save: also a failure once writing "
               "began; diagnose: also a reader the cartridge commands cannot find or read); 2 a usage error (backup, "
               "backup-save: also an existing FILE without --force, one --force does not replace or one the command "
               "reads, and diagnose an existing --report FILE; backup: a size that only --size can tell; flash, "
               "restore-save: anything refused before a change); 3 the output could not be written."), paragraph_width)
           + QLatin1Char('\n') + paragraphs(Usage::tr(
               "With --json, standard output holds one JSON object, also for these errors."), paragraph_width)
           + QLatin1Char('\n') + paragraphs(Usage::tr(
               "Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and restore-save finish the "
               "block they write, or, at a second Ctrl-C, stop before it is programmed where that has not begun."), paragraph_width)
           + QLatin1Char('\n');
}

QString version_text()
{
    // The literals are joined when compiled, so ORVIK_VERSION must be a string literal.
    return QStringLiteral("orvik-cart " ORVIK_VERSION "\n");
}

}  // namespace orvik::cli
