// What the real executable makes of its command line and its environment:
// with --json every error is one JSON object too; an option given twice, an
// unusable size and a list that is no plain file are refused at once; what
// was typed or mapped reaches the terminal with its controls escaped.
#include <QElapsedTimer>
#include <QJsonArray>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cli/front_end.h"
#include "tests/cli/executable_fixture.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

using CommandLineTest = ExecutableTest;

// With --json the failure is told twice: as the whole JSON object on standard output and as one
// plain line on standard error. Both must carry the same message, which is why a single error text
// per case serves both checks.
TEST_F(CommandLineTest, WithJsonEveryErrorIsOneObject)
{
    // The command is JSON null when no known command was recognised, as with --json alone or the
    // word frobnicate. It is named as soon as one was, even if an option before or after it is
    // what failed.
    const struct {
        QStringList arguments;
        QJsonValue command;
        QString error;
    } cases[] = {
        {{"backup", "--size", "8M", "--json"}, "backup",
         "Bad size '8M': expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M."},
        {{"-j", "detect", "--frobnicate"}, "detect", "Unknown option 'frobnicate'."},
        {{"--json"}, QJsonValue(), "Missing command: detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"--json", "frobnicate"}, QJsonValue(), "Unknown command 'frobnicate': expected detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"cart", "--json", "--drive", "E", "--drive", "F"}, "cart", "--drive is given more than once."},
        {{"backup", "--json", "--known-list", "missing.tsv"}, "backup",
         "--known-list missing.tsv: No such file or directory"},
        {{"backup-save", "--json"}, "backup-save",
         "Missing FILE: the save file to write, or --for IMAGE for Mednafen's."},
        {{"restore-save", "--json"}, "restore-save",
         "Missing FILE: the save file to put onto the cartridge, or --for IMAGE for Mednafen's."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessRun run = this->run(c.arguments);
        EXPECT_EQ(run.status, cli::kExitUsage);
        // The whole object is compared, so a key too many fails as surely as a wrong value.
        EXPECT_EQ(parsed(run.out), (QJsonObject{{"command", c.command}, {"verdict", "failure"}, {"error", c.error}}));
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        // Only the start is compared here, because a pointer to --help may follow the message on
        // the same line.
        EXPECT_TRUE(run.err.startsWith(("orvik-cart: " + c.error).toUtf8())) << run.err.toStdString();
    }
}

// Repeats are counted by option, not by spelling or value: -d E with --drive=E is refused although
// both name the same drive, and so is a bare --wait after --wait 1. The message gives the long
// name in each case.
TEST_F(CommandLineTest, AnOptionGivenTwiceIsAUsageError)
{
    const struct {
        QStringList arguments;
        const char* option;
    } cases[] = {
        {{"detect", "--drive", "E", "--drive", "F"}, "drive"},
        {{"detect", "-d", "E", "--drive=E"}, "drive"},
        {{"backup", "--size", "2M", "--size", "1M"}, "size"},
        {{"cart", "--wait", "1", "--wait"}, "wait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessRun run = this->run(c.arguments);
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, QByteArray("orvik-cart: --") + c.option + " is given more than once. See orvik-cart --help.\n");
    }
}

