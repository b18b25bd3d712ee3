// Text laid out on a terminal's columns, where a Japanese or Chinese
// character takes two.
#pragma once

#include <QString>
#include <QStringList>

namespace orvik::cli {

// How many columns text takes: two for each wide character (East Asian Wide
// and Fullwidth), none for a combining mark, one for any other.
int columns(const QString& text);

// text broken into lines of at most width columns: at spaces, and between
// the characters of Japanese or Chinese text where its rules allow (never
// before "。" or "、"); a longer word stands alone. Each '\n' in text ends a
// line.
QStringList wrapped(const QString& text, int width);

}  // namespace orvik::cli
