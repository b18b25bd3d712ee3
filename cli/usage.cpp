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

struct Usage {
    Q_DECLARE_TR_FUNCTIONS(Usage)
};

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

// Lines of --help stay within a terminal's 80 columns; its paragraphs within
// 78, as plain text keeps them.
constexpr int kLineWidth = 79;
constexpr int kParagraphWidth = 78;

// Text broken into lines that keep within a paragraph's width.
QString paragraphs(const QString& text)
{
    return wrapped(text, kParagraphWidth).join(QLatin1Char('\n'));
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
                                  Usage::tr(command.summary));
    }
    // The options of every command, then those of each command that has its own.
    std::vector<std::pair<QString, std::vector<Row>>> option_groups = {{Usage::tr("Options"), {}}};
    for (const Command& command : commands()) {
        std::vector<Row> rows;
        for (const OptionSpec& spec : option_specs()) {
            if (spec.command && belongs_to(spec, command.name))
                rows.emplace_back(typed(spec.option), Usage::tr(spec.option.description().toUtf8().constData()));
        }
        if (!rows.empty())
            option_groups.emplace_back(Usage::tr("Options of %1").arg(QLatin1String(command.name)), rows);
    }
    for (const OptionSpec& spec : option_specs()) {
        if (!spec.command)
            option_groups.front().second.emplace_back(typed(spec.option),
                                                      Usage::tr(spec.option.description().toUtf8().constData()));
    }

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
                                        "Commands:\n"))
                   + table(command_rows, width);
    for (const auto& [heading, rows] : option_groups)
        text += QLatin1Char('\n') + heading + QStringLiteral(":\n") + table(rows, width);
    return text
           + QLatin1Char('\n') + paragraphs(Usage::tr(
               "Exit status: 0 success; 1 the reader or the cartridge could not be read, a command did not reach the "
               "reader or its reply could not be read, or the run was stopped (backup, backup-save: also reads that "
               "differ, or a DUMP.ROM shorter than the cartridge; flash, restore-save: also a failure once writing "
               "began; diagnose: also a reader the cartridge commands cannot find or read); 2 a usage error (backup, "
               "backup-save: also an existing FILE without --force, one --force does not replace or one the command "
               "reads, and diagnose an existing --report FILE; backup: a size that only --size can tell; flash, "
               "restore-save: anything refused before a change); 3 the output could not be written."))
           + QLatin1Char('\n') + paragraphs(Usage::tr(
               "With --json, standard output holds one JSON object, also for these errors."))
           + QLatin1Char('\n') + paragraphs(Usage::tr(
               "Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and restore-save finish the "
               "block they write, or, at a second Ctrl-C, stop before it is programmed where that has not begun."))
           + QLatin1Char('\n');
}

QString version_text()
{
    return QStringLiteral("orvik-cart " ORVIK_VERSION "\n");
}

}  // namespace orvik::cli
