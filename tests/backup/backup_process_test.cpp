// The real orvik-cart backup, run as a process against orvik-reader-sim
// mounted with FUSE and against the reader as a real disk under a kernel file
// system: round trips, unstable reads, and a backup ended by Ctrl-C, SIGTERM
// or an unplugged reader, which must leave nothing behind.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "device/cartridge_range.h"
#include "tests/backup/backup_fixture.h"
#include "tests/drives/loop_file_system.h"
#include "tests/e2e/cart_process_test.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;

class BackupProcessTest : public CartProcessTest {
protected:
    // Hands the command's name to the base class, so the tests pass only the arguments that follow
    // "backup".
    BackupProcessTest() : CartProcessTest("backup") {}
};

// Runs the round trip once for each form of mounted reader; GetParam() picks the form.
class BackupRoundTrip : public BackupProcessTest, public ::testing::WithParamInterface<MountedReader::Form> {};

TEST_P(BackupRoundTrip, TheImageIsTheCartridgeByteForByte)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> image;
        std::vector<std::string> reader;
        QStringList arguments;
    };
    // Each case gets its size another way. The identifier's second byte goes with the size: ab for
    // 512 KiB, 2c for 1 MiB, 2f for 2 MiB. With --mask-rom no chip answers, so the size comes from
    // the catalogue entry of game 85 or from --size.
    const Case cases[] = {
        {"512 KiB, from the chip", cartridge_image(0x80000), {"--flash-id", "98,ab,00,83"}, {}},
        {"1 MiB, from the chip", cartridge_image(0x100000), {"--flash-id", "ec,2c,00,83"}, {}},
        {"2 MiB, from the chip", cartridge_image(0x200000), {"--flash-id", "b0,2f,00,83"}, {}},
        {"4 MiB, from two chips", cartridge_image(0x400000), {"--second-flash-id", "98,2f,01,84"}, {}},
        {"from the catalogue", cartridge_image(0x80000, 85), {"--mask-rom"}, {}},
        {"as given", cartridge_image(0x100000), {"--mask-rom"}, {"--size", "1M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mount(c.image, c.reader, GetParam());
        if (!reader->mounted()) {
            // Skips only where the machine does not permit the mount; any other mount failure is a
            // test failure.
            if (reader->not_allowed_here())
                GTEST_SKIP() << reader->why();
            FAIL() << reader->why();
        }
        const ProcessRun run = this->run(*reader, QStringList{"image.ngc"} + c.arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(contents("image.ngc") == bytes(c.image)) << "the image read back byte for byte";
        EXPECT_EQ(written(), QStringList{"image.ngc"});

        // The same command again must refuse with the usage status, since the first run's image is
        // there.
        const ProcessRun again = this->run(*reader, QStringList{"image.ngc"} + c.arguments);
        EXPECT_EQ(again.status, 2) << "an existing file is kept";
        EXPECT_TRUE(again.err.endsWith("orvik-cart: image.ngc exists; give --force to replace it.\n"));
        // Without this the next case would find image.ngc in place and its first run would end
        // with status 2.
        QFile::remove(QDir(output()).filePath("image.ngc"));
    }
}

// Through FUSE straight to the model, and through ext4 on a loop device whose
// disk the model serves sector by sector.
INSTANTIATE_TEST_SUITE_P(Readers, BackupRoundTrip,
                         ::testing::Values(MountedReader::Form::Files, MountedReader::Form::Disk),
                         [](const ::testing::TestParamInfo<MountedReader::Form>& info) {
                             // The returned text becomes the end of the test's name, where only
                             // letters, digits and underscores are allowed.
                             return std::string(info.param == MountedReader::Form::Files ? "Files" : "Disk");
                         });

TEST_F(BackupProcessTest, UnstableReadsFailAndNameTheOffset)
{
    // A flip names a hex offset, the bits to change, how many reads of that byte to let pass and
    // how many to alter. With skip=1 the first whole read is right and the second is not. Messages
    // pad the offset to six digits, so 24 is reported as 0x000024.
    const struct {
        const char* name;
        const char* flip;
        const char* offset;
    } cases[] = {
        {"the two whole reads differ", "1abcde,mask=40,skip=1,times=1", "0x1abcde"},
        // Reads of the header's byte: the report's opening read, the
        // identifier read, then the header read that names and sizes the
        // image, which alone flips; the whole reads agree with each other.
        {"the header read first differs from the image", "24,mask=01,skip=2,times=1", "0x000024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mount(cartridge_image(0x200000), {"--flip-bit", c.flip});
        if (!reader->mounted())
            GTEST_SKIP() << reader->why();
        const ProcessRun run = this->run(*reader, {"image.ngc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains(QStringLiteral("orvik-cart: Two reads of the cartridge differ, first at offset %1,")
                                         .arg(QLatin1String(c.offset))))
            << run.err.toStdString();
        EXPECT_TRUE(written().isEmpty());
    }
}

TEST_F(BackupProcessTest, CtrlCOrSigtermEndsItAndLeavesNothing)
{
    // Four runs, each signal with and without --force, each on a newly mounted reader.
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const bool force : {false, true}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << (force ? " with --force" : ""));
            const auto reader = mount(cartridge_image(0x400000), held_at_first_whole_read());
            if (!reader->mounted())
                GTEST_SKIP() << reader->why();
            QProcess process;
            start(process, *reader, force ? QStringList{"image.ngc", "--force"} : QStringList{"image.ngc"});
            // The signal may only be sent once a whole read is in progress; sent earlier it could
            // hit the tool during startup and test something else.
            ASSERT_TRUE(reader->wait_until_held());
            ::kill(static_cast<pid_t>(process.processId()), signal);
            // Released after the signal, so the pending read can complete and the tool gets to act
            // on the stop.
            reader->release();
            const ProcessRun run = finish(process);
            for (const std::string& line : reader->operations_since_held())
                EXPECT_NE(line.rfind("read DUMP.ROM", 0), 0u) << "ends after the read in flight";
            // Status 1 with a message is an orderly exit, as opposed to the process being killed
            // by the signal.
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.endsWith("orvik-cart: Stopped; nothing was written.\n")) << run.err.toStdString();
            EXPECT_TRUE(written().isEmpty()) << written().join(' ').toStdString();
        }
    }
}

