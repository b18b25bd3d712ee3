// Text a device or a cartridge gave, made safe to show on a line of its own:
// on a terminal and in a window's log alike.
#pragma once

#include <QString>

namespace orvik {

// text with every character that could act on a terminal or on the line it is
// in written out as an escape: C0 and C1 controls and DEL (which move the
// cursor, ring, erase or start escape sequences), and Unicode's format
// characters and line and paragraph separators (which reorder, hide or break
// a line). "\x1b" below 0x100, "\u202e" up to 0xffff, "\U000e0001" above.
QString escape_controls(const QString& text);

}  // namespace orvik
