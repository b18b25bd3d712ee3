// orvik-cart with users' lists of known images, verify and the dump report,
// against the in-process simulated reader.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/front_end.h"
#include "tests/backup/backup_fixture.h"
#include "tests/backup/known_list_fixtures.h"
#include "tests/cli/cli_run.h"

namespace orvik::test {
namespace {

// Runs each test with the fixture's folder as the working directory, so that relative names given
// to the command, and names it makes up itself, end up where path() and contents() look. The
// working directory belongs to the whole process, so it has to be put back after each test.
class ListCliTest : public BackupFixture {
protected:
    // The old directory is saved before the assertion that can fail. GoogleTest calls TearDown
    // even after a fatal failure in SetUp, and TearDown needs previous_ by then.
    void SetUp() override
    {
        BackupFixture::SetUp();
        // A backup without FILE goes to the current folder.
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // The reverse order of SetUp: the process leaves the folder before the base class tears down.
    void TearDown() override
    {
        QDir::setCurrent(previous_);
        BackupFixture::TearDown();
    }

    // The QFile closes when the method returns, which flushes the bytes before a command reads
    // them. The result is the path from path(), and the tests look for that same text in the
    // command's messages.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Output that isn't JSON gives an empty object, so a check of one of its keys fails in the
    // ordinary way instead of crashing.
    static QJsonObject json_of(const CliRun& run)
    {
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

private:
    QString previous_;
};

// For each format, backs up a cartridge without giving a file name, so the name has to come from
// the matching list entry. A second run then meets the file that the first one left.
TEST_F(ListCliTest, AUsersListVerifiesAndNamesTheBackupInEachFormat)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    insert(sim::CartridgeModel::flash(image));
    backup::KnownImage known = known_image(image, "Backup Test (Japan)");
    known.rom = "Backup Test (Japan).ngc";
    // The same size and hashes under another name. Both lists match the cartridge, and since
    // later.dat is given second, the output must carry the first list's name.
    backup::KnownImage other = known;
    other.name = other.title = "Later List (Japan)";
    other.rom = "Later List (Japan).ngc";
    const QString later = write("later.dat", logiqx_dat({other}, "Later"));
    const struct {
        const char* format;
        QByteArray list;
        const char* file;
    } cases[] = {
        {"Logiqx XML", logiqx_dat({known}, "Fixture - Pocket Color"), "list.dat"},
        {"ClrMamePro", clrmamepro_dat({known}, "Fixture - Pocket Color"), "list.dat"},
        {"MAME software list", mame_software_list({known}, "Fixture - Pocket Color"), "ngpc.xml"},
        {"a zipped Logiqx XML DAT", zip_of("Fixture.dat", logiqx_dat({known}, "Fixture - Pocket Color")), "list.zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const QString list = write(c.file, c.list);
        const CliRun run = run_cli({"backup", "--known-list", list, "--known-list", later});
        EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("File: Backup Test (Japan).ngc\n")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("Verified: the image is \"Backup Test (Japan)\" of the Fixture - Pocket Color "
                                     "list (" + list + ").\n"))
            << run.out.toStdString();
        EXPECT_EQ(contents("Backup Test (Japan).ngc"), bytes(image));
        // Without a match the backup reads the cartridge twice, as "Passes: 2" in the report test
        // shows. Here the message for that second read must be absent.
        EXPECT_FALSE(run.err.contains("reading the cartridge again")) << "the list vouches for one read";

        const CliRun again = run_cli({"backup", "--known-list", list});
        EXPECT_EQ(again.status, cli::kExitUsage) << "the list's name is taken: refused once it is known";
        EXPECT_TRUE(again.err.endsWith("orvik-cart: Backup Test (Japan).ngc exists; give --force to replace it.\n"));
        // The next format's backup gets the same name and, without --force, would be refused just
        // as the run above was.
        QFile::remove(path("Backup Test (Japan).ngc"));
        QFile::remove(list);
    }
}

// The backup that flash makes first is looked up by what the cartridge holds, not by the image
// about to be written. "-before-flash" goes in front of the extension: "Held Game (Japan).ngc"
// becomes "Held Game (Japan)-before-flash.ngc".
TEST_F(ListCliTest, FlashNamesItsBackupAfterTheListsEntryForWhatTheCartridgeHolds)
{
    const std::vector<unsigned char> held = cartridge_image(0x200000);
    insert(sim::CartridgeModel::flash(held));
    backup::KnownImage known = known_image(held, "Held Game (Japan)");
    known.rom = "Held Game (Japan).ngc";
    const QString list = write("list.dat", clrmamepro_dat({known}, "Fixture"));
    // 64 KiB against the 2 MiB on the cartridge. The last check compares the backup with all of
    // the old content, so it must be read in full before anything is written.
    std::vector<unsigned char> other = cartridge_image(0x10000, 0x4321);
    const QString image = write("new.ngc", bytes(other));

    const CliRun run = run_cli({"flash", image, "--known-list", list});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("\nBackup: Held Game (Japan)-before-flash.ngc\n")) << run.out.toStdString();
    EXPECT_EQ(contents("Held Game (Japan)-before-flash.ngc"), bytes(held));
}

// Runs all four commands that take --known-list here with a list that fails to parse, and expects
// a usage error while the simulated reader's call count stays the same.
TEST_F(ListCliTest, AListThatCannotBeUsedIsRefusedBeforeTheReaderIsTouched)
{
    insert(sim::CartridgeModel::flash(cartridge_image(0x200000)));
    const QString dat = write("broken.dat", "<datafile>\n<game name=\"G\">\n<rom name=\"g.ngc\" size=\"12x\"/>");
    const QString cmp = write("broken.cmp", "clrmamepro ( name \"L\" )\ngame ( name \"G\"\n");
    // The cut removes the 22-byte record at the archive's end, through which the directory is
    // found.
    const QString zip = write("two.zip", zip_of("a.dat", "x").left(60));
    // The test never writes image.ngc, yet the expected error is about the list, so verify and
    // flash must read their lists before they open the image.
    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"backup", "--known-list", dat}, "--known-list " + dat + ": line 3: <rom> of \"G\": the size is not a number of bytes"},
        {{"verify", "image.ngc", "--known-list", cmp}, "--known-list " + cmp + ": line 2: a block that is not closed with \")\""},
        {{"flash", "image.ngc", "--known-list", zip}, "--known-list " + zip + ": the zip archive has no central directory"},
        {{"backup-save", "save.ngf", "--known-list", dat}, "--known-list " + dat + ": line 3: <rom> of \"G\": the size is not a number of bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Taken anew for each row, after the cartridge is in, so the comparison covers just this
        // one run.
        const std::size_t calls = sim.calls().size();
        const CliRun run = run_cli(c.arguments + QStringList{"--json"});
        EXPECT_EQ(run.status, cli::kExitUsage);
        // With --json the message arrives under "error" without the "orvik-cart: " that starts it
        // on the error stream.
        EXPECT_EQ(json_of(run)["error"], c.error);
        EXPECT_EQ(sim.calls().size(), calls) << "nothing asked of the reader";
    }
}

