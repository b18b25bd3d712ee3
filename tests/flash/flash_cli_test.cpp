// orvik-cart flash against the in-process simulated reader: what it prints,
// as text, as JSON and on a terminal, and its exit statuses.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/front_end.h"
#include "tests/cli/cli_run.h"
#include "tests/flash/flash_fixture.h"

namespace orvik::test {
namespace {

class FlashCliTest : public FlashFixture {
protected:
    // A parse error is reported but does not stop the test. The object is then empty, so the
    // checks on its members fail as well.
    static QJsonObject json_of(const CliRun& run)
    {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return json.object();
    }
};

TEST_F(FlashCliTest, WhatWasWrittenAndTheSystemBlockLeftAlone)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    std::vector<unsigned char> image = before;
    // Setting bits again needs an erase, since a program can only clear them, so this one byte
    // makes its whole block count as erased and programmed.
    image[0x78000] = 0xFF;   // an erase of the first 8 KiB block
    // The mask only clears bits, so the byte can be programmed where it is and block 2 needs no
    // erase.
    image[0x20001] &= 0x0F;  // a program alone in block 2
    // This difference must not be written without --system-block. It is what brings up the notice
    // on standard error.
    image[0x7C000] = 0x00;   // the system block
    insert_cartridge({before, k4Mbit});
    const QString file = image_file(image);
    const CliRun run = run_cli({"flash", file, "--backup-to", path("before.ngc")});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    // After the erase the whole block is 0xFF, so only bytes that differ from 0xFF have to be
    // programmed. The byte at 0x20001 adds the one more in the total below.
    const auto erased = static_cast<int>(std::count_if(image.begin() + 0x78000, image.begin() + 0x7A000,
                                                       [](unsigned char b) { return b != 0xFF; }));
    // The counts add up to the chip's 11 blocks: seven of 64 KiB, then 32 KiB, 8 KiB, 8 KiB and
    // the 16 KiB system block, or 1 + 1 + 8 + 1.
    EXPECT_EQ(run.out, QStringLiteral("Image: %1, 524288 bytes\n"
                                      "Chips: chip 0 98 AB 00 83, 512 KiB\n"
                                      "Backup: %2\n"
                                      "Blocks: 1 erased and programmed, 1 programmed, 8 skipped (already as the "
                                      "image), 1 left alone (system block)\n"
                                      "Bytes programmed: %3\n"
                                      "Written and verified.\n")
                           .arg(file, path("before.ngc"))
                           .arg(erased + 1));
    // The notice goes to standard error and leaves the exit status at success, so standard output
    // holds only the report.
    EXPECT_EQ(run.err, "FW:NGP ORVIK v1.02\norvik-cart: The image differs from the cartridge in the system block, "
                       "which the console tests at every boot; it was left as it is. Give --system-block to write it "
                       "too.\n");
    // The backup holds the cartridge as it was before the first erase, the system block included.
    EXPECT_EQ(contents("before.ngc"), bytes(before));
}

TEST_F(FlashCliTest, JsonSaysWhatWasDoneAndWhatIsLeft)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    FlashCartridge cartridge{before, k4Mbit};
    // The third block is protected, so two blocks are written before the run has to stop.
    cartridge.faults.protected_blocks = {0x20000};
    insert_cartridge(cartridge);
    const CliRun run = run_cli({"flash", image_file(homebrew_image(0x80000)), "--backup-to", path("before.ngc"), "--json"});
    EXPECT_EQ(run.status, cli::kExitUnreadable);
    const QJsonObject json = json_of(run);
    EXPECT_EQ(json["command"], "flash");
    EXPECT_EQ(json["verdict"], "failure");
    EXPECT_EQ(json["error"], "chip 0 block 2 (0x020000-0x02ffff) is write-protected: it ignored every erase and "
                             "program. Writing stopped; the block holds what it held.");
    EXPECT_EQ(json["image_size"], 0x80000);
    EXPECT_EQ(json["chips"], QJsonArray({QJsonObject{{"identifier", "98ab0083"}, {"size", 0x80000}}}));
    EXPECT_EQ(json["backup"], path("before.ngc"));
    EXPECT_EQ(json["changed"], true);
    // Blocks are written in order: 0 and 1 are done when block 2 refuses. The blocks after it
    // appear in no count, except the system block, which is left alone anyway.
    EXPECT_EQ(json["blocks"], (QJsonObject{{"skipped", 0}, {"programmed", 0}, {"erased", 2}, {"left_alone", 1}}));
    EXPECT_TRUE(json["bytes_programmed"].toInt() > 0);
    EXPECT_EQ(json["written_blocks"].toArray().size(), 2);
    // This asks for a null that is present. A missing key would give an undefined value, which
    // does not equal null. Nothing is half-written because a protected block keeps its data.
    EXPECT_EQ(json["half_written"], QJsonValue());
    EXPECT_EQ(json["protected_block"], (QJsonObject{{"chip", 0}, {"block", 2}, {"address", 0x20000}, {"size", 0x10000}}));
    EXPECT_EQ(json["system_block"].toString(), "left_alone") << "the homebrew image has 0xFF there";
    EXPECT_EQ(json["restore"], "orvik-cart flash " + path("before.ngc"));
    // What stopped the run is in "error"; this list stays empty.
    EXPECT_EQ(json["errors"], QJsonArray());
    EXPECT_EQ(json["image_faults"], QJsonArray()) << "the image looks like a program";
    EXPECT_EQ(contents("before.ngc"), bytes(before));
}

