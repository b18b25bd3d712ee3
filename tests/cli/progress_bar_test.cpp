// The terminal progress bar, drawn into a file standing in for the terminal.
#include <gtest/gtest.h>

#include <cstdio>

#include "cli/progress_bar.h"
#include "tests/cli/cli_run.h"

namespace orvik::test {
namespace {

// A return, 37 spaces over the drawn bar, and a second return that leaves the cursor at the line's
// start. 37 is the width of what bar() draws after its own return: 1 + 30 + 2 + 4.
const QString kBlank = QStringLiteral("\r") + QString(37, ' ') + QStringLiteral("\r");

// filled must lie in 0 to 30 and percent must be padded to four characters, or the width no longer
// matches kBlank.
QString bar(int filled, const char* percent)
{
    return QStringLiteral("\r[") + QString(filled, '#') + QString(30 - filled, '-') + QStringLiteral("] ")
           + QLatin1String(percent);
}

TEST(ProgressBar, DrawsThePartDoneInPlace)
{
    // Thirty cells stand for the whole and a part cell is cut off: 3 of 4 is 22.5, drawn as 22. A
    // part beyond the maximum draws as 100%, a negative part or a zero maximum as 0%.
    const struct {
        int ile, max;
        QString drawn;
    } cases[] = {
        {0, 100, bar(0, "  0%")},  {1, 100, bar(0, "  1%")},    {30, 100, bar(9, " 30%")},
        {100, 100, bar(30, "100%")}, {3, 4, bar(22, " 75%")},  {150, 100, bar(30, "100%")},
        {5, 0, bar(0, "  0%")},    {-5, 100, bar(0, "  0%")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ile);
        std::FILE* stream = std::tmpfile();
        {
            cli::ProgressBar progress(stream);
            progress.show(c.ile, c.max);
        }
        EXPECT_EQ(drained(stream), c.drawn + kBlank) << "drawn, then blanked when the bar goes";
    }
}

TEST(ProgressBar, SuspendsForOtherOutputAndStaysGoneAfterAReset)
{
    std::FILE* stream = std::tmpfile();
    {
        cli::ProgressBar progress(stream);
        progress.resume();  // nothing shown yet: nothing to bring back
        progress.show(20, 100);
        progress.suspend();
        progress.suspend();
        progress.resume();
        // The reset forgets the bar, so the resume after it must draw nothing.
        progress.reset();
        progress.resume();
        progress.suspend();
    }
    EXPECT_EQ(drained(stream), bar(6, " 20%") + kBlank + bar(6, " 20%") + kBlank);
}

TEST(ProgressBar, AFileIsNoTerminal)
{
    std::FILE* stream = std::tmpfile();
    EXPECT_FALSE(cli::is_terminal(stream));
    std::fclose(stream);
}

}  // namespace
}  // namespace orvik::test
