// Entries as orvik-cart prints them, against the window's own log showing the
// same entries.
#include <gtest/gtest.h>

#include "cli/terminal_text.h"
#include "log/run_lines.h"
#include "window/window_line.h"
#include "tests/cli/window_text.h"
#include "window/console.h"

namespace orvik::test {
namespace {

QStringList shown_by_window(const QString& line)
{
    Console log;
    log.appendLine(line);
    return shown_lines(*log.document());
}

TEST(TerminalText, ReadsAsTheWindowShowsIt)
{
    const Entry entries[] = {
        {EntryKind::OpeningDevice},
        {EntryKind::Gap},
        {EntryKind::VolumeLabel, "NGPREADER"},
        {EntryKind::Firmware, ""},
        {EntryKind::SerialNumber, "12ab0ff1020"},
        {EntryKind::BoardModel, "Varnel V2"},
        {EntryKind::BoardWordsHeading},
        {EntryKind::BoardWord, {}, 0x0228},
        {EntryKind::BrisekFlash},
        {EntryKind::HeaderUnreadable},
        {EntryKind::HeaderTitle, "<b>A&B</b>  \"q\" 'x' &amp;"},
        {EntryKind::NativeTitle, QString::fromUtf8("クルクル ジャム")},
        {EntryKind::GameSize, {}, 0x200000},
        {EntryKind::System, "Monochrome"},
        {EntryKind::Separator},
    };
    for (const Entry& entry : entries) {
        const QString line = *windowLine(entry);
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(cli::terminal_text(entry).split('\n'), shown_by_window(line));
    }
    for (const int err : {0, 1}) {
        SCOPED_TRACE(err);
        EXPECT_EQ(QStringList{verdictText(err)}, shown_by_window(verdictLine(err)));
    }
}

// Where the two part on purpose: a control character the window shows (or
// breaks its line on) is written out for a terminal.
TEST(TerminalText, ControlCharactersAreWrittenOut)
{
    const Entry label{EntryKind::VolumeLabel, "N<G\nP&"};
    EXPECT_EQ(shown_by_window(*windowLine(label)), (QStringList{"Find: N<G", "P&"}));
    EXPECT_EQ(cli::terminal_text(label), "Find: N<G\\x0aP&");
}

}  // namespace
}  // namespace orvik::test
