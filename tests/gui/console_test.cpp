// The log view: its settings and how entries are appended.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "window/console.h"

namespace orvik::test {
namespace {

// Looks at what appended entries turn into by reading the document behind the log view, not only
// its plain text. This helper walks the document paragraph by paragraph, which keeps an empty
// trailing paragraph visible as an empty string. Each test works on a Console of its own, since
// the first entry fills the paragraph a new document starts with and later ones add to it.
QStringList blocks_of(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

TEST(Console, Settings)
{
    Console console;
    EXPECT_EQ(console.minimumWidth(), 400);
    EXPECT_TRUE(console.isReadOnly());
    // The same colour is set for all three groups, so the log does not change its look when the
    // window loses focus or is disabled.
    EXPECT_EQ(console.palette().color(QPalette::Active, QPalette::Base), QColor(0x70, 0x92, 0xBE));
    EXPECT_EQ(console.palette().color(QPalette::Inactive, QPalette::Base), QColor(0x70, 0x92, 0xBE));
    EXPECT_EQ(console.palette().color(QPalette::Disabled, QPalette::Base), QColor(0x70, 0x92, 0xBE));
    EXPECT_EQ(console.font().family(), "Courier");
    EXPECT_EQ(console.font().pointSize(), 9);
    // Holds only while the class has no Q_OBJECT macro; adding one would give it a meta-object of
    // its own.
    EXPECT_EQ(console.metaObject(), &QTextEdit::staticMetaObject) << "no meta-object of its own";
    EXPECT_TRUE(console.document()->isEmpty());
}

struct EntryCase {
    const char* name;
    QString entry;
    QStringList blocks;  // the document's paragraphs after it, the first entry filling the initial one
    // The expected answer of Qt::mightBeRichText. Entries marked true lose their tags in blocks,
    // while those marked false keep every character, as "a <foo> b" does.
    bool html;
};

TEST(Console, EntriesBecomeParagraphs)
{
    // A line feed starts a new paragraph, so a trailing one leaves an empty block. The escaped
    // text keeps both spaces before its x only because of pre-wrap; HTML would otherwise fold them
    // into one.
    const EntryCase cases[] = {
        {"empty entry", "", {""}, false},
        {"plain line", "Open device...", {"Open device..."}, false},
        {"trailing line feed", "Can not detected cartridge info\n", {"Can not detected cartridge info", ""}, false},
        {"verdict", "<p>>Success!</p>", {">Success!"}, true},
        {"board line", "PCB TYPE is:<strong><span style=\"color: #00ff00;\">Varnel V2</span></strong>",
         {"PCB TYPE is:Varnel V2"}, true},
        {"unknown tag stays text", "a <foo> b", {"a <foo> b"}, false},
        {"escaped device text", "<p style=\"white-space:pre-wrap\">Find: A&amp;B &lt;i&gt;  x</p>",
         {"Find: A&B <i>  x"}, true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Console console;
        console.appendLine(c.entry);
        EXPECT_EQ(blocks_of(*console.document()), c.blocks);
        EXPECT_EQ(Qt::mightBeRichText(c.entry), c.html);
    }
}

TEST(Console, SeparatorIsARuleThenABreak)
{
    Console console;
    console.appendLine("x");
    console.appendLine("<hr><br>");
    QStringList kinds;
    for (QTextBlock block = console.document()->begin(); block.isValid(); block = block.next()) {
        // Qt imports a rule as a block with this property and a break as a line separator
        // character inside a block, so each block is reduced to a word that can be compared.
        const bool rule = block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        kinds << (rule ? "rule" : block.text().contains(QChar::LineSeparator) ? "break" : block.text());
    }
    EXPECT_EQ(kinds, (QStringList{"x", "", "rule", "break"}));
}

TEST(Console, BoardModelIsBold)
{
    Console console;
    console.appendLine("PCB TYPE is:<strong><span style=\"color: #00ff00;\">Varnel V2</span></strong>");
    QTextCursor cursor(console.document());
    // A cursor reports the format of the character before it. The prefix is 12 characters long, so
    // position 13 lies just after the V of the model name.
    cursor.setPosition(QStringLiteral("PCB TYPE is:").size() + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0x00, 0xFF, 0x00));
}

TEST(Console, NewEntriesClearTheSelectionAndShowTheEnd)
{
    Console console;
    console.resize(420, 120);
    console.show();
    for (int i = 0; i < 200; ++i)
        console.appendLine(QString::number(i));
    QScrollBar* scroll = console.verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(0);
    QTextCursor selection(console.document());
    selection.setPosition(0);
    // Positions 0 to 5 span the first three entries, "0", "1" and "2", with the paragraph ends
    // between them.
    selection.setPosition(5, QTextCursor::KeepAnchor);
    console.setTextCursor(selection);

    console.appendLine("last");
    EXPECT_FALSE(console.textCursor().hasSelection());
    EXPECT_TRUE(console.textCursor().atEnd());
    EXPECT_GT(scroll->value(), 0);
    // The scroll value alone only shows that the view left the top. The cursor now sits at the
    // end, and its rectangle is in viewport coordinates, so this proves the last line is visible.
    EXPECT_TRUE(console.viewport()->rect().contains(console.cursorRect())) << "the end of the log is in view";
}

TEST(Console, TypingChangesNothing)
{
    Console console;
    console.show();
    console.appendLine("entry");
    console.setFocus();
    QTest::keyClicks(&console, "typed");
    // A view that refused text but still took editing keys would end as "entr".
    QTest::keyClick(&console, Qt::Key_Backspace);
    EXPECT_EQ(console.toPlainText(), "entry");
}

}  // namespace
}  // namespace orvik::test
