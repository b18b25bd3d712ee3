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

QString table(const std::vector<Row>& rows, int width)
{
    QString text;
    for (const auto& [left, right] : rows)
        text += QStringLiteral("  ") + left.leftJustified(width) + right + QLatin1Char('\n');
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
    std::vector<Row> option_rows;
    for (const OptionSpec& spec : option_specs())
        option_rows.emplace_back(typed(spec.option), spec.option.description());

    int width = 0;
    for (const auto& rows : {command_rows, option_rows}) {
        for (const Row& row : rows)
            width = std::max(width, static_cast<int>(row.first.size()) + 2);
    }
    return QStringLiteral("Usage: orvik-cart [options] <command>\n"
                          "\n"
                          "Reads the Orvik USB cartridge reader from a terminal or a script.\n"
                          "\n"
                          "Commands:\n")
           + table(command_rows, width) + QStringLiteral("\nOptions:\n") + table(option_rows, width)
           + QStringLiteral("\n"
                            "Exit status: 0 success, 1 the reader or the cartridge could not be read,\n"
                            "2 a usage error, 3 the output could not be written.\n");
}

QString version_text()
{
    return QStringLiteral("orvik-cart " ORVIK_VERSION "\n");
}

}  // namespace orvik::cli
