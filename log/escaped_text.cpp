/*
 * Judges characters by their Unicode category and spells out those that fail, leaving the rest as
 * they are.
 */
#include "log/escaped_text.h"

#include <algorithm>

#include <QVector>

namespace orvik {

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
    // Whole code points, so that a character above 0xffff is judged as one and not as two
    // surrogates.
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

}  // namespace orvik
