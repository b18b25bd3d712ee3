// Entries as orvik-cart prints them: the text the window's log shows, with
// what came from the device or the cartridge made safe for a terminal.
#pragma once

#include <QString>

#include "log/entry.h"
#include "log/escaped_text.h"

namespace orvik::cli {

// How the log's horizontal rule is drawn on a terminal.
extern const QString kRuleLine;

// Written once for every front end; the command line's name for it.
using orvik::escape_controls;

// " (reason)" after a message, or nothing when there is no reason.
QString because(const QString& reason);

// The lines the window's log shows for the entry, joined by '\n' (a separator
// is the rule between empty lines), with the entry's value escaped.
QString terminal_text(const Entry& entry);

}  // namespace orvik::cli