// Compares one cartridge with equal, changed, shorter and absent images. Any difference, be it in
// content or only in size, ends with kExitUnreadable, while an image that can't be opened is a
// usage error.
TEST_F(ListCliTest, VerifyTellsTheSameAndTheBlocksThatDiffer)
{
    std::vector<unsigned char> image = cartridge_image(0x200000);
    insert(sim::CartridgeModel::flash(image));
    const auto as_file = [&](const std::string& name, std::vector<unsigned char> bytes) {
        return write(QString::fromStdString(name), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                              static_cast<int>(bytes.size())));
    };
    std::vector<unsigned char> three = image;
    // Two neighbouring bytes in one block: 0x30010 divided by 0x10000 is 3. They must come out as
    // a single line that counts 2 bytes and gives the lower address.
    three[0x30010] ^= 1;
    three[0x30011] ^= 1;
    three[0x1f0000] ^= 0xFF;  // chip 0 block 31, 64 KiB
    three[0x1fc001] ^= 0xFF;  // the system block, 16 KiB
    std::vector<unsigned char> many = image;
    // One byte at the start of each of the blocks 1 to 25. They all lie below 0x1f0000, where
    // every block is 0x10000 long, so the multiplication hits 25 different blocks.
    for (std::size_t block = 1; block <= 25; ++block)
        many[block * 0x10000] ^= 1;
    std::vector<unsigned char> shorter(image.begin(), image.begin() + 0x100000);

    const CliRun same = run_cli({"verify", as_file("same.ngc", image)});
    EXPECT_EQ(same.status, cli::kExitSuccess) << same.err.toStdString();
    EXPECT_TRUE(same.out.endsWith("Same: the cartridge holds the image, byte for byte.\n")) << same.out.toStdString();

    const CliRun differs = run_cli({"verify", as_file("three.ngc", three)});
    EXPECT_EQ(differs.status, cli::kExitUnreadable);
    // The last 64 KiB are split into smaller blocks. Block 31 ends at 0x1f7fff and block 34 starts
    // at 0x1fc000, so the number can't be had by dividing the address by 64 KiB: 0x1fc001 would
    // give 31.
    EXPECT_TRUE(differs.out.endsWith("Different: 3 blocks differ:\n"
                                     "  chip 0 block 3 (0x030000-0x03ffff): 2 bytes differ, first at 0x030010\n"
                                     "  chip 0 block 31 (0x1f0000-0x1f7fff): 1 byte differs, first at 0x1f0000\n"
                                     "  chip 0 block 34 (0x1fc000-0x1fffff): 1 byte differs, first at 0x1fc001\n"))
        << differs.out.toStdString();

    // JSON lists all 25 blocks. The text form, run next on the same file, stops after 20 and sums
    // up the other 5.
    const CliRun capped = run_cli({"verify", as_file("many.ngc", many), "--json"});
    EXPECT_EQ(capped.status, cli::kExitUnreadable);
    EXPECT_EQ(json_of(capped)["verdict"], "different");
    EXPECT_EQ(json_of(capped)["differing_blocks"].toArray().size(), 25);
    const CliRun listed = run_cli({"verify", path("many.ngc")});
    EXPECT_EQ(listed.out.count(QStringLiteral(" byte differs, first at ")), 20);
    EXPECT_TRUE(listed.out.endsWith("  and 5 more\n")) << listed.out.toStdString();

    // The image is the first 1 MiB of the cartridge, so no byte differs, yet the verdict is still
    // "Different". What remains is 0x200000 - 0x100000, or 1048576 bytes.
    const CliRun sizes = run_cli({"verify", as_file("short.ngc", shorter)});
    EXPECT_EQ(sizes.status, cli::kExitUnreadable);
    EXPECT_TRUE(sizes.out.endsWith("Different: the first 1048576 bytes (1024 KiB) are the same, but the sizes differ.\n"
                                   "The cartridge holds 1048576 bytes (1024 KiB) more from 0x100000, past the image's "
                                   "end: data.\n"))
        << sizes.out.toStdString();

    const std::size_t calls = sim.calls().size();
    const CliRun missing = run_cli({"verify", path("none.ngc")});
    EXPECT_EQ(missing.status, cli::kExitUsage);
    // Only the start is checked, because the reason that follows is not fixed by this test.
    EXPECT_TRUE(missing.err.startsWith("orvik-cart: " + path("none.ngc") + " cannot be compared with: ")) << missing.err.toStdString();
    EXPECT_EQ(sim.calls().size(), calls) << "an unreadable image is refused before the reader is touched";
}

