// The real orvik-cart, run as a process for one of its commands against a
// simulated reader mounted for the test, in either form, with a working
// folder of its own for the files it writes.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "device/cartridge_range.h"
#include "platform/aligned_buffer.h"
#include "tests/e2e/mounted_reader.h"

namespace orvik::test {

// What the reader serves as "DUMP.ROM" now, read past every cache.
inline std::vector<unsigned char> cartridge_in(const MountedReader& reader, std::size_t size)
{
    std::vector<unsigned char> held;
    const int fd = ::open((reader.mount_point() + "/DUMP.ROM").c_str(), O_RDONLY | O_DIRECT);
    if (fd < 0)
        return held;
    platform::AlignedBuffer buffer(size);
    if (::pread(fd, buffer.data(), size, 0) == static_cast<ssize_t>(size))
        held.assign(buffer.data(), buffer.data() + size);
    ::close(fd);
    return held;
}

// The reader's log holds no command the tool must never send (a chip erase,
// a block protect), no sector that is no command, and every sequence arrived
// whole.
inline void expect_clean_log(const MountedReader& reader)
{
    for (const std::string& line : reader.operations()) {
        EXPECT_NE(line.rfind("flash chip-erase", 0), 0u) << line;
        EXPECT_NE(line.rfind("flash protect", 0), 0u) << line;
        EXPECT_NE(line.rfind("flash broken", 0), 0u) << line;
        EXPECT_NE(line.rfind("non-command sectors", 0), 0u) << line;
    }
}

struct ProcessRun {
    int status = -1;
    QString out;
    QString err;
};

class CartProcessTest : public ::testing::Test {
protected:
    explicit CartProcessTest(QString command) : command_(std::move(command)) {}

    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkdir("images"));
        ASSERT_TRUE(QDir(work.path()).mkdir("out"));
        output_ = work.filePath("out");
    }

    // Mounts a reader holding image, with the reader's own options.
    std::unique_ptr<MountedReader> mount(const std::vector<unsigned char>& image, std::vector<std::string> options = {},
                                         MountedReader::Form form = MountedReader::Form::Files)
    {
        const QString file = work.filePath(QStringLiteral("images/%1.bin").arg(++images_));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
        out.close();
        options.insert(options.begin(), {"--cartridge", file.toStdString()});
        return std::make_unique<MountedReader>(options, form);
    }

    void start(QProcess& process, const MountedReader& reader, const QStringList& arguments) const
    {
        start_command(process, reader, QStringList{command_} + arguments);
    }
    // Another command of orvik-cart: its name first.
    void start_command(QProcess& process, const MountedReader& reader, const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", "E=" + QString::fromStdString(reader.mount_point()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(output());
        process.start(ORVIK_CART_EXECUTABLE, arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Generous: a sanitizer build on a loaded machine runs many times slower.
    ProcessRun finish(QProcess& process, int seconds = 300) const
    {
        EXPECT_TRUE(process.waitForFinished(seconds * 1000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    ProcessRun run(const MountedReader& reader, const QStringList& arguments) const
    {
        return run_command(reader, QStringList{command_} + arguments);
    }
    ProcessRun run_command(const MountedReader& reader, const QStringList& arguments) const
    {
        QProcess process;
        start_command(process, reader, arguments);
        return finish(process, 300);
    }

    // Reader options that hold the first read of a whole chunk of the
    // cartridge, which only a run that reads it whole makes, until
    // MountedReader::release(): the run is mid-read for as long as a test needs.
    static std::vector<std::string> held_at_first_whole_read()
    {
        return {"--hold-at", "read DUMP.ROM offset=0 size=" + std::to_string(device::kRangeChunk) + " "};
    }

    // Where the images go: the working folder of orvik-cart.
    QString output() const { return output_; }
    QStringList written() const
    {
        return QDir(output()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QByteArray contents(const QString& name) const
    {
        QFile file(QDir(output()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray bytes(const std::vector<unsigned char>& image)
    {
        return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    }

    QString command_;
    QTemporaryDir work;
    QString output_;
    int images_ = 0;
};

}  // namespace orvik::test
