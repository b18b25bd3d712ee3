// What makes a translation file unfit to ship: messages not translated, or
// gone from the sources, and translations that lost what the program fills
// in or acts on (a placeholder, a mnemonic, a tag, a line break at either
// end, a plural form).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvik {

// Each problem of the Qt Linguist file ts (its XML) in a line, naming the
// message by its context and source text; none for a file fit to ship.
QStringList translation_problems(const QByteArray& ts);

}  // namespace orvik
