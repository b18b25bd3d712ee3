// A log entry as a person reads it in the window's log, for a terminal.
#pragma once

#include <QString>
#include <QStringList>

namespace orvik::cli {

// How a horizontal rule (<hr>) is drawn on a terminal.
extern const QString kRuleLine;

// The lines an entry occupies in the window's log. An entry holding '<' is an
// HTML fragment: tags are dropped, <br> and block ends break lines, <hr> is a
// rule line, entities are decoded and white space collapses except under
// white-space:pre or pre-wrap. Any other entry is plain text, split at '\n'.
QStringList visible_lines(const QString& entry);

}  // namespace orvik::cli
