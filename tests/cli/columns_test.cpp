// A terminal's columns: what a text takes, and --help's lines broken to fit.
#include <gtest/gtest.h>

#include "cli/columns.h"

namespace orvik::cli {
namespace {

TEST(Columns, WideCharactersTakeTwoAndMarksNone)
{
    // Full-width characters count two columns and half-width katakana one. In the backup row six
    // katakana take 12 columns and the 12 ASCII characters after them another 12, which makes 24.
    const struct {
        const char* text;
        int columns;
    } cases[] = {
        {"orvik-cart", 10},
        {"カートリッジ", 12},
        {"ｶｰﾄﾘｯｼﾞ", 7},  // half-width katakana
        {"e\u0301", 1},  // e and a combining acute accent
        {"バックアップ (2,048 KiB)", 24},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columns(QString::fromUtf8(c.text)), c.columns) << c.text;
}

TEST(Columns, LinesBreakAtSpacesAndBetweenJapaneseCharacters)
{
    // The width is in columns, so 10 holds five Japanese characters. At width 12 "copy the whole"
    // would take 14 and breaks before "whole", while "cartridge to" fits exactly. A word wider
    // than the line, such as "restore-save" at width 5, is left whole on a line of its own and not
    // split at its hyphen.
    const struct {
        const char* name;
        const char* text;
        int width;
        QStringList lines;
    } cases[] = {
        {"at spaces", "copy the whole cartridge to FILE", 12, {"copy the", "whole", "cartridge to", "FILE"}},
        {"an option and a path stay whole", "give --backup-to or a/b/c-d", 10,
         {"give", "--backup-to", "or a/b/c-d"}},
        {"a longer word alone", "a restore-save b", 5, {"a", "restore-save", "b"}},
        {"between Japanese characters", "カートリッジを書き込む", 10, {"カートリッ", "ジを書き込", "む"}},
        {"never before a full stop", "書き込みます。完了", 8, {"書き込み", "ます。完", "了"}},
        {"a line break ends a line", "one\ntwo three", 20, {"one", "two three"}},
    };
    for (const auto& c : cases) {
        const QStringList lines = wrapped(QString::fromUtf8(c.text), c.width);
        EXPECT_EQ(lines, c.lines) << c.name << ": " << lines.join('|').toStdString();
    }
}

}  // namespace
}  // namespace orvik::cli
