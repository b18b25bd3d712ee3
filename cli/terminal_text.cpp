#include "cli/terminal_text.h"

#include <algorithm>

#include <QVector>

#include "log/entry_words.h"

namespace orvik::cli {

const QString kRuleLine(40, QLatin1Char('-'));

namespace {

bool acts_on_terminal(uint code_point)
{
    switch (QChar::category(code_point)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString escape_controls(const QString& text)
{
    const QVector<uint> code_points = text.toUcs4();
    if (std::none_of(code_points.begin(), code_points.end(), acts_on_terminal))
        return text;
    QString shown;
    for (const uint c : code_points) {
        if (!acts_on_terminal(c))
            shown += QString::fromUcs4(&c, 1);
        else if (c < 0x100)
            shown += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else if (c < 0x10000)
            shown += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\U%1").arg(c, 8, 16, QLatin1Char('0'));
    }
    return shown;
}

QString because(const QString& reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

QString terminal_text(const Entry& entry)
{
    // The window draws a separator as an empty line, the rule, and the break's two lines.
    if (entry.kind == EntryKind::Separator)
        return QLatin1Char('\n') + kRuleLine + QStringLiteral("\n\n");
    const EntryWords words = entryWords(entry);
    return words.lead + escape_controls(words.value) + words.trail;
}

}  // namespace orvik::cli