TEST_F(BackupProcessTest, AnUnpluggedReaderEndsItAndLeavesNothing)
{
    const auto reader = mount(cartridge_image(0x200000), held_at_first_whole_read());
    if (!reader->mounted())
        GTEST_SKIP() << reader->why();
    // The reader is held in the middle of a whole read here as well, but it is never released: the
    // read ends by failing.
    QProcess process;
    start(process, *reader, {"image.ngc"});
    ASSERT_TRUE(reader->wait_until_held());
    // The reader's process dies during the read: every request of the mount fails from then on.
    reader->stop(SIGKILL);
    const ProcessRun run = finish(process);
    EXPECT_EQ(run.status, 1);
    // The offset itself is left open, as is the system's error text.
    EXPECT_TRUE(run.err.contains("orvik-cart: Reading DUMP.ROM failed at offset ")) << run.err.toStdString();
    EXPECT_TRUE(written().isEmpty()) << written().join(' ').toStdString();
}

TEST_F(BackupProcessTest, AFullDiskKeepsTheOldImageAndLeavesNothingElse)
{
    // ext4 on a loop device: about 3.4 MiB free, 1 MiB of it taken by an older image.
    LoopFileSystem disk(5);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    // Redirects the output folder to the small disk, so the runs, written() and contents() all
    // work there.
    output_ = QString::fromStdString(disk.mount_point());
    const QByteArray old(0x100000, 'o');
    QFile file(QDir(output()).filePath("image.ngc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(old), old.size());
    // Closed before the tool runs, so the old image is completely written and takes up its 1 MiB.
    file.close();

    const auto large = mount(cartridge_image(0x400000));
    if (!large->mounted())
        GTEST_SKIP() << large->why();
    // About 2.4 MiB remain free, too little for a 4 MiB image. One run would replace the old image
    // and the other would create a new file; both must fail without a trace.
    for (const QStringList& arguments : {QStringList{"image.ngc", "--force"}, QStringList{"new.ngc"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessRun run = this->run(*large, arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.endsWith(arguments[0] + " could not be written: No space left on device\n"))
            << run.err.toStdString();
        // Mounting again makes the checks see what is stored on the disk rather than what was
        // cached. lost+found is ext4's own folder.
        ASSERT_TRUE(disk.remount());
        EXPECT_EQ(written(), (QStringList{"image.ngc", "lost+found"}));
        EXPECT_TRUE(contents("image.ngc") == old) << "the older image is whole";
    }

    // After two failed runs there must still be room for 1 MiB, which would be missing if they had
    // left partial files behind.
    const std::vector<unsigned char> fits = cartridge_image(0x100000);
    const auto small = mount(fits, {"--flash-id", "98,2c,00,83"});
    const ProcessRun run = this->run(*small, {"small.ngc"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_TRUE(disk.remount());
    EXPECT_TRUE(contents("small.ngc") == bytes(fits)) << "on the disk after the command";
}

}  // namespace
}  // namespace orvik::test
