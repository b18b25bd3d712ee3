// Ctrl-C and SIGTERM while a command waits for a reader that another run
// holds: every command ends within a fraction of a second, says so, exits 1
// and, with --json, still prints its object; a backup leaves nothing.
#include <QElapsedTimer>

#include <signal.h>

#include "cli/front_end.h"
#include "tests/cli/executable_fixture.h"

namespace orvik::test {
namespace {

using StopTest = ExecutableTest;

TEST_F(StopTest, AStopEndsTheWaitForABusyReaderAtOnce)
{
    HeldReader held(folder());
    const struct {
        QStringList arguments;
        int signal;
        QByteArray said;  // the last line on standard error
    } cases[] = {
        {{"detect"}, SIGINT, "orvik-cart: stopped (drive E: in use by another run).\n"},
        {{"detect", "--json"}, SIGTERM, "orvik-cart: stopped (drive E: in use by another run).\n"},
        {{"cart", "--json"}, SIGINT, "orvik-cart: stopped (drive E: in use by another run).\n"},
        {{"backup", "image.ngc", "--json"}, SIGTERM, ""},
        {{"backup", "image.ngc"}, SIGINT, "orvik-cart: Stopped; nothing was written.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " " + std::to_string(c.signal));
        QProcess process;
        start(process, c.arguments);
        const QByteArray busy = standard_error_until(process, "seconds...\n");
        ASSERT_TRUE(busy.endsWith("The reader is busy with another run; waiting up to 10 seconds...\n"))
            << busy.toStdString();
        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(process.processId()), c.signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        // The wait would last 10 s; a stop ends it within a fifth of a second,
        // which a loaded machine may stretch.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not killed by the signal";
        EXPECT_EQ(process.exitCode(), cli::kExitUnreadable);
        const QByteArray err = process.readAllStandardError();
        EXPECT_TRUE(err.endsWith(c.said)) << err.toStdString();
        const QByteArray out = process.readAllStandardOutput();
        if (c.arguments.contains("--json")) {
            const QJsonObject json = parsed(out);
            EXPECT_EQ(json.value("verdict"), "failure");
            if (c.arguments.first() == "backup")
                EXPECT_EQ(json.value("error"), "Stopped; nothing was written.");
            else
                EXPECT_EQ(json.value("complete"), false);
        }
        EXPECT_FALSE(QFile::exists(in_work("image.ngc")));
        EXPECT_EQ(QDir(work()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

}  // namespace
}  // namespace orvik::test