// Makes a report without any list, so it must say that the image is not verified and that two
// passes were made. It then checks that an existing report is kept unless --force is given, and
// that JSON carries the same facts.
TEST_F(ListCliTest, TheReportHoldsTheReaderTheImagesHashesAndTheReads)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    insert(sim::CartridgeModel::flash(image));
    const backup::KnownImage real = known_image(image, "x");  // Qt's hashes

    const CliRun run = run_cli({"backup", "image.ngc", "--report", "image-report.txt"});
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    const QString report = QString::fromUtf8(contents("image-report.txt"));
    // Most of the expected texts run from line break to line break, so "Passes: 2" can't match 20.
    // Those left open at the end, like the program line, have a part that may change. The CRC-32
    // is padded to 8 digits, so 0xab would read 000000ab.
    for (const QString& line : {
             QStringLiteral("Dump report\n  Program: orvik-cart "),
             QStringLiteral("\n  Result: written\n"),
             QStringLiteral("\n  Volume label: NGPREADER\n"),
             QStringLiteral("\n  Firmware: NGP ORVIK v1.02\n"),
             QStringLiteral("\n  Board: Varnel V2 (words "),
             QStringLiteral("\n  Header title: BACKUP TEST\n"),
             QStringLiteral("\n  Game number: 0x1234 (4660)\n"),
             QStringLiteral("\n  Flash chips: chip 0 98 2f 00 83, 2048 KiB\n"),
             QStringLiteral("\n  Size: 2097152 bytes (2048 KiB), from its flash chips\n"),
             QStringLiteral("\n  CRC-32: %1\n").arg(real.crc32, 8, 16, QLatin1Char('0')),
             QStringLiteral("\n  MD5: %1\n").arg(QString::fromStdString(real.md5)),
             QStringLiteral("\n  SHA-1: %1\n").arg(QString::fromStdString(real.sha1)),
             QStringLiteral("\n  SHA-256: %1\n").arg(QString::fromStdString(real.sha256)),
             QStringLiteral("\n  Verified: no: no list of known images has this image"),
             QStringLiteral("\n  Passes: 2\n"),
             QStringLiteral(" KiB/s\n"),
         })
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << report.toStdString();
    // The time changes with each run, so only its form is checked: date, time and the Z for UTC.
    EXPECT_TRUE(report.contains(QRegularExpression("\n  Date: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ\n")));

    const std::size_t calls = sim.calls().size();
    const CliRun kept = run_cli({"backup", "other.ngc", "--report", "image-report.txt"});
    EXPECT_EQ(kept.status, cli::kExitUsage);
    EXPECT_TRUE(kept.err.endsWith("orvik-cart: --report image-report.txt exists; give --force to replace it.\n"));
    EXPECT_EQ(sim.calls().size(), calls) << "refused before the reader is touched";
    // The backup's own name was free, but the report's was taken, and that alone must keep the
    // image from being written.
    EXPECT_FALSE(QFile::exists(path("other.ngc")));

    const CliRun json = run_cli({"backup", "other.ngc", "--report", "image-report.txt", "--force", "--json"});
    EXPECT_EQ(json.status, cli::kExitSuccess);
    const QJsonObject object = json_of(json);
    EXPECT_EQ(object["sha256"], QString::fromStdString(real.sha256));
    EXPECT_EQ(object["reader"].toObject()["firmware"], "NGP ORVIK v1.02");
    EXPECT_EQ(object["reader"].toObject()["board"], "Varnel V2");
    EXPECT_EQ(object["header"].toObject()["game_number"], 0x1234);
    EXPECT_EQ(object["passes"], 2);
}

}  // namespace
}  // namespace orvik::test
