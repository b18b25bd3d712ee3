#include "cli/usage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::cli {

namespace {

using Row = std::pair<QString, QString>;  // what is typed, and what it does

// "-d, --drive LETTER", with long-only names under the long names of the others.
QString typed(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (option.names().constFirst().size() > 1)
        text.prepend(QStringLiteral("    "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// Lines of --help stay within a terminal's 80 columns.
constexpr int kLineWidth = 79;

// words, broken into lines of at most width characters (a longer word stands alone).
QStringList wrapped(const QString& words, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines << line;
}

QString table(const std::vector<Row>& rows, int width)
{
    const QString indent(2 + width, QLatin1Char(' '));
    QString text;
    for (const auto& [left, right] : rows) {
        const QStringList lines = wrapped(right, kLineWidth - indent.size());
        text += QStringLiteral("  ") + left.leftJustified(width) + lines.join(QLatin1Char('\n') + indent)
                + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

QString usage_text()
{
    std::vector<Row> command_rows;
    for (const Command& command : commands()) {
        const QString arguments = QLatin1String(command.arguments);
        command_rows.emplace_back(QLatin1String(command.name) + (arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments),
                                  QLatin1String(command.summary));
    }
    // The options of every command, then those of each command that has its own.
    std::vector<std::pair<QString, std::vector<Row>>> option_groups = {{QStringLiteral("Options"), {}}};
    for (const Command& command : commands()) {
        std::vector<Row> rows;
        for (const OptionSpec& spec : option_specs()) {
            if (spec.command && belongs_to(spec, command.name))
                rows.emplace_back(typed(spec.option), spec.option.description());
        }
        if (!rows.empty())
            option_groups.emplace_back(QStringLiteral("Options of ") + QLatin1String(command.name), rows);
    }
    for (const OptionSpec& spec : option_specs()) {
        if (!spec.command)
            option_groups.front().second.emplace_back(typed(spec.option), spec.option.description());
    }

    int width = 0;
    for (const Row& row : command_rows)
        width = std::max(width, static_cast<int>(row.first.size()) + 2);
    for (const auto& group : option_groups) {
        for (const Row& row : group.second)
            width = std::max(width, static_cast<int>(row.first.size()) + 2);
    }
    QString text = QStringLiteral("Usage: orvik-cart [options] <command>\n"
                                  "\n"
                                  "Reads the Orvik USB cartridge reader from a terminal or a script.\n"
                                  "\n"
                                  "Commands:\n")
                   + table(command_rows, width);
    for (const auto& [heading, rows] : option_groups)
        text += QLatin1Char('\n') + heading + QStringLiteral(":\n") + table(rows, width);
    return text
           + QStringLiteral("\n"
                            "Exit status: 0 success; 1 the reader or the cartridge could not be read, a\n"
                            "command did not reach the reader or its reply could not be read, or the run\n"
                            "was stopped (backup, backup-save: also reads that differ, or a DUMP.ROM\n"
                            "shorter than the cartridge; flash, restore-save: also a failure once writing\n"
                            "began; diagnose: also a reader the cartridge commands cannot find or read); 2\n"
                            "a usage error (backup, backup-save: also an existing FILE without --force, one\n"
                            "--force does not replace or one the command reads, and diagnose an existing\n"
                            "--report FILE; backup: a size that only --size can tell; flash, restore-save:\n"
                            "anything refused before a change); 3 the output could not be written.\n"
                            "With --json, standard output holds one JSON object, also for these errors.\n"
                            "Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and\n"
                            "restore-save finish the block they write, or, at a second Ctrl-C, stop before\n"
                            "it is programmed where that has not begun.\n");
}

QString version_text()
{
    return QStringLiteral("orvik-cart " ORVIK_VERSION "\n");
}

}  // namespace orvik::cli
