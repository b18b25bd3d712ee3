// The real orvik-cart, run as a process against a folder that ORVIK_DRIVES
// maps to a drive letter: exit statuses, output that cannot be written, a
// reader held by another run, and a reader that appears while it waits.
#include <QElapsedTimer>
#include <QJsonArray>

#ifndef _WIN32
#include <signal.h>
#endif

#include <chrono>

#include "cli/columns.h"
#include "cli/front_end.h"
#include "tests/cli/executable_fixture.h"

namespace orvik::test {
namespace {

// Starts the built program as a separate process and compares its exit status and both output
// streams with fixed texts. Tests that need only the result call run(), which hands back status,
// out and err together. Tests that must act while the program is alive call start() on their own
// QProcess, wait for a known line on standard error, and only then release the reader, plug it in
// or send a signal. WaitTest builds on the same folder but first moves the identity file away, so
// no reader is present until plug_in(). The tests from the full-disk one to the end are built only
// outside Windows.
TEST_F(ExecutableTest, ExitStatusesAndOutput)
{
    const ProcessRun detect = run({"detect"});
    EXPECT_EQ(detect.status, cli::kExitSuccess);
    // Only the opening lines are pinned, in their order; the verdict is looked for separately, so
    // lines may come between them.
    EXPECT_TRUE(detect.out.startsWith("Open device...\nFind: NGPREADER\nFirmware: NGP ORVIK v1.02\n"))
        << detect.out.toStdString();
    EXPECT_TRUE(detect.out.contains("\n>Success!\n"));
    EXPECT_EQ(detect.err, "") << "no progress bar into a pipe";

    const ProcessRun cart = run({"cart"});
    // The reader itself is found, hence the Device line, but the folder has no DUMP.ROM, so the
    // run counts as unreadable and not as a success.
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    EXPECT_EQ(cart.out, "--Device information--\nDevice: NGP ORVIK v1.02\n\nCan not Detected Cartridge info.\n");
    // The FW line and the reason for the incomplete run go to standard error, which leaves
    // standard output as the pure log compared above.
    EXPECT_EQ(cart.err, "FW:NGP ORVIK v1.02\norvik-cart: the run is incomplete: DUMP.ROM: No such file or directory\n");

    // F is a well-formed letter with no drive behind it, so this ends as a missing reader and not
    // as a usage error.
    const ProcessRun other_drive = run({"detect", "--drive", "F"});
    EXPECT_EQ(other_drive.status, cli::kExitUnreadable);
    EXPECT_TRUE(other_drive.out.contains("Can not open device.\n>Failure!\n"));

    // Two letters are refused before any command runs: nothing reaches standard output, and the
    // whole complaint is a single line.
    const ProcessRun usage = run({"detect", "--drive", "EF"});
    EXPECT_EQ(usage.status, cli::kExitUsage);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err.count('\n'), 1);
}

TEST_F(ExecutableTest, JsonParses)
{
    const ProcessRun detect = run({"detect", "--json"});
    EXPECT_EQ(detect.status, cli::kExitSuccess);
    const QJsonObject found = parsed(detect.out);
    EXPECT_EQ(found.value("drive").toString(), "E");
    EXPECT_EQ(found.value("volume_label").toString(), "NGPREADER");
    EXPECT_EQ(found.value("firmware").toString(), "NGP ORVIK v1.02");
    EXPECT_EQ(found.value("verdict").toString(), "success");
    // The default passed to toBool is the opposite of the expected value, so a missing key or one
    // that is not a boolean fails the check. The checks for false below pass true for the same
    // reason.
    EXPECT_EQ(found.value("complete").toBool(false), true);

    const ProcessRun cart = run({"cart", "--json"});
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    const QJsonObject report = parsed(cart.out);
    EXPECT_EQ(report.value("device").toString(), "NGP ORVIK v1.02");
    EXPECT_EQ(report.value("identifier_read").toBool(true), false);
    EXPECT_EQ(report.value("verdict").toString(), "failure");
    EXPECT_EQ(report.value("complete").toBool(true), false);
    EXPECT_EQ(cart.err, "FW:NGP ORVIK v1.02\norvik-cart: the run is incomplete: DUMP.ROM: No such file or directory\n");
}

// A Japanese desktop reads the log, the messages and --help in Japanese; a
// script reads the same JSON as everywhere.
TEST_F(ExecutableTest, InJapaneseTheWordsAreJapaneseAndTheJsonTheSame)
{
    // Both English outputs must be taken before language is set, since they are the reference that
    // the Japanese runs are compared with.
    const QByteArray english_cart = run({"cart", "--json"}).out;
    const QByteArray english_usage = run({"detect", "--drive", "EF", "--json"}).out;
    language = "ja";

    const ProcessRun cart = run({"cart"});
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    EXPECT_EQ(QString::fromUtf8(cart.out),
              QString::fromUtf8("--デバイス情報--\nデバイス: NGP ORVIK v1.02\n\nカートリッジの情報を検出できません。\n"));
    // Only the start is compared: what follows the colon in the English run is the file and the
    // system's reason, and that part is left open here.
    EXPECT_TRUE(QString::fromUtf8(cart.err).startsWith(QString::fromUtf8("FW:NGP ORVIK v1.02\norvik-cart: 実行が完了していません: ")))
        << cart.err.toStdString();
    // Compared byte for byte, so the error texts inside the JSON must stay English too, not just
    // its keys.
    EXPECT_EQ(run({"cart", "--json"}).out, english_cart);

    const ProcessRun usage = run({"detect", "--drive", "EF"});
    EXPECT_EQ(usage.status, cli::kExitUsage);
    EXPECT_EQ(QString::fromUtf8(usage.err),
              QString::fromUtf8("orvik-cart: ドライブ 'EF' が正しくありません: A から Z までの 1 文字を指定してください。"
                                "orvik-cart --help を参照してください。\n"));
    EXPECT_EQ(run({"detect", "--drive", "EF", "--json"}).out, english_usage);

}

// --help in every language the tool speaks: translated, and within a
// terminal's 80 columns, Japanese characters taking two.
TEST_F(ExecutableTest, HelpInEachLanguageFitsATerminal)
{
    const struct {
        const char* language;
        const char* first_line;
    } cases[] = {
        {"ja", "使い方: orvik-cart [options] <command>"},
        {"de", "Aufruf: orvik-cart [options] <command>"},
        {"fr", "Usage\u00a0: orvik-cart [options] <command>"},
        {"es", "Uso: orvik-cart [options] <command>"},
    };
    for (const auto& c : cases) {
        language = c.language;
        const ProcessRun help = run({"--help"});
        EXPECT_EQ(help.status, cli::kExitSuccess);
        const QStringList lines = QString::fromUtf8(help.out).split('\n');
        EXPECT_EQ(lines.value(0), QString::fromUtf8(c.first_line)) << c.language;
        // The width is counted in terminal columns, not in characters: the three characters that
        // open the Japanese first line take six columns. The limit of 79 leaves the last of the 80
        // columns free.
        for (const QString& line : lines)
            EXPECT_LE(cli::columns(line), 79) << c.language << ": " << line.toStdString();
    }
}

#ifndef _WIN32
// Runs each command with standard output either full or closed. A failed write decides the status
// over the command's own result: cart --json would end with kExitUnreadable in this folder, as
// DUMP.ROM is missing, yet kExitUnwritten is expected.
TEST_F(ExecutableTest, OutputThatCannotBeWrittenFailsTheRun)
{
    using Out = StandardOutput;
    const struct {
        QStringList arguments;
        Out out;
        const char* reason;
    } cases[] = {
        {{"detect"}, Out::FullDisk, "No space left on device"},
        {{"detect", "--json"}, Out::FullDisk, "No space left on device"},
        {{"cart", "--json"}, Out::FullDisk, "No space left on device"},
        {{"--help"}, Out::FullDisk, "No space left on device"},
        {{"detect"}, Out::Closed, "Bad file descriptor"},
        {{"detect", "--json"}, Out::Closed, "Bad file descriptor"},
        {{"--version"}, Out::Closed, "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + (c.out == Out::Closed ? " >&-" : " >/dev/full"));
        // The local variable is already in scope in its own initializer and hides the member
        // function, so this-> is needed to reach run().
        const ProcessRun run = this->run(c.arguments, c.out);
        EXPECT_EQ(run.status, cli::kExitUnwritten);
        // Only the end is compared, because a command may have written its own diagnostics first,
        // as cart does with its FW line.
        EXPECT_TRUE(run.err.endsWith(QByteArray("orvik-cart: could not write the output: ") + c.reason + "\n"))
            << run.err.toStdString();
    }
    // With standard output closed, the log found no other way out: not into the reader's files.
    for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        // POSIX gives a newly opened file the lowest free descriptor. With descriptor 1 closed, a
        // file the program opens could take its place and receive the log, so each file in the
        // folder is searched, hidden ones included.
        QFile opened(file.filePath());
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_FALSE(opened.readAll().contains("Open device")) << file.fileName().toStdString();
    }
}

TEST_F(ExecutableTest, AReaderHeldByAnotherRunIsWaitedForThenGivenUp)
{
    // Held from before the program starts until the end of the test, so detect has no moment at
    // which it could get the reader.
    HeldReader held(folder());
    QElapsedTimer clock;
    clock.start();
    const ProcessRun detect = run({"detect", "--json", "--busy-wait", "1"});
    // The lower bound is 950 ms, which allows 50 ms of timer slack. There is no upper bound, so a
    // slow machine does not fail the test.
    EXPECT_GE(clock.elapsed(), 1000 - 50) << "waited the time it was given";
    EXPECT_EQ(detect.status, cli::kExitUnreadable);
    EXPECT_EQ(detect.err, "The reader is busy with another run; waiting up to 1 second...\n"
                          "orvik-cart: the run is incomplete: drive E: in use by another run\n");
    const QJsonObject json = parsed(detect.out);
    EXPECT_EQ(json.value("verdict").toString(), "failure");
    EXPECT_EQ(json.value("complete").toBool(true), false);
    // QJsonValue() is null, while value() returns undefined for a missing key, and the two are not
    // equal. The key must therefore be present and hold null.
    EXPECT_EQ(json.value("drive"), QJsonValue()) << "never a result read while another run held the reader";
    // The JSON carries the bare reason, without the program name and the "run is incomplete" words
    // that standard error puts before it.
    EXPECT_EQ(json.value("errors").toArray(), QJsonArray{"drive E: in use by another run"});
}

TEST_F(ExecutableTest, AReaderHeldByAnotherRunIsTakenOnceFree)
{
    HeldReader held(folder());
    QProcess process;
    start(process, {"detect"});
    ASSERT_TRUE(process.waitForStarted());
    // Once the busy notice is out, the other run lets go.
    ASSERT_TRUE(standard_error_until(process, "busy").contains("busy"));
    // Releasing before the busy notice could let detect take the reader at its first try, and the
    // waiting would never be exercised.
    held.release();
    // The 60 seconds only stop a hung process from blocking the tests; they are not an expected
    // duration.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), cli::kExitSuccess);
    EXPECT_TRUE(process.readAllStandardOutput().contains("\n>Success!\n"));
}

// A reader that is plugged in after the command was started.
class WaitTest : public ExecutableTest {
protected:
    // The base SetUp has to run first, because it provides the identity file that is moved here.
    // The folder itself stays, so the drive is still there but holds no reader.
    void SetUp() override
    {
        ExecutableTest::SetUp();
        ASSERT_TRUE(QFile::rename(identity(), root.path() + "/unplugged.dmp"));
    }
    // QFile::rename does not overwrite, so this works only while the file is moved away. A failed
    // ASSERT returns from this function only; the calling test goes on.
    void plug_in() { ASSERT_TRUE(QFile::rename(root.path() + "/unplugged.dmp", identity())); }
    QString identity() const { return folder() + "/O-DRIVER.DMP"; }

