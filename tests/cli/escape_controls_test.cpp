// Which characters a terminal is shown escaped, and how.
#include <gtest/gtest.h>

#include "cli/terminal_text.h"

namespace orvik::test {
namespace {

// Letters of any script stay as they are; controls and invisible or direction-changing characters
// are written as their code.
TEST(EscapeControls, WhatCouldActOnATerminalIsWrittenOut)
{
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"plain text stays", "NGP ORVIK v1.02", "NGP ORVIK v1.02"},
        {"markup and backslashes stay", "<b>A&B</b> \\x1b", "<b>A&B</b> \\x1b"},
        {"Japanese stays", QString::fromUtf8("クルクル ジャム"), QString::fromUtf8("クルクル ジャム")},
        {"Latin-1 letters and the replacement character stay", QString::fromUtf8("é\xef\xbf\xbd"),
         QString::fromUtf8("é\xef\xbf\xbd")},
        {"empty", "", ""},
        {"escape sequence that clears the screen", "\x1b[2J", "\\x1b[2J"},
        {"title sequence ended by a bell", "\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},
        {"carriage return, backspace, tab", "a\rb\bc\td", "a\\x0db\\x08c\\x09d"},
        {"line feed and NUL", QString::fromLatin1("a\nb\0c", 5), "a\\x0ab\\x00c"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"C1: CSI and NEL", QString(QChar(0x9b)) + "2J" + QChar(0x85), "\\x9b2J\\x85"},
        {"right-to-left override and isolate", QString(QChar(0x202e)) + "abc" + QChar(0x2067), "\\u202eabc\\u2067"},
        {"zero-width space and byte order mark", QString(QChar(0x200b)) + QChar(0xfeff), "\\u200b\\ufeff"},
        {"line and paragraph separators", QString(QChar(0x2028)) + QChar(0x2029), "\\u2028\\u2029"},
        {"tag character beyond the basic plane", QString::fromUcs4(U"a\U000E0041"), "a\\U000e0041"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole string, so a character escaped needlessly fails too.
        EXPECT_EQ(cli::escape_controls(c.text), c.shown);
    }
}

}  // namespace
}  // namespace orvik::test
