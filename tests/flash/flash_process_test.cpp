// The real orvik-cart flash, run as a process against orvik-reader-sim
// mounted with FUSE and against the reader as a disk under a kernel file
// system on a loop device: every case of writing a cartridge, its faults, a
// stop request, and what each leaves: the backup whole, the cartridge as the
// output says, and never a chip erase, a block protect, a broken sequence or
// a sector that is no command in the reader's log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/aligned_buffer.h"
#include "tests/flash/flash_fixture.h"
#include "tests/e2e/cart_process_test.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Form = MountedReader::Form;

// Each test gets its own temporary folder. mount() starts a simulated reader in the form the test
// parameter names, image_file() puts an image beside the out folder, and run() starts the tool
// with out as its working directory, so relative backup names land there and contents() finds
// them.
class FlashProcessTest : public ::testing::TestWithParam<Form> {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a folder to work in.
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkdir("out"));
    }

    // Every mount writes its own numbered cartridge file, so a later case in the same test does
    // not write over the file of an earlier reader.
    std::unique_ptr<MountedReader> mount(const std::vector<unsigned char>& cartridge, std::vector<std::string> options)
    {
        const QString file = work.filePath(QStringLiteral("cartridge-%1.bin").arg(++files_));
        write_file(file, cartridge);
        // Placed ahead of the case's own options, which callers therefore give without naming the
        // cartridge.
        options.insert(options.begin(), {"--cartridge", file.toStdString()});
        return std::make_unique<MountedReader>(options, GetParam());
    }

    QString image_file(const std::vector<unsigned char>& image)
    {
        const QString file = work.filePath(QStringLiteral("image-%1.ngc").arg(++files_));
        write_file(file, image);
        return file;
    }

    // Returns nothing because ASSERT_TRUE needs a void function, so the caller owns the process
    // and passes it in. A test that must act while the tool runs calls this and finish() itself.
    void start(QProcess& process, const MountedReader& reader, const QStringList& arguments) const
    {
        // The environment set on a process replaces the inherited one, so it starts as a copy of
        // the system's and only gains the drive. ORVIK_DRIVES makes the mount point drive E.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", "E=" + QString::fromStdString(reader.mount_point()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(output());
        process.start(ORVIK_CART_EXECUTABLE, QStringList{"flash"} + arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits up to five minutes by default, since waitForFinished takes milliseconds. The exit code
    // means something only after a normal exit, so a crash is reported separately.
    static ProcessRun finish(QProcess& process, int seconds = 300)
    {
        EXPECT_TRUE(process.waitForFinished(seconds * 1000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    ProcessRun run(const MountedReader& reader, const QStringList& arguments) const
    {
        QProcess process;
        start(process, reader, arguments);
        return finish(process);
    }

    // The reader's log holds no command the tool must never send and no
    // sector that is none, and, at block level, every sequence arrived whole
    // and in order.
    static void expect_clean_log(const MountedReader& reader)
    {
        for (const std::string& line : reader.operations()) {
            // Command files are written from page-aligned memory: FUSE passes
            // a write on in pieces that end where the memory's pages end.
            unsigned long long offset = 0, size = 0;
            // Both numbers are read only from a line that logs a write to CMD.CMD, so other lines
            // skip the check. Offset and size must be whole 512-byte sectors: a write split inside
            // a sector would hand the reader part of a command.
            if (std::sscanf(line.c_str(), "write CMD.CMD offset=%llu size=%llu", &offset, &size) == 2) {
                EXPECT_EQ(offset % 512, 0u) << line;
                EXPECT_EQ(size % 512, 0u) << line;
            }
            // rfind with position 0 can match only at the start of the line, so a result of 0
            // means the line begins with that text. The same words further along do not count.
            EXPECT_NE(line.rfind("flash chip-erase", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash protect", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash broken", 0), 0u) << line;
            EXPECT_NE(line.rfind("non-command sectors", 0), 0u) << line;
        }
    }

    QString output() const { return work.filePath("out"); }
    // A file that is missing or cannot be opened reads as empty, so comparing it with a backup's
    // expected bytes fails without a separate check for the file.
    QByteArray contents(const QString& name) const
    {
        QFile file(QDir(output()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Copies the data, so the result may outlive the vector. The int size is ample for the largest
    // image used here, 4 MiB.
    static QByteArray bytes(const std::vector<unsigned char>& image)
    {
        return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    }

    // Deleted along with the fixture, after the readers that the test bodies hold as locals are
    // gone, so a cartridge file stays in place while its reader is mounted.
    QTemporaryDir work;

private:
    static void write_file(const QString& name, const std::vector<unsigned char>& data)
    {
        // Closed on return, which flushes it, so the data is complete before a reader or the tool
        // opens the file.
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(data));
    }

    // Shared by cartridge and image files, so a test's first mount uses cartridge-1.bin and the
    // image after it image-2.ngc.
    int files_ = 0;
};

// The mount failed: skipped where the machine does not allow it.
#define MOUNT_OR_SKIP(reader)                                      \
    if (!(reader)->mounted()) {                                    \
        if ((reader)->not_allowed_here())                          \
            GTEST_SKIP() << (reader)->why();                       \
        FAIL() << (reader)->why();                                 \
    }

// Each case names the cartridge before, the image, the cartridge expected after and the block
// counts the tool must print. Every run must also leave a backup equal to the old cartridge.
TEST_P(FlashProcessTest, RoundTripsAndWhatIsLeftAlone)
{
    const std::vector<unsigned char> small = cartridge_image(0x80000);
    // Programming can turn a bit from 1 to 0 but not back. The mask only clears bits, so this
    // block must be counted as programmed and not as erased.
    std::vector<unsigned char> program_only = small;
    program_only[0x30000] &= 0x0F;
    // 0x7C000 is 0x80000 less 0x4000, where the last block of a 512 KiB chip begins. Inverting a
    // byte that has any 0 bit asks for a 1 there, which takes an erase.
    std::vector<unsigned char> system_changed = small;
    system_changed[0x7C000] = static_cast<unsigned char>(~small[0x7C000]);
    // 0x18000 bytes cover block 0 and half of block 1. Block 1 is erased as a whole, so its second
    // half, from 0x18000 to 0x1FFFF, must be put back from the old cartridge, and the expected
    // result keeps it.
    std::vector<unsigned char> smaller_result = small;
    const std::vector<unsigned char> smaller = homebrew_image(0x18000, 3);
    std::copy(smaller.begin(), smaller.end(), smaller_result.begin());
    const std::vector<unsigned char> blank(0x100000, 0xFF);
    const std::vector<std::string> chip4{"--flash-id", "98,ab,00,83"};
    struct Case {
        const char* name;
        std::vector<unsigned char> cartridge;
        std::vector<std::string> options;
        std::vector<unsigned char> image;
        QStringList arguments;
        std::vector<unsigned char> after;
        QString said;  // on standard output
    };
    // The full counts follow from the chips' block maps: 512 KiB is 7 blocks of 64 KiB and 4
    // smaller ones, 11 in all, and two 2 MiB chips give 2 times 35. The sparse image fills the
    // start of each 64 KiB of 1 MiB: 15 whole blocks and the 32 KiB block at 0xF0000 make 16
    // programmed, and the last 3 stay 0xFF and are skipped. A system block that already matches
    // counts as skipped, even without --system-block; it is left alone only when it differs.
    const Case cases[] = {
        {"512 KiB", small, chip4, homebrew_image(0x80000, 4), {"--system-block"}, homebrew_image(0x80000, 4),
         "Blocks: 11 erased and programmed"},
        {"1 MiB", cartridge_image(0x100000), {"--flash-id", "ec,2c,00,83"}, homebrew_image(0x100000, 5),
         {"--system-block"}, homebrew_image(0x100000, 5), "Blocks: 19 erased and programmed"},
        {"2 MiB", cartridge_image(0x200000), {"--flash-id", "b0,2f,00,83"}, homebrew_image(0x200000, 6),
         {"--system-block"}, homebrew_image(0x200000, 6), "Blocks: 35 erased and programmed"},
        {"4 MiB on two chips", cartridge_image(0x400000), {"--second-flash-id", "98,2f,01,84"},
         homebrew_image(0x400000, 7), {"--system-block"}, homebrew_image(0x400000, 7),
         "Blocks: 70 erased and programmed"},
        {"a smaller image", small, chip4, smaller, {}, smaller_result, "Blocks: 2 erased and programmed"},
        {"an identical image", small, chip4, small, {}, small, "Blocks: 0 erased and programmed, 0 programmed, 11 skipped"},
        {"a change programming alone makes", small, chip4, program_only, {}, program_only,
         "Blocks: 0 erased and programmed, 1 programmed, 10 skipped"},
        {"a sparse image on a blank cartridge", blank, {"--flash-id", "ec,2c,00,83"}, homebrew_image(0x100000, 8), {},
         homebrew_image(0x100000, 8), "Blocks: 0 erased and programmed, 16 programmed, 3 skipped"},
        {"the system block, not asked for", small, chip4, system_changed, {}, small,
         "10 skipped (already as the image), 1 left alone (system block)"},
        {"the system block, asked for", small, chip4, system_changed, {"--system-block"}, system_changed,
         "Blocks: 1 erased and programmed, 0 programmed, 10 skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mount(c.cartridge, c.options);
        MOUNT_OR_SKIP(reader);
        // The new variable hides the member function of the same name within its own initialiser,
        // so this-> is needed here and in the tests below.
        const ProcessRun run = this->run(*reader, QStringList{image_file(c.image), "--backup-to", "before.ngc"} + c.arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.said)) << run.out.toStdString();
        EXPECT_TRUE(run.out.endsWith("Written and verified.\n"));
        EXPECT_TRUE(cartridge_in(*reader, c.after.size()) == c.after) << "the cartridge holds the image, byte for byte";
        EXPECT_TRUE(contents("before.ngc") == bytes(c.cartridge)) << "the backup is the cartridge as it was";
        expect_clean_log(*reader);
        // The tool refuses a backup name that exists, so the next case needs this one gone.
        QFile::remove(QDir(output()).filePath("before.ngc"));
    }
}

// Each case breaks the run at a known block, then checks the exit status, the message, the blocks
// on the cartridge and the backup. A write-protected block is named but not called half-written; a
// failed erase or program leaves its block in doubt.
TEST_P(FlashProcessTest, FailuresSayWhatTheyLeftAndTheBackupIsWhole)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const std::vector<unsigned char> image = homebrew_image(0x80000, 9);
    const std::vector<std::string> chip4{"--flash-id", "98,ab,00,83"};
    // Puts the 512 KiB chip's identifier in front of a case's fault options, because the fault
    // addresses must lie in a chip the cartridge has.
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), chip4.begin(), chip4.end());
        return more;
    };
    // The commands before block 0's erase: the bare command, the identifier
    // read and the reset as the backup sends them, then both again through the
    // file the run keeps, each of its files padded to a whole page of eight
    // sectors; the erase is the next six, its first program the next file.
    const long before_erase = 1 + 3 + 3 + 8 + 8;
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int status;
        QString said;                             // on standard error
        std::vector<std::uint32_t> written;       // blocks that hold the image after
        std::optional<std::uint32_t> half;        // the block said to be half-written
        bool unplugged = false;                   // the reader is gone after the run
    };
    // An address inside a block stands for the whole block: 0x20123 protects block 2. With times=1
    // the program fails once and is tried again, so that run ends with status 0. The unplug counts
    // build on before_erase, 23: the erase ends at 23 + 6 = 29 commands, and 23 + 8 + 401 = 432
    // falls in the file of programs after the erase's padded page.
    const Case cases[] = {
        {"a protected block", with({"--protect-block", "0x20123"}), 1,
         "chip 0 block 2 (0x020000-0x02ffff) is write-protected", {0x00000, 0x10000}, {}},
        {"a failing erase", with({"--erase-fails", "0x10000"}), 1,
         "May be half-written: chip 0 block 1 (0x010000-0x01ffff)", {0x00000}, 0x10000},
        {"a program that does not take", with({"--program-fails", "0x30000"}), 1,
         "May be half-written: chip 0 block 3 (0x030000-0x03ffff)", {0x00000, 0x10000, 0x20000}, 0x30000},
        {"a program that takes the second time", with({"--program-fails", "0x30000,times=1"}), 0,
         "", {0x00000, 0x10000, 0x20000, 0x30000, 0x40000, 0x50000, 0x60000, 0x70000, 0x78000, 0x7A000}, {}},
        {"unplugged mid-erase", with({"--unplug-after-commands", std::to_string(before_erase + 6)}), 1,
         "writing stopped at once", {}, 0x00000, true},
        {"unplugged mid-program", with({"--unplug-after-commands", std::to_string(before_erase + 8 + 401)}), 1,
         "writing stopped at once", {}, 0x00000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mount(before, c.options);
        MOUNT_OR_SKIP(reader);
        const ProcessRun run = this->run(*reader, {image_file(image), "--backup-to", "before.ngc"});
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_TRUE(contents("before.ngc") == bytes(before)) << "the backup is whole";
        // Once changes have begun, a failure must end by printing the command that puts the backup
        // back.
        if (c.status != 0) {
            EXPECT_TRUE(run.err.endsWith("orvik-cart: To put the cartridge back as it was: orvik-cart flash before.ngc\n"));
        }
        // Block 0 is a valid answer here, so the optional tells it apart from no block at all.
        // Dividing by 64 KiB gives the number: 0x30000 is block 3. The space after it keeps block
        // 1 from matching block 10.
        if (c.half) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("May be half-written: chip 0 block %1 ").arg(*c.half / 0x10000)));
        }
        // An unplugged reader can no longer be read, so for those cases the backup and the
        // messages are all there is to check.
        if (!c.unplugged) {
            // Written blocks hold the image; the rest, but the half-written one, what they held.
            const std::vector<unsigned char> now = cartridge_in(*reader, before.size());
            // The comparisons below index by the old size, so a short read must end the test
            // before they run past the end.
            ASSERT_EQ(now.size(), before.size());
            // Walks the seven 64 KiB blocks; the blocks in the top 64 KiB are smaller and do not
            // fit this step. For the failing erase at 0x10000, block 0 must equal the image, block
            // 1 is passed over and blocks 2 to 6 must be as before.
            for (std::uint32_t block = 0; block < 0x70000; block += 0x10000) {
                SCOPED_TRACE(block);
                const bool written = std::find(c.written.begin(), c.written.end(), block) != c.written.end();
                // What a half-written block holds is not defined, so neither image is expected
                // there.
                if (c.half && *c.half == block)
                    continue;
                const auto& expected = written ? image : before;
                EXPECT_TRUE(std::equal(now.begin() + block, now.begin() + block + 0x10000, expected.begin() + block));
            }
        }
        expect_clean_log(*reader);
        QFile::remove(QDir(output()).filePath("before.ngc"));
    }
}

