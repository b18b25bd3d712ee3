// The window's lines for entries: what the log has always shown, and nothing
// for what it never showed.
#include <gtest/gtest.h>

#include "window/window_line.h"

namespace orvik::test {
namespace {

TEST(WindowLine, EntriesTheWindowNeverShowedGiveNoLine)
{
    // SystemError comes with its text filled in and must still give no line, so it is the kind
    // that decides, not whether there is text.
    const Entry entries[] = {
        {EntryKind::WaitingForReader},
        {EntryKind::ReaderBusy},
        {EntryKind::SystemError, "O-DRIVER.DMP: Input/output error"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(static_cast<int>(entry.kind));
        EXPECT_FALSE(windowLine(entry).has_value());
    }
}

TEST(WindowLine, ValuesAreShownAsTheCharactersTheyAre)
{
    // Sizes are whole KB, rounded down: 0x3FF is 1023 bytes and gives 0KB, 0x200000 / 1024 gives
    // 2048KB. The board word is hex without its leading zero.
    const struct {
        Entry entry;
        QString line;
    } cases[] = {
        {{EntryKind::HeaderTitle, "<b>A&B</b>"},
         "<p style=\"white-space:pre-wrap\">Title: &lt;b&gt;A&amp;B&lt;/b&gt;</p>"},
        {{EntryKind::SerialNumber, "12ab"}, "SN: 12ab"},
        {{EntryKind::GameSize, {}, 0x3FF}, "SIZE: 0KB"},
        {{EntryKind::GameSize, {}, 0x200000}, "SIZE: 2048KB"},
        {{EntryKind::BoardWord, {}, 0x0228}, "228"},
        {{EntryKind::Gap}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // An absent line is not equal to an empty one, so Gap must give a line that is empty.
        EXPECT_EQ(windowLine(c.entry), c.line);
    }
}

}  // namespace
}  // namespace orvik::test
