// The real orvik-cart with users' lists of known images, verify and the dump
// report, against orvik-reader-sim mounted with FUSE and against the reader
// as a real disk under a kernel file system.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/backup/backup_fixture.h"
#include "tests/backup/known_list_fixtures.h"
#include "tests/e2e/cart_process_test.h"

namespace orvik::test {
namespace {

// Takes the form of the mounted reader as its parameter, so the same checks run against both.
// Lists, images and reports are all kept in output(), where the command's relative file names are
// expected as well.
class ListProcessTest : public CartProcessTest, public ::testing::WithParamInterface<MountedReader::Form> {
protected:
    // "backup" is the command for run(), whose arguments below begin straight with options. Other
    // commands go through run_command(), which is given the command's name.
    ListProcessTest() : CartProcessTest("backup") {}

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString file = QDir(output()).filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    // A missing file reads as empty, so a backup or report that was not written fails the
    // comparison rather than stopping the test.
    QByteArray read(const QString& name) const
    {
        QFile in(QDir(output()).filePath(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_P(ListProcessTest, DatsVerifyAndNameVerifyComparesAndTheReportTellsTheHashes)
{
    const std::vector<unsigned char> image = cartridge_image(0x100000);
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    const auto reader = mount(image, {"--flash-id", "ec,2c,00,83"}, GetParam());
    // A machine that doesn't permit mounting skips the test, while any other reason for a failed
    // mount counts as a failure.
    if (!reader->mounted()) {
        if (reader->not_allowed_here())
            GTEST_SKIP() << reader->why();
        FAIL() << reader->why();
    }
    backup::KnownImage known = known_image(image, "Process Test (Japan)");
    known.rom = "Process Test (Japan).ngc";
    const QString dat = write("list.dat", logiqx_dat({known}, "Fixture"));
    const QString zipped = write("list.zip", zip_of("Fixture.dat", clrmamepro_dat({known}, "Zipped Fixture")));

    // The Logiqx fixture gives every hash, the ClrMamePro one no SHA-256.
    for (const auto& [list, hash] : {std::pair{dat, QStringLiteral("SHA-256")}, std::pair{zipped, QStringLiteral("SHA-1")}}) {
        SCOPED_TRACE(list.toStdString());
        // this-> is needed here: the new variable is also called run and hides the method within
        // its own initialiser.
        const ProcessRun run = this->run(*reader, {"--known-list", list, "--report", "report.txt"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(read("Process Test (Japan).ngc"), bytes) << "named after the list's entry";
        const QString report = QString::fromUtf8(read("report.txt"));
        EXPECT_TRUE(report.contains("\n  MD5: " + QString::fromStdString(known.md5) + "\n")) << report.toStdString();
        // This holds for both lists. The zipped one has no SHA-256, so the value in the report has
        // to come from the image that was read.
        EXPECT_TRUE(report.contains("\n  SHA-256: " + QString::fromStdString(known.sha256) + "\n"));
        // The match is credited to the strongest hash that the list offers: SHA-256 from the
        // Logiqx list, SHA-1 from the ClrMamePro one.
        EXPECT_TRUE(report.contains("\n  Verified: yes, by its " + hash + "\n  Entry: \"Process Test (Japan)\""));
        EXPECT_TRUE(report.contains("\n  List: " + list + "\n"));
        EXPECT_TRUE(report.contains("\n  Passes: 1\n"));
        // Both files go before the next round, which writes the same two names without --force.
        QFile::remove(QDir(output()).filePath("Process Test (Japan).ngc"));
        QFile::remove(QDir(output()).filePath("report.txt"));
    }

    const QString broken = write("broken.dat", "<datafile><game name=\"G\">");
    const ProcessRun refused = this->run(*reader, {"--known-list", broken});
    EXPECT_EQ(refused.status, 2);
    // The whole error output is compared, so nothing else may be printed beside this one line.
    EXPECT_EQ(refused.err, "orvik-cart: --known-list " + broken + ": line 1: Premature end of document.\n");

    const QString same = write("same.ngc", bytes);
    QByteArray changed = bytes;
    // Flips one bit in the first byte of block 2, as 0x20000 divided by 0x10000 is 2, so exactly
    // one byte in one block differs.
    changed[0x20000] = static_cast<char>(changed[0x20000] ^ 0x40);
    const QString other = write("other.ngc", changed);
    const ProcessRun equal = run_command(*reader, {"verify", same, "--known-list", dat});
    EXPECT_EQ(equal.status, 0) << equal.err.toStdString();
    EXPECT_TRUE(equal.out.endsWith("Same: the cartridge holds the image, byte for byte.\n")) << equal.out.toStdString();
    const ProcessRun different = run_command(*reader, {"verify", other});
    EXPECT_EQ(different.status, 1);
    EXPECT_TRUE(different.out.endsWith("Different: 1 block differs:\n"
                                       "  chip 0 block 2 (0x020000-0x02ffff): 1 byte differs, first at 0x020000\n"))
        << different.out.toStdString();
}

// Runs the test once for each form of the reader. The function gives each run a readable suffix,
// which GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Readers, ListProcessTest,
                         ::testing::Values(MountedReader::Form::Files, MountedReader::Form::Disk),
                         [](const ::testing::TestParamInfo<MountedReader::Form>& info) {
                             return std::string(info.param == MountedReader::Form::Files ? "Files" : "Disk");
                         });

}  // namespace
}  // namespace orvik::test
