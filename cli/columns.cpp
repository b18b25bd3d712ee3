#include "cli/columns.h"

#include <QTextBoundaryFinder>
#include <QVector>

namespace orvik::cli {

namespace {

bool wide(uint c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
           || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
           || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
           || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int width_of(uint c)
{
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format)
        return 0;
    return wide(c) ? 2 : 1;
}

// Where a line of text may break: after a space, or where the Unicode line
// breaking rules allow it next to a wide character. A hyphen or a slash,
// which those rules break after too, keeps an option or a path whole.
QVector<int> breaks(const QString& text)
{
    QVector<int> at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int position = finder.toNextBoundary(); position > 0 && position < text.size();
         position = finder.toNextBoundary()) {
        const QChar before = text.at(position - 1);
        if (before == QLatin1Char(' ') || wide(before.unicode()) || wide(text.at(position).unicode()))
            at << position;
    }
    return at << text.size();
}

void wrap_line(const QString& text, int width, QStringList& lines)
{
    QString line;
    int from = 0;
    for (const int to : breaks(text)) {
        const QString piece = text.mid(from, to - from);
        from = to;
        const QString longer = line + piece;
        if (!line.isEmpty() && columns(longer.trimmed()) > width) {
            lines << line.trimmed();
            line = piece;
        } else {
            line = longer;
        }
    }
    lines << line.trimmed();
}

}  // namespace

int columns(const QString& text)
{
    int n = 0;
    for (const uint c : text.toUcs4())
        n += width_of(c);
    return n;
}

QStringList wrapped(const QString& text, int width)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        wrap_line(line, width, lines);
    return lines;
}

}  // namespace orvik::cli
