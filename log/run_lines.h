// Log lines that are not a run's own: the separator between entries, and the
// verdict the window appends when a run ends.
#pragma once

#include <QString>

namespace orvik {

// A horizontal rule and a line break.
QString separatorLine();

// ">Success!" for 1 and ">Failure!" for 0, as the window's translated
// paragraphs; a null string for any other code.
QString verdictLine(int err);

// The same verdict as the text those paragraphs show, for a terminal.
QString verdictText(int err);

}  // namespace orvik
