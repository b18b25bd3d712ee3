// The real orvik-cart, run as a process against a folder that ORVIK_DRIVES
// maps to a drive letter: a plain O-DRIVER.DMP with the identity at 0x8000.
// Nothing answers its commands there, so the runs end the way a reader that
// does not reply makes them end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <chrono>

#include "cli/front_end.h"
#include "device/reader_lock.h"

namespace orvik::test {
namespace {

struct ProcessRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir("NGPREADER"));
        QByteArray identity(0x8000 + 1024, '\0');
        identity.replace(0x8000, 15, "NGP ORVIK v1.02");
        QFile file(folder() + "/O-DRIVER.DMP");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(identity), identity.size());
    }

    QString folder() const { return root.path() + "/NGPREADER"; }

    enum class StandardOutput { Pipe, FullDisk, Closed };

    ProcessRun run(const QStringList& arguments, StandardOutput out = StandardOutput::Pipe) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", "E=" + folder());
        process.setProcessEnvironment(environment);
        if (out == StandardOutput::FullDisk)
            process.setStandardOutputFile("/dev/full");
        if (out == StandardOutput::Closed)
            process.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", ORVIK_CART_EXECUTABLE} + arguments);
        else
            process.start(ORVIK_CART_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    static QJsonObject parsed(const QByteArray& out)
    {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        return json.object();
    }

    QTemporaryDir root;
};

TEST_F(ExecutableTest, ExitStatusesAndOutput)
{
    const ProcessRun detect = run({"detect"});
    EXPECT_EQ(detect.status, cli::kExitSuccess);
    EXPECT_TRUE(detect.out.startsWith("Open device...\nFind: NGPREADER\nFirmware: NGP ORVIK v1.02\n"))
        << detect.out.toStdString();
    EXPECT_TRUE(detect.out.contains("\n>Success!\n"));
    EXPECT_EQ(detect.err, "") << "no progress bar into a pipe";

    const ProcessRun cart = run({"cart"});
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    EXPECT_EQ(cart.out, "--Device information--\nDevice: NGP ORVIK v1.02\n\nCan not Detected Cartridge info.\n");
    EXPECT_EQ(cart.err, "FW:NGP ORVIK v1.02\n");

    const ProcessRun other_drive = run({"detect", "--drive", "F"});
    EXPECT_EQ(other_drive.status, cli::kExitUnreadable);
    EXPECT_TRUE(other_drive.out.contains("Can not open device.\n>Failure!\n"));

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

    const ProcessRun cart = run({"cart", "--json"});
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    const QJsonObject report = parsed(cart.out);
    EXPECT_EQ(report.value("device").toString(), "NGP ORVIK v1.02");
    EXPECT_EQ(report.value("identifier_read").toBool(true), false);
    EXPECT_EQ(report.value("verdict").toString(), "failure");
    EXPECT_EQ(cart.err, "FW:NGP ORVIK v1.02\n");
}

#ifndef _WIN32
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
        const ProcessRun run = this->run(c.arguments, c.out);
        EXPECT_EQ(run.status, cli::kExitUnwritten);
        EXPECT_TRUE(run.err.endsWith(QByteArray("orvik-cart: could not write the output: ") + c.reason + "\n"))
            << run.err.toStdString();
    }
    // With standard output closed, the log found no other way out: not into the reader's files.
    for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile opened(file.filePath());
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_FALSE(opened.readAll().contains("Open device")) << file.fileName().toStdString();
    }
}

// Another run holds the reader: a process of our own that has locked the
// reader's folder as every run does (flock on the drive's root).
class HeldReader {
public:
    explicit HeldReader(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldReader() { release(); }
    HeldReader(const HeldReader&) = delete;
    HeldReader& operator=(const HeldReader&) = delete;

    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

TEST_F(ExecutableTest, AReaderHeldByAnotherRunIsWaitedForThenGivenUp)
{
    HeldReader held(folder());
    QElapsedTimer clock;
    clock.start();
    const ProcessRun detect = run({"detect", "--json"});
    EXPECT_GE(clock.elapsed(), std::chrono::milliseconds(device::kReaderBusyWait).count() - 500);
    EXPECT_EQ(detect.status, cli::kExitUnreadable);
    EXPECT_EQ(detect.err, "The reader is busy with another run; waiting...\n");
    const QJsonObject json = parsed(detect.out);
    EXPECT_EQ(json.value("verdict").toString(), "failure");
    EXPECT_EQ(json.value("drive"), QJsonValue()) << "never a result read while another run held the reader";
    EXPECT_EQ(json.value("errors").toArray(), QJsonArray{"drive E: in use by another run"});
}

TEST_F(ExecutableTest, AReaderHeldByAnotherRunIsTakenOnceFree)
{
    HeldReader held(folder());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_DRIVES", "E=" + folder());
    process.setProcessEnvironment(environment);
    process.start(ORVIK_CART_EXECUTABLE, {"detect"});
    ASSERT_TRUE(process.waitForStarted());
    // Once the busy notice is out, the other run lets go.
    process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("busy") && process.waitForReadyRead(5000))
        said += process.readAllStandardError();
    ASSERT_TRUE(said.contains("busy")) << said.toStdString();
    held.release();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), cli::kExitSuccess);
    EXPECT_TRUE(process.readAllStandardOutput().contains("\n>Success!\n"));
}

// A reader that is plugged in after the command was started.
class WaitTest : public ExecutableTest {
protected:
    void SetUp() override
    {
        ExecutableTest::SetUp();
        ASSERT_TRUE(QFile::rename(identity(), root.path() + "/unplugged.dmp"));
    }
    void plug_in() { ASSERT_TRUE(QFile::rename(root.path() + "/unplugged.dmp", identity())); }
    QString identity() const { return folder() + "/O-DRIVER.DMP"; }

    // Starts orvik-cart and returns once it has said that it waits.
    void start_waiting(QProcess& process, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", "E=" + folder());
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        process.start(ORVIK_CART_EXECUTABLE, arguments);
        QByteArray said;
        while (!said.contains('\n') && process.waitForReadyRead(5000))
            said += process.readAllStandardError();
        ASSERT_EQ(said, "Waiting for a reader...\n");
    }
};

TEST_F(WaitTest, TheCommandRunsOnceTheReaderAppears)
{
    QProcess process;
    start_waiting(process, {"detect", "--wait", "30"});
    QElapsedTimer clock;
    clock.start();
    plug_in();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(process.exitCode(), cli::kExitSuccess);
    EXPECT_TRUE(process.readAllStandardOutput().contains("\n>Success!\n"));
}

TEST_F(WaitTest, AWaitThatRunsOutEndsAsARunWithoutAReader)
{
    QElapsedTimer clock;
    clock.start();
    const ProcessRun detect = run({"detect", "--wait", "1"});
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(detect.status, cli::kExitUnreadable);
    EXPECT_EQ(detect.err, "Waiting for a reader...\n");
    EXPECT_TRUE(detect.out.contains("Can not open device.\n>Failure!\n")) << detect.out.toStdString();
}

TEST_F(WaitTest, CtrlCEndsTheWait)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QProcess process;
        // backup's FILE after a bare --wait is still its FILE.
        start_waiting(process, {"backup", "--wait", "game.ngc"});
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), cli::kExitUnreadable);
        EXPECT_EQ(process.readAllStandardError(), "orvik-cart: stopped while waiting for a reader.\n");
        EXPECT_FALSE(QFile::exists("game.ngc"));
    }
}
#endif

}  // namespace
}  // namespace orvik::test
