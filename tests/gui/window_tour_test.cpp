// orvik-window-tour's command line: --help is answered and an unknown option
// refused before any window is made, and neither is taken for the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace orvik::test {
namespace {

TEST(WindowTour, HelpAndUnknownOptionsAreNoFolder)
{
    const struct {
        QStringList arguments;
        int status;
        QByteArray out;  // how standard output begins
        QByteArray err;  // how standard error begins
    } cases[] = {
        {{"--help"}, 0, "Usage: orvik-window-tour [--simulated] [OUTPUT_FOLDER]\n", ""},
        {{"--simulated", "-h"}, 0, "Usage: orvik-window-tour", ""},
        {{"--frobnicate"}, 2, "", "orvik-window-tour: unknown option --frobnicate\nUsage: "},
        {{"one", "two"}, 2, "", "orvik-window-tour: a second folder: two\nUsage: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QTemporaryDir work;
        QProcess tour;
        tour.setWorkingDirectory(work.path());
        tour.start(ORVIK_WINDOW_TOUR, c.arguments);
        ASSERT_TRUE(tour.waitForFinished(60000));
        EXPECT_EQ(tour.exitCode(), c.status);
        const QByteArray out = tour.readAllStandardOutput();
        const QByteArray err = tour.readAllStandardError();
        EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
        EXPECT_TRUE(err.startsWith(c.err)) << err.toStdString();
        EXPECT_TRUE(c.err.isEmpty() || out.isEmpty());
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << "nothing made, no screenshot taken";
    }
}

}  // namespace
}  // namespace orvik::test
