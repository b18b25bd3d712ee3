// The real orvik-cart, run as a process against a folder that ORVIK_DRIVES
// maps to drive E: a plain O-DRIVER.DMP with the identity at 0x8000, and a
// DUMP.ROM where a test inserts a cartridge. Nothing answers the commands
// there, so the runs end the way a reader that does not reply makes them
// end; a backup reads DUMP.ROM as it is, when it is told the size.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace orvik::test {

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
        ASSERT_TRUE(QDir(root.path()).mkdir("work"));
        QByteArray identity(0x8000 + 1024, '\0');
        identity.replace(0x8000, 15, "NGP ORVIK v1.02");
        QFile file(folder() + "/O-DRIVER.DMP");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(identity), identity.size());
    }

    // The reader's folder, drive E.
    QString folder() const { return root.path() + "/NGPREADER"; }
    // Where orvik-cart runs: the current folder of its process.
    QString work() const { return root.path() + "/work"; }
    QString in_work(const QString& name) const { return work() + "/" + name; }

    // A cartridge in the reader's slot: DUMP.ROM holds its image.
    void insert(const QByteArray& image) const
    {
        QFile file(folder() + "/DUMP.ROM");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(image), image.size());
    }

    // In the work folder, with ORVIK_DRIVES mapping E to the reader's folder
    // unless drives says otherwise.
    void prepare(QProcess& process, const QString& drives = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", drives.isNull() ? "E=" + folder() : drives);
        if (!language.isEmpty())
            environment.insert("ORVIK_LANGUAGE", language);
        // --help as a terminal of 80 columns has it.
        environment.remove("COLUMNS");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work());
    }

    void start(QProcess& process, const QStringList& arguments, const QString& drives = {}) const
    {
        prepare(process, drives);
        process.start(ORVIK_CART_EXECUTABLE, arguments);
    }

    enum class StandardOutput { Pipe, FullDisk, Closed };

    ProcessRun run(const QStringList& arguments, StandardOutput out = StandardOutput::Pipe,
                   const QString& drives = {}) const
    {
        QProcess process;
        prepare(process, drives);
        if (out == StandardOutput::FullDisk)
            process.setStandardOutputFile("/dev/full");
        if (out == StandardOutput::Closed)
            process.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", ORVIK_CART_EXECUTABLE} + arguments);
        else
            process.start(ORVIK_CART_EXECUTABLE, arguments);
        // Generous: a loaded machine may start a process slowly.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    static QJsonObject parsed(const QByteArray& out)
    {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        EXPECT_TRUE(json.isObject()) << out.toStdString();
        return json.object();
    }

    // What the process said on standard error by the time it said text, or
    // stopped saying more.
    static QByteArray standard_error_until(QProcess& process, const QByteArray& text)
    {
        process.setReadChannel(QProcess::StandardError);
        QByteArray said;
        while (!said.contains(text) && process.waitForReadyRead(60000))
            said += process.readAllStandardError();
        return said;
    }

    QTemporaryDir root;
    QString language;  // ORVIK_LANGUAGE, where a test sets it
};

#ifndef _WIN32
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

#endif

}  // namespace orvik::test