TEST_F(CommandLineTest, ASizeTakesKAndMInEitherCase)
{
    // The image is 0x80000 bytes, 512 KiB, with a real header at its start and 0x5a after it, so a
    // backup of either length can be compared with the front of the image.
    const std::vector<unsigned char> header = header_block({" LICENSED BY SNK CORPORATION", 0x4321, 0x10, "SIZED"});
    QByteArray image(0x80000, '\x5a');
    std::copy(header.begin(), header.end(), image.begin());
    insert(image);
    // 1K, 1k and 1024 all mean 1024 bytes, and 512k means 512 * 1024 = 0x80000. 0.5M would come to
    // the same 512 KiB, but a fraction is refused.
    for (const char* size : {"1K", "1k", "512k", "1024", "0.5M"}) {
        SCOPED_TRACE(size);
        const ProcessRun run = this->run({"backup", "image.ngc", "--size", size});
        if (QLatin1String(size) == "0.5M") {
            EXPECT_EQ(run.status, cli::kExitUsage);
            continue;
        }
        EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
        QFile written(in_work("image.ngc"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll() == image.left(QLatin1String(size) == "512k" ? 0x80000 : 1024));
        // Each size writes to the same name, so the file goes before the next pass, which then
        // reads only what its own run wrote.
        written.remove();
    }
}

#ifndef _WIN32
TEST_F(CommandLineTest, AListThatIsNoPlainFileIsRefusedAtOnce)
{
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    const QString pipe = in_work("list.tsv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe may never open, /dev/zero never ends and a folder has no lines to read; all three get
    // the same refusal.
    for (const QString& list : {pipe, QStringLiteral("/dev/zero"), work()}) {
        SCOPED_TRACE(list.toStdString());
        QElapsedTimer clock;
        clock.start();
        const ProcessRun run = this->run({"backup", "--known-list", list});
        // The fixture waits up to 60 seconds for the process, so a run stuck in open would pass
        // this limit of 30.
        EXPECT_LT(clock.elapsed(), 30000) << "no open that waits for a writer";
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(run.err, ("orvik-cart: --known-list " + list + ": not a regular file\n").toUtf8());
    }
}
#endif

TEST_F(CommandLineTest, WhatWasTypedOrMappedIsShownWithItsControlsEscaped)
{
    const ProcessRun drive = run({"detect", "--drive", "E\x1b]0;owned\x07"});
    EXPECT_EQ(drive.status, cli::kExitUsage);
    EXPECT_EQ(drive.err, "orvik-cart: Bad drive 'E\\x1b]0;owned\\x07': expected one letter from A to Z. "
                         "See orvik-cart --help.\n");
    // A raw line feed would split the error in two; escaped as \x0a it stays on one line.
    const ProcessRun command = run({"frob\nnicate"});
    EXPECT_EQ(command.status, cli::kExitUsage);
    EXPECT_EQ(command.err.count('\n'), 1) << command.err.toStdString();
    EXPECT_TRUE(command.err.contains("'frob\\x0anicate'")) << command.err.toStdString();

    // Entries are separated by semicolons. The middle one has no equals sign and is skipped with a
    // warning, while E still maps to the reader's folder, so detect succeeds. The escape in F's
    // path must not come through raw either.
    const ProcessRun mapped = run({"detect"}, StandardOutput::Pipe, "E=" + folder() + ";X\x1b[2J\n;F=/no/such\x1b[H");
    EXPECT_EQ(mapped.status, cli::kExitSuccess);
    EXPECT_FALSE(mapped.err.contains('\x1b')) << mapped.err.toStdString();
    EXPECT_TRUE(mapped.err.contains("ORVIK_DRIVES: skipping malformed entry \"X\\x1b[2J\\x0a\"")) << mapped.err.toStdString();
}

TEST_F(CommandLineTest, AMappedFolderThatIsNotThereIsSaidToBeMissing)
{
    const ProcessRun run = this->run({"detect", "--json", "--verbose"}, StandardOutput::Pipe, "E=/no/such/folder");
    EXPECT_EQ(run.status, cli::kExitUnreadable);
    EXPECT_TRUE(run.err.contains("drive E: passed over: nothing is there (ORVIK_DRIVES: folder \"/no/such/folder\": "
                                 "No such file or directory)\n"))
        << run.err.toStdString();
    // The drive that was passed over is still listed in the JSON, with its verdict in place of a
    // reader.
    const QJsonArray drives = parsed(run.out).value("drives").toArray();
    ASSERT_EQ(drives.size(), 1);
    EXPECT_EQ(drives[0].toObject().value("verdict").toString(), "no_root");
}

}  // namespace
}  // namespace orvik::test