TEST_F(FlashCliTest, ExitStatusesAndWhatIsLeft)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const QString image = image_file(homebrew_image(0x80000));
    // A file that exists with no bytes in it, unlike none.ngc below, which is never created.
    const QString empty = image_file({}, "empty.ngc");
    // Only the name matters: the file is created and closed so that a backup to it finds the name
    // in use.
    QFile taken(path("taken.ngc"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    FlashCartridge failing{before, k4Mbit};
    // The address is the start of block 1, so block 0 is written first and the run ends with one
    // block done and one in doubt.
    failing.faults.failing_erases = {0x10000};
    struct Case {
        const char* name;
        std::optional<FlashCartridge> cartridge;  // none: no reader
        QStringList arguments;
        int status;
        bool found;         // the reader was looked for and found: its "FW:" line comes first
        QStringList lines;  // on standard error, after "orvik-cart: "
    };
    // Most rows have a cartridge in place, yet expect no "FW:" line, which shows that the
    // arguments and files are checked before the reader is looked for. Only the mask ROM and the
    // failing erase get as far as the chips.
    const Case cases[] = {
        {"no image", FlashCartridge{before, k4Mbit}, {"flash"}, cli::kExitUsage, false,
         {"Missing IMAGE: the image file to write. See orvik-cart --help."}},
        {"empty image", FlashCartridge{before, k4Mbit}, {"flash", empty}, cli::kExitUsage, false,
         {empty + " is empty: there is nothing to write."}},
        {"image that is not there", FlashCartridge{before, k4Mbit}, {"flash", path("none.ngc")}, cli::kExitUsage, false,
         {"The image could not be read: " + path("none.ngc") + ": No such file or directory."}},
        {"image that is a folder", FlashCartridge{before, k4Mbit}, {"flash", folder.path()}, cli::kExitUsage, false,
         {"The image could not be read: " + folder.path() + ": not a regular file."}},
        {"mask ROM", FlashCartridge::mask_rom_of(before), {"flash", image}, cli::kExitUsage, true,
         {"The cartridge has no flash chip that can be written: chip 0 answered 20 4C 49 43, which is no known "
          "flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed."}},
        // Refused before the reader is looked for.
        {"backup file taken", FlashCartridge{before, k4Mbit}, {"flash", image, "--backup-to", path("taken.ngc")},
         cli::kExitUsage, false, {path("taken.ngc") + " exists; give the backup another name with --backup-to. Nothing was "
                                               "changed."}},
        {"backup over the image", FlashCartridge{before, k4Mbit}, {"flash", image, "--backup-to", image},
         cli::kExitUsage, false, {image + " exists; give the backup another name with --backup-to. Nothing was "
                                          "changed."}},
        {"no reader", std::nullopt, {"flash", image}, cli::kExitUnreadable, false,
         {"No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN."}},
        {"a failing erase", failing, {"flash", image, "--backup-to", path("failing.ngc")}, cli::kExitUnreadable, true,
         {"The image differs from the cartridge in the system block, which the console tests at every boot; it was "
          "left as it is. Give --system-block to write it too.",
          "chip 0 block 1 (0x010000-0x01ffff) still differs from the image at 0x010000 after a second try; the chip "
          "was reset and writing stopped.",
          "Blocks written: chip 0 block 0 (0x000000-0x00ffff).",
          "May be half-written: chip 0 block 1 (0x010000-0x01ffff); erase and write it again.",
          "Every other block holds what it held before.",
          "To put the cartridge back as it was: orvik-cart flash " + path("failing.ngc")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reader of the row before must go first, or the "no reader" row, which inserts none,
        // would find it.
        sim.detach('E');
        if (c.cartridge)
            insert_cartridge(*c.cartridge);
        const CliRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // None of these runs gets to its report, so standard output stays empty, even for the
        // erase that fails halfway.
        EXPECT_EQ(run.out, "");
        QString expected = c.found ? QStringLiteral("FW:NGP ORVIK v1.02\n") : QString();
        for (const QString& line : c.lines)
            expected += "orvik-cart: " + line + "\n";
        EXPECT_EQ(run.err, expected) << run.err.toStdString();
    }
    // The last row failed after its backup was complete, so the restore command it prints has a
    // full copy to work from.
    EXPECT_EQ(contents("failing.ngc"), bytes(before));
}

// An erase that never ends is said as what it is, and once the reader is
// plugged in again the command printed puts the cartridge back. The run
// gives the erase its 30 s.
TEST_F(FlashCliTest, AnEraseThatDoesNotEndIsSaidToHaveTimedOut)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    FlashCartridge stuck{before, k4Mbit};
    // Far longer than the 30 s the run allows, so the chip is still busy when the command gives
    // up.
    stuck.times.erase = std::chrono::minutes(10);
    // The reader is kept so that the chip's contents can be taken from it after the run.
    auto reader = insert_cartridge(stuck);
    const CliRun run = run_cli({"flash", image_file(homebrew_image(0x80000)), "--backup-to", path("before.ngc")});
    EXPECT_EQ(run.status, cli::kExitUnreadable);
    EXPECT_TRUE(run.err.contains(
        "orvik-cart: chip 0 block 0 (0x000000-0x00ffff) was still erasing after 30 s, twice the slowest erase of these "
        "chips; writing stopped. The chip may go on erasing: unplug the reader and plug it in again before the "
        "cartridge is put back.\n"))
        << run.err.toStdString();
    // An erase that runs out of time is not reported as a block that differs after a retry; that
    // message belongs to an erase that ended badly.
    EXPECT_FALSE(run.err.contains("second try"));
    EXPECT_TRUE(run.err.contains("May be half-written: chip 0 block 0 (0x000000-0x00ffff)"));
    // Built here once, checked as the last line of the output, and then run as it stands to prove
    // that it works.
    const QString printed = "orvik-cart flash " + path("before.ngc");
    EXPECT_TRUE(run.err.endsWith("orvik-cart: To put the cartridge back as it was: " + printed + "\n"));

    // Unplugged and plugged in again: the chips as they are, idle.
    const std::vector<unsigned char> held = reader->cartridge_contents();
    sim.detach('E');
    // Only the contents are carried over. The new cartridge has the usual times, so its erases
    // come to an end.
    auto again = insert_cartridge({held, k4Mbit});
    // Where its own backup goes.
    const QString current = QDir::currentPath();
    // The printed command names no backup file, so the run puts one under its default name in the
    // current folder. The test's own folder is made current to receive it.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Splitting at spaces and dropping the first word leaves the arguments. This relies on a
    // backup path without spaces.
    const CliRun put_back = run_cli(printed.split(' ').mid(1));
    // Put back before the checks, so that the tests after this one start from the usual folder
    // whatever the result.
    QDir::setCurrent(current);
    EXPECT_EQ(put_back.status, cli::kExitSuccess) << put_back.err.toStdString();
    EXPECT_TRUE(cartridge_of(*again) == before);
}

TEST_F(FlashCliTest, TheDefaultBackupNameAndItsOptionsBelongToFlash)
{
    // The title in the image matters here, as the default backup name is made from it: "MY GAME"
    // gives "MY GAME-before-flash.ngc".
    const std::vector<unsigned char> before = cartridge_image(0x80000, 0x1234, 0x10, "MY GAME");
    insert_cartridge({before, k4Mbit});
    const QString image = image_file(homebrew_image(0x80000));
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const CliRun run = run_cli({"flash", image});
    QDir::setCurrent(current);
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Backup: MY GAME-before-flash.ngc\n")) << run.out.toStdString();
    EXPECT_EQ(contents("MY GAME-before-flash.ngc"), bytes(before));

    // Each of these is known to the program but belongs to flash. With backup it has to be a usage
    // error, not something passed over in silence.
    for (const QString& option : {QStringLiteral("--system-block"), QStringLiteral("--backup-to=x"),
                                  QStringLiteral("--force-image"), QStringLiteral("--watch"),
                                  QStringLiteral("--settle=1")}) {
        const CliRun wrong = run_cli({"backup", path("x.ngc"), option});
        EXPECT_EQ(wrong.status, cli::kExitUsage);
        EXPECT_TRUE(wrong.err.contains("is an option of flash")) << wrong.err.toStdString();
    }
}

TEST_F(FlashCliTest, TheSettleTimeIsSecondsOfAWatch)
{
    const QString image = image_file(homebrew_image(0x80000));
    // The numbers lie just outside the range of 0 to 3600 on either side, and "soon" is no number
    // at all. In the first row the value is good, but --watch is missing.
    const std::pair<QStringList, QString> cases[] = {
        {{"--settle", "0.5"}, "--settle goes with --watch: how long IMAGE must stay the same before it is written again."},
        {{"--watch", "--settle", "soon"}, "Bad settle time 'soon': expected seconds from 0 to 3600, such as 1 or 0.5."},
        {{"--watch", "--settle", "-1"}, "Bad settle time '-1': expected seconds from 0 to 3600, such as 1 or 0.5."},
        {{"--watch", "--settle", "3601"}, "Bad settle time '3601': expected seconds from 0 to 3600, such as 1 or 0.5."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // No cartridge was inserted, so a usage error here also shows that the options are checked
        // before a reader is looked for.
        const CliRun run = run_cli(QStringList{"flash", image} + arguments);
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(run.err, "orvik-cart: " + error + " See orvik-cart --help.\n");
    }
}

TEST_F(FlashCliTest, TheBarSaysEachStepWithBytesAndTimeLeft)
{
    insert_cartridge({cartridge_image(0x80000), k4Mbit});
    // The bar is drawn on a terminal, so this run goes through the terminal variant of the helper.
    const CliRun run = run_cli_on_terminal({"flash", image_file(homebrew_image(0x80000, 1, 0x800)), "--backup-to",
                                            path("before.ngc")});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    // Only fragments are looked for, since the byte counts and the time left change as the bar is
    // redrawn. The address 0x010000 is the start of block 1, which is followed through erase,
    // write and verify.
    for (const char* said : {"reading the cartridge for the backup", "reading it again to compare", "erasing 0x010000",
                             "writing 0x010000", "verifying 0x010000", " bytes", " left",
                             "comparing the written range with the image"})
        EXPECT_TRUE(run.err.contains(QLatin1String(said))) << said;
}

}  // namespace
}  // namespace orvik::test
