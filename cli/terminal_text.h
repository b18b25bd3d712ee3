// Entries as orvik-cart prints them: the text the window's log shows, with
// what came from the device or the cartridge made safe for a terminal.
#pragma once

#include <QString>

#include "log/entry.h"

namespace orvik::cli {

// How the log's horizontal rule is drawn on a terminal.
extern const QString kRuleLine;

// text with every character that could act on a terminal or on the line it is
// in written out as an escape: C0 and C1 controls and DEL (which move the
// cursor, ring, erase or start escape sequences), and Unicode's format
// characters and line and paragraph separators (which reorder, hide or break
// a line). "\x1b" below 0x100, "\u202e" up to 0xffff, "\U000e0001" above.
QString escape_controls(const QString& text);

// " (reason)" after a message, or nothing when there is no reason.
QString because(const QString& reason);

// The lines the window's log shows for the entry, joined by '\n' (a separator
// is the rule between empty lines), with the entry's value escaped.
QString terminal_text(const Entry& entry);

}  // namespace orvik::cli