// Refusals exit with status 2, where a run that failed or was stopped on the way exits with 1. The
// sizes in the message are the image's 0x100000 bytes and the 0x80000 of the chip.
TEST_P(FlashProcessTest, RefusedBeforeAnyChange)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    // Made once, ahead of the cases, and checked after each one: the tool must not write over a
    // file it did not make.
    QFile taken(QDir(output()).filePath("taken.ngc"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<unsigned char> image;
        QString backup;
        QString said;
    };
    const Case cases[] = {
        {"a mask ROM", {"--mask-rom"}, homebrew_image(0x80000), "before.ngc",
         "The cartridge has no flash chip that can be written"},
        {"an image too large", {"--flash-id", "98,ab,00,83"}, homebrew_image(0x100000), "before.ngc",
         "is 1048576 bytes, more than the cartridge's flash chips hold (524288 bytes)."},
        {"a backup file that exists", {"--flash-id", "98,ab,00,83"}, homebrew_image(0x80000), "taken.ngc",
         "taken.ngc exists; give the backup another name with --backup-to. Nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mount(before, c.options);
        MOUNT_OR_SKIP(reader);
        const ProcessRun run = this->run(*reader, {image_file(c.image), "--backup-to", c.backup});
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        // The refusal comes before the backup is written, so no file may be left behind either.
        EXPECT_FALSE(QFile::exists(QDir(output()).filePath("before.ngc")));
        EXPECT_EQ(contents("taken.ngc"), QByteArray("mine"));
        EXPECT_TRUE(cartridge_in(*reader, before.size()) == before);
        // Equal contents alone would not show an erase followed by the same data, so the log is
        // searched for any erase or program as well.
        for (const std::string& line : reader->operations()) {
            EXPECT_NE(line.rfind("flash erase", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash program", 0), 0u) << line;
        }
        expect_clean_log(*reader);
    }
}

// A file that does not look like a program, or that is a save, is refused
// before the reader is asked anything, and says what is wrong; --force-image
// writes it all the same.
TEST_P(FlashProcessTest, WhatIsNoProgramIsRefusedBeforeTheReaderIsAsked)
{
    // Mostly erased, as a homebrew's cartridge is, so the writes at the end program little.
    const std::vector<unsigned char> before = homebrew_image(0x80000, 2);
    // One reader serves all the cases, because a refused run must leave it as it was.
    const auto reader = mount(before, {"--flash-id", "98,ab,00,83"});
    MOUNT_OR_SKIP(reader);
    const std::vector<unsigned char> homebrew = homebrew_image(0x20000);
    // Returns a copy of the good image with a few bytes replaced, so each case has just one thing
    // wrong. The text must fit inside the image from that position.
    const auto changed = [&](std::size_t at, const std::string& bytes) {
        std::vector<unsigned char> image = homebrew;
        std::copy(bytes.begin(), bytes.end(), image.begin() + at);
        return image;
    };
    const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    const std::vector<unsigned char> save = {0x53, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x80, 0x27, 0x00,
                                             0x10, 0x00, 0x00, 0x00, 'S', 'A', 'V', 'E', 'D', '!', 0xff, 0xff};
    struct Case {
        const char* name;
        std::vector<unsigned char> image;
        QString said;  // after the image's name
    };
    // The start address at 0x1c is little-endian, so the bytes 00 00 24 00 read as 0x240000.
    // Strings with zero bytes are built with an explicit length, as they would otherwise end at
    // the first zero.
    const Case cases[] = {
        {"a PNG", png,
         " does not look like a NEO GEO Pocket program: it does not begin with the licence text the console checks at "
         "start-up (\"COPYRIGHT BY SNK CORPORATION\" or \" LICENSED BY SNK CORPORATION\"). Nothing was changed. Give "
         "--force-image to write it all the same.\n"},
        {"a licence text with a typo", changed(0, "COPYRIGHT BY SNK CORPORATIOM"),
         ": its licence text reads \"COPYRIGHT BY SNK CORPORATIOM\", where the console checks for"},
        {"the licence text cut", {homebrew.begin(), homebrew.begin() + 12},
         ": it ends after 12 bytes, inside the licence text the console checks."},
        {"no start address", changed(0x1c, std::string(4, '\0')),
         ": its start address 0x000000 is outside the cartridge's window on the console's bus"},
        {"a start past the image", changed(0x1c, std::string("\x00\x00\x24\x00", 4)),
         ": its start address 0x240000 lies past the image's end (131072 bytes)."},
        {"an unknown system byte", changed(0x23, "\x20"),
         ": its system byte is 0x20, which the console does not know (0x00 monochrome, 0x10 colour)."},
        {"a save file", save, " is a save file, not an image. Nothing was changed. To put its save onto the "
                              "cartridge: orvik-cart restore-save "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over the cases, so only the lines after this count belong to the run about
        // to start.
        const std::size_t served = reader->operations().size();
        const QString image = image_file(c.image);
        const ProcessRun run = this->run(*reader, {image});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith("orvik-cart: " + image)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        const std::vector<std::string> operations = reader->operations();
        // A listing of the drive would be allowed; a touch on the command file or the ROM dump, a
        // command or a flash operation is not.
        for (std::size_t i = served; i < operations.size(); ++i) {
            for (const char* asked : {"CMD.CMD", "DUMP.ROM", "command ", "flash "})
                EXPECT_EQ(operations[i].find(asked), std::string::npos) << operations[i];
        }
    }
    EXPECT_TRUE(cartridge_in(*reader, before.size()) == before);

    // The same files go through once forced. Only the image's own length is compared, since the
    // image is far shorter than the cartridge.
    for (const auto& image : {png, save}) {
        // The second pass would otherwise be refused for the backup the first one left.
        QFile::remove(QDir(output()).filePath("before.ngc"));
        const ProcessRun run = this->run(*reader, {image_file(image), "--force-image", "--backup-to", "before.ngc"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(std::equal(image.begin(), image.end(), cartridge_in(*reader, before.size()).begin()));
    }
    expect_clean_log(*reader);
}

// The backup of a cartridge that held no program goes back with the command
// printed for it.
TEST_P(FlashProcessTest, TheBackupOfNoProgramGoesBackAsPrinted)
{
    // An erased cartridge has no licence text, so its backup would fail the check for a program;
    // the printed command must therefore carry --force-image.
    const std::vector<unsigned char> blank(0x80000, 0xFF);
    const auto reader = mount(blank, {"--flash-id", "98,ab,00,83"});
    MOUNT_OR_SKIP(reader);
    const ProcessRun run = this->run(*reader, {image_file(homebrew_image(0x20000)), "--backup-to", "before.ngc", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString restore = QJsonDocument::fromJson(run.out.toUtf8()).object().value("restore").toString();
    EXPECT_EQ(restore, "orvik-cart flash before.ngc --force-image");
    // The first two words, the tool and flash, are dropped because start() supplies them. The
    // backup goes under a second name, since before.ngc exists and is now the image being read.
    const ProcessRun back = this->run(*reader, restore.split(' ').mid(2) + QStringList{"--backup-to", "second.ngc"});
    EXPECT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_TRUE(cartridge_in(*reader, blank.size()) == blank);
    expect_clean_log(*reader);
}

// A stop must not leave a block half done: the block being written is finished and verified, then
// the run ends with status 1 and the remaining blocks keep their old data.
TEST_P(FlashProcessTest, CtrlCFinishesTheBlockInProgress)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    // 0x4000 bytes per block, not the default 256, give the tool far more to program after the
    // hold, so block 1 is still in progress when the signal is handled.
    const std::vector<unsigned char> image = homebrew_image(0x80000, 10, 0x4000);
    // Held once block 1 has been erased, so the signal comes while it is written.
    const auto reader = mount(before, {"--flash-id", "98,ab,00,83", "--hold-at", "flash erase chip 0 block 1 "});
    MOUNT_OR_SKIP(reader);
    QProcess process;
    start(process, *reader, {image_file(image), "--backup-to", "before.ngc"});
    // The order matters: wait for the hold, send the signal, then release. Released first, the
    // tool could get past block 1 before the signal reached it.
    ASSERT_TRUE(reader->wait_until_held());
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    reader->release();
    const ProcessRun run = finish(process);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("orvik-cart: Stopped after the block in progress was written and verified.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Blocks written: chip 0 block 0 (0x000000-0x00ffff), chip 0 block 1 "
                                 "(0x010000-0x01ffff).\n"));
    EXPECT_FALSE(run.err.contains("May be half-written"));
    const std::vector<unsigned char> now = cartridge_in(*reader, before.size());
    ASSERT_EQ(now.size(), before.size());
    // The first 0x20000 bytes are blocks 0 and 1, which hold the image; from there on the
    // cartridge is unchanged.
    EXPECT_TRUE(std::equal(now.begin(), now.begin() + 0x20000, image.begin()));
    EXPECT_TRUE(std::equal(now.begin() + 0x20000, now.end(), before.begin() + 0x20000));
    EXPECT_TRUE(contents("before.ngc") == bytes(before));
    expect_clean_log(*reader);
}

// Runs every test above once per form of mounting. The names must differ, so a third form would
// need a name of its own here, as anything but Files is called Disk.
INSTANTIATE_TEST_SUITE_P(Readers, FlashProcessTest, ::testing::Values(Form::Files, Form::Disk),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             return std::string(info.param == Form::Files ? "Files" : "Disk");
                         });

}  // namespace
}  // namespace orvik::test