    // Starts orvik-cart and returns once it has said that it waits.
    void start_waiting(QProcess& process, const QStringList& arguments)
    {
        start(process, arguments);
        // Reading here also takes the waiting line off standard error, so a later
        // readAllStandardError() returns only what came after it. The exact match means nothing
        // may be printed before that line.
        ASSERT_EQ(standard_error_until(process, "\n"), "Waiting for a reader...\n");
    }
};

TEST_F(WaitTest, TheCommandRunsOnceTheReaderAppears)
{
    QProcess process;
    start_waiting(process, {"detect", "--wait", "30"});
    // Started only after the program has said that it waits, so its start-up time is not counted
    // against the 30 seconds.
    QElapsedTimer clock;
    clock.start();
    plug_in();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_LT(clock.elapsed(), 30000) << "well before the 30 s it would wait";
    EXPECT_EQ(process.exitCode(), cli::kExitSuccess);
    EXPECT_TRUE(process.readAllStandardOutput().contains("\n>Success!\n"));
}

TEST_F(WaitTest, AWaitThatRunsOutEndsAsARunWithoutAReader)
{
    QElapsedTimer clock;
    clock.start();
    const ProcessRun detect = run({"detect", "--wait", "1"});
    // The clock starts before the process does, so start-up can only add to the second and no
    // slack is needed.
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(detect.status, cli::kExitUnreadable);
    // No "run is incomplete" line follows: the failure is told by the log on standard output
    // alone.
    EXPECT_EQ(detect.err, "Waiting for a reader...\n");
    EXPECT_TRUE(detect.out.contains("Can not open device.\n>Failure!\n")) << detect.out.toStdString();
}

// Stops a waiting backup in four runs, each of two signals with and without JSON, and each with a
// fresh process. The signal is sent only after the waiting line was seen, so it arrives during the
// wait.
TEST_F(WaitTest, CtrlCEndsTheWait)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const bool json : {false, true}) {
            SCOPED_TRACE(std::to_string(signal) + (json ? " --json" : ""));
            QProcess process;
            // backup's FILE after a bare --wait is still its FILE.
            start_waiting(process, QStringList{"backup", "--wait", "game.ngc"} + (json ? QStringList{"-j"} : QStringList{}));
            QElapsedTimer clock;
            clock.start();
            ::kill(static_cast<pid_t>(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_LT(clock.elapsed(), 5000) << "a fifth of a second, and a loaded machine's delays";
            // NormalExit shows that the program handled the signal and left by itself; an
            // unhandled SIGINT or SIGTERM would be reported as CrashExit, and the exit code would
            // then mean nothing.
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), cli::kExitUnreadable);
            EXPECT_EQ(process.readAllStandardError(), "orvik-cart: stopped while waiting for a reader.\n");
            const QByteArray out = process.readAllStandardOutput();
            // The whole object is compared, so these three keys must be the only ones. In text
            // mode standard output stays empty.
            if (json)
                EXPECT_EQ(parsed(out), (QJsonObject{{"command", "backup"}, {"verdict", "failure"},
                                                    {"error", "stopped while waiting for a reader."}}));
            else
                EXPECT_EQ(out, "");
            // Stopping during the wait must not leave a backup file behind, not even an empty one.
            EXPECT_FALSE(QFile::exists(in_work("game.ngc")));
        }
    }
}
#endif

}  // namespace
}  // namespace orvik::test
