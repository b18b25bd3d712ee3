// orvik-cart backup-save against the in-process simulated reader: the save
// file it writes, with and without a clean image, what it prints and its exit
// statuses.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/front_end.h"
#include "saves/console_address.h"
#include "saves/save_file.h"
#include "tests/backup/backup_fixture.h"
#include "tests/flash/flash_fixture.h"
#include "tests/cli/cli_run.h"

namespace orvik::test {
namespace {

using saves::SaveRecord;

// Adds to the backup fixture what these tests need to look at a result: the records parsed back
// from the written file, and standard output read as JSON.
class SaveBackupCliTest : public BackupFixture {
protected:
    // The records of a save file in the folder; none, with a failure, where it is no save file.
    std::vector<SaveRecord> records_of(const QString& name)
    {
        const QByteArray file = contents(name);
        const saves::ParsedSave parsed =
            saves::parse_save_file(reinterpret_cast<const unsigned char*>(file.constData()), file.size());
        // EXPECT does not stop the test, so a file that fails to parse also gives an empty list.
        // The recorded failure is what tells it from a save without records.
        EXPECT_TRUE(parsed.save) << name.toStdString() << ": " << parsed.error;
        return parsed.save ? parsed.save->records : std::vector<SaveRecord>{};
    }

    // Returns the full path, which the tests pass to --clean and look for in messages. The file is
    // closed on return, before any command reads it.
    QString write_image(const QString& name, const std::vector<unsigned char>& image)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(image));
        return file.fileName();
    }

    static QJsonObject json_of(const CliRun& run)
    {
        QJsonParseError error{};
        // Standard output must be one JSON document and nothing else: text after it is a parse
        // error too, and the test then goes on with an empty object.
        const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return json.object();
    }
};

// Turns an offset in the image into the record expected for it: offset 0x3f8000, on the second
// chip, becomes address 0x9f8000. The range must lie inside the image, as nothing checks it here.
SaveRecord record_of(const std::vector<unsigned char>& image, std::uint32_t offset, std::uint32_t size)
{
    return {saves::console_address(offset), {image.begin() + offset, image.begin() + offset + size}};
}

// Bytes a game saved: from offset, count bytes, each of them changed.
void save_into(std::vector<unsigned char>& image, std::uint32_t offset, std::uint32_t count)
{
    // The value XORed in has its low seven bits taken from i, so together with the inversion the
    // top bit of each byte flips, whatever i is. No byte can keep its old value by chance, which
    // the tests on differing pages and runs rely on.
    for (std::uint32_t i = 0; i < count; ++i)
        image[offset + i] = static_cast<unsigned char>(~image[offset + i] ^ (i & 0x7F));
}

// Without something to compare with, the command takes three fixed blocks of each chip. The test
// covers one small chip, one large chip and two chips, and checks both the file and the whole
// printed report.
TEST_F(SaveBackupCliTest, WithoutACleanImageTheUsualBlocksOfEachChipWhole)
{
    const struct {
        const char* name;
        std::uint32_t size;
        sim::FlashIdentifier first;
        std::vector<std::uint32_t> tops;  // each chip's top 64 KiB
        QString taken;
    } cases[] = {
        {"4 Mbit", 0x80000, k4Mbit, {0x70000},
         "chip 0 block 7 (32 KiB at 0x070000), chip 0 block 8 (8 KiB at 0x078000), chip 0 block 9 (8 KiB at "
         "0x07a000)"},
        {"16 Mbit", 0x200000, k16Mbit, {0x1f0000},
         "chip 0 block 31 (32 KiB at 0x1f0000), chip 0 block 32 (8 KiB at 0x1f8000), chip 0 block 33 (8 KiB at "
         "0x1fa000)"},
        {"two 16 Mbit chips", 0x400000, k16Mbit, {0x1f0000, 0x3f0000},
         "chip 0 block 31 (32 KiB at 0x1f0000), chip 0 block 32 (8 KiB at 0x1f8000), chip 0 block 33 (8 KiB at "
         "0x1fa000), chip 1 block 31 (32 KiB at 0x3f0000), chip 1 block 32 (8 KiB at 0x3f8000), chip 1 block 33 "
         "(8 KiB at 0x3fa000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the reader of the case before, so that the command finds only the one with
        // this case's cartridge.
        sim.detach('E');
        const std::vector<unsigned char> image = cartridge_image(c.size);
        insert(sim::CartridgeModel::flash(image, c.first));
        // Named after the size, so each case writes a new file. A shared name would be refused
        // from the second case on, as --force is not given.
        const QString file = path(QStringLiteral("%1.ngf").arg(c.size));
        const CliRun run = run_cli({"backup-save", file});
        EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
        std::vector<SaveRecord> expected;
        QString records;
        // The top 64 KiB of a chip are split into 32, 8, 8 and 16 KiB. The first three are
        // expected as a record each, not joined although they adjoin; the last, from top + 0xc000,
        // is the system block and is left out.
        for (const std::uint32_t top : c.tops) {
            expected.push_back(record_of(image, top, 0x8000));
            expected.push_back(record_of(image, top + 0x8000, 0x2000));
            expected.push_back(record_of(image, top + 0xa000, 0x2000));
            records += QStringLiteral("  0x%1  32768 bytes\n  0x%2  8192 bytes\n  0x%3  8192 bytes\n")
                           .arg(saves::console_address(top), 6, 16, QLatin1Char('0'))
                           .arg(saves::console_address(top + 0x8000), 6, 16, QLatin1Char('0'))
                           .arg(saves::console_address(top + 0xa000), 6, 16, QLatin1Char('0'));
        }
        EXPECT_EQ(records_of(QFileInfo(file).fileName()), expected);
        // Each chip gives three records of 0xc000 bytes together, so the total is the record count
        // divided by 3 times 0xc000: 49152 for one chip, 98304 for two. The record lines are
        // appended after the last arg.
        EXPECT_EQ(run.out, QStringLiteral("File: %1\nCartridge: BACKUP TEST, %2 bytes (%3 KiB) in its flash chips\n"
                                          "Verified: no list of known images has this image; a second read gave "
                                          "the same bytes.\n"
                                          "Taken: the blocks games usually save to, whole: %4.\n"
                                          "A game that saves elsewhere needs --clean IMAGE, an image of the same "
                                          "game without a save.\n"
                                          "Records: %5, %6 bytes, at console addresses:\n")
                               .arg(file)
                               .arg(c.size)
                               .arg(c.size / 1024)
                               .arg(c.taken)
                               .arg(expected.size())
                               .arg(expected.size() / 3 * 0xc000)
                               + records);
    }
}

// With a clean image the save is made of 256-byte pages that differ, wherever they lie outside the
// system blocks, and adjoining pages become one record.
TEST_F(SaveBackupCliTest, WithACleanImageThePagesThatDifferAndNeverTheSystemBlock)
{
    const std::vector<unsigned char> clean = cartridge_image(0x400000);
    std::vector<unsigned char> played = clean;
    // Three bytes from 0x1fa010 are enough to take the page from 0x1fa000 to 0x1fa0ff whole.
    save_into(played, 0x1fa010, 3);      // chip 0, the second 8 KiB block
    save_into(played, 0x1e0100, 0x300);  // chip 0, block 30, a 64 KiB block
    save_into(played, 0x1e8000, 1);
    // Ends at 0x1f8010, so it touches the pages at 0x1f7f00 and 0x1f8000. They are expected as one
    // record of 0x200 bytes: a block boundary does not split a record.
    save_into(played, 0x1f7ff0, 0x20);   // across the 32 KiB and the first 8 KiB block
    // Expected in no record, only as the line in the report that says a system block differs.
    save_into(played, 0x1fd000, 16);     // chip 0's system block
    save_into(played, 0x3f8000, 0x100);  // chip 1, the first 8 KiB block
    insert(sim::CartridgeModel::flash(played, k16Mbit));
    const QString image = write_image("clean.ngc", clean);

    const CliRun run = run_cli({"backup-save", path("played.ngf"), "--clean", image});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    // In address order, with the data of whole pages from the played image: 768 + 256 + 512 + 256
    // + 256 bytes make the 2048 reported.
    const std::vector<SaveRecord> expected = {
        record_of(played, 0x1e0100, 0x300), record_of(played, 0x1e8000, 0x100), record_of(played, 0x1f7f00, 0x200),
        record_of(played, 0x1fa000, 0x100), record_of(played, 0x3f8000, 0x100),
    };
    EXPECT_EQ(records_of("played.ngf"), expected);
    EXPECT_EQ(run.out, "File: " + path("played.ngf")
                           + "\nCartridge: BACKUP TEST, 4194304 bytes (4096 KiB) in its flash chips\n"
                             "Verified: no list of known images has this image; a second read gave the same bytes.\n"
                             "Clean image: "
                           + image
                           + ", on no list of known images.\n"
                             "A system block differs from the clean image; a save never takes it.\n"
                             "Records: 5, 2048 bytes, at console addresses:\n"
                             "  0x3e0100  768 bytes\n  0x3e8000  256 bytes\n  0x3f7f00  512 bytes\n"
                             "  0x3fa000  256 bytes\n  0x9f8000  256 bytes\n");
}

// Finding no difference is a success, not an error: the command still writes a file, and that file
// is a valid save without records.
TEST_F(SaveBackupCliTest, ACartridgeThatHoldsTheCleanImageHoldsNoSave)
{
    const std::vector<unsigned char> clean = cartridge_image(0x80000);
    insert(sim::CartridgeModel::flash(clean, k4Mbit));
    const CliRun run = run_cli({"backup-save", path("none.ngf"), "--clean", write_image("clean.ngc", clean), "--json"});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    EXPECT_TRUE(records_of("none.ngf").empty());
    // The file header alone, with no record after it.
    EXPECT_EQ(contents("none.ngf").size(), 8);
    const QJsonObject json = json_of(run);
    EXPECT_EQ(json["records"].toArray(), QJsonArray());
    // False, not null: there was a clean image, and the system blocks were compared with it.
    // blocks is null instead, since the pages were chosen by comparison and not by a list of usual
    // blocks.
    EXPECT_EQ(json["system_block_differs"], false);
    EXPECT_TRUE(json["blocks"].isNull());
    EXPECT_EQ(json["clean"].toObject()["size"], 0x80000);
}

// Pins the complete set of JSON keys for backup-save and the values that depend on two chips being
// there and no clean image being given.
TEST_F(SaveBackupCliTest, JsonHoldsTheReadsFactsAndTheSaves)
{
    const std::vector<unsigned char> image = cartridge_image(0x400000);
    // The second chip gets an identifier of its own, so the flash object below shows whether each
    // chip is reported with the right one.
    insert(sim::CartridgeModel::flash(image, k16Mbit, sim::FlashIdentifier{0xEC, 0x2F, 0x00, 0x84}));
    const CliRun run = run_cli({"backup-save", path("save.ngf"), "--json"});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    const QJsonObject json = json_of(run);
    // QJsonObject gives its keys sorted, so a key added to the output has to go into this list at
    // its alphabetical place.
    EXPECT_EQ(json.keys(), (QStringList{"bad_dump", "blocks", "clean", "command", "crc32", "error", "file",
                                        "first_difference", "flash", "header", "kib_per_second", "md5", "os", "passes",
                                        "program", "read_ms", "reader", "records", "sha1", "sha256", "size",
                                        "size_source", "started", "system_block_differs", "title", "verdict",
                                        "verified", "warnings"}));
    EXPECT_EQ(json["command"], "backup-save");
    EXPECT_EQ(json["verdict"], "success");
    EXPECT_TRUE(json["error"].isNull());
    EXPECT_EQ(json["file"], path("save.ngf"));
    EXPECT_EQ(json["flash"].toObject(), (QJsonObject{{"chip0", "b02f0083"}, {"chip1", "ec2f0084"}, {"size", 0x400000}}));
    EXPECT_EQ(json["passes"], 2);
    EXPECT_TRUE(json["clean"].isNull());
    // Null says that nothing was compared, as opposed to false, which says that no difference was
    // found.
    EXPECT_TRUE(json["system_block_differs"].isNull());
    const QJsonArray blocks = json["blocks"].toArray();
    ASSERT_EQ(blocks.size(), 6);
    // The first of chip 1's three blocks. Blocks are given by their offset in the image, records
    // by console address: the last record's 0x9fa000 is offset 0x3fa000.
    EXPECT_EQ(blocks[3].toObject(), (QJsonObject{{"chip", 1}, {"block", 31}, {"offset", 0x3f0000}, {"size", 0x8000}}));
    const QJsonArray records = json["records"].toArray();
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(records[5].toObject(), (QJsonObject{{"address", 0x9fa000}, {"size", 0x2000}}));
    EXPECT_EQ(run.err, "FW:NGP ORVIK v1.02\n") << "standard error holds only the diagnostic";
}

// Runs each way a backup can fail and checks three things: the exit status, an empty standard
// output, and a last line on standard error that gives the reason.
TEST_F(SaveBackupCliTest, ExitStatusesWithOneLineWhy)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    std::vector<unsigned char> unbroken = image;
    // 64 KiB in which every byte differs, from offset 0x100000, which is console address 0x300000.
    // The record would be 0x10000 bytes long, one more than the two-byte length of Mednafen's
    // layout can hold.
    save_into(unbroken, 0x100000, 0x10000);
    std::vector<unsigned char> other_game = cartridge_image(0x200000, 0x4321);
    // An empty file is enough, as it is its existence that makes the command refuse.
    QFile existing(path("existing.ngf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString clean = write_image("clean.ngc", image);
    // The first 1 MiB of the same image: its header matches the cartridge's, so only the size can
    // be what is wrong.
    const QString half = write_image("half.ngc", {image.begin(), image.begin() + 0x100000});
    const QString other = write_image("other.ngc", other_game);
    struct Case {
        const char* name;
        std::optional<sim::CartridgeModel> cartridge;  // none: no reader
        std::vector<sim::BitFlip> flips;
        QStringList arguments;  // after the file's name
        int status;
        // The start of the message only, as some go on with details such as the system's own error
        // text.
        QString why;
    };
    const Case cases[] = {
        {"no reader", std::nullopt, {}, {}, cli::kExitUnreadable, "No reader found: "},
        {"a mask ROM", sim::CartridgeModel::mask_rom(image), {}, {}, cli::kExitUsage,
         "No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it holds no save."},
        {"reads differ", sim::CartridgeModel::flash(image, k16Mbit), {{0x1fa345, 0x04, 1, 1}}, {},
         cli::kExitUnreadable, "Two reads of the cartridge differ, first at offset 0x1fa345, "},
        {"a clean image not there", sim::CartridgeModel::flash(image, k16Mbit), {}, {"--clean", path("none.ngc")},
         cli::kExitUsage, path("none.ngc") + " could not be read: "},
        {"a clean image of another size", sim::CartridgeModel::flash(image, k16Mbit), {}, {"--clean", half},
         cli::kExitUsage,
         half + " has 1048576 bytes and the cartridge 2097152: it is not an image of this cartridge."},
        {"a clean image of another game", sim::CartridgeModel::flash(image, k16Mbit), {}, {"--clean", other},
         cli::kExitUsage, other + " has another header than the cartridge: it is an image of another game or version."},
        {"a run Mednafen would lose", sim::CartridgeModel::flash(unbroken, k16Mbit), {}, {"--clean", clean},
         cli::kExitUnreadable,
         "No save file Mednafen loads can hold this save: the cartridge differs from the clean image in every byte "
         "from 0x300000 for 64 KiB, a record longer than Mednafen loads; nothing was written."},
        {"the file exists", sim::CartridgeModel::flash(image, k16Mbit), {}, {}, cli::kExitUsage,
         path("existing.ngf") + " exists; give --force to replace it."},
        {"a folder that is not there", sim::CartridgeModel::flash(image, k16Mbit), {}, {}, cli::kExitUnreadable,
         path("none/save.ngf") + " could not be written: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.detach('E');
        if (c.cartridge)
            insert(*c.cartridge, c.flips);
        // Two cases are picked out by their name, so renaming one in the table means renaming it
        // here too. Otherwise it would run with save.ngf and not fail as expected.
        const QString file = QString(c.name) == "the file exists"              ? path("existing.ngf")
                             : QString(c.name) == "a folder that is not there" ? path("none/save.ngf")
                                                                                : path("save.ngf");
        const CliRun run = run_cli(QStringList{"backup-save", file} + c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        // Standard error ends in a newline, so the last section is empty and the one before it is
        // the last line: of "a\nb\n" this takes "b". Earlier lines may hold the reader's
        // diagnostic.
        const QString last = run.err.section('\n', -2, -2);
        EXPECT_TRUE(last.startsWith("orvik-cart: " + c.why)) << run.err.toStdString();
    }
    // Checked once after all cases: no failure may leave a save.ngf, a partial file or a new
    // folder behind.
    EXPECT_EQ(entries(), (QStringList{"clean.ngc", "existing.ngf", "half.ngc", "other.ngc"}));

    const CliRun missing = run_cli({"backup-save"});
    EXPECT_EQ(missing.status, cli::kExitUsage);
    EXPECT_EQ(missing.err, "orvik-cart: Missing FILE: the save file to write, "
                           "or --for IMAGE for Mednafen's. See orvik-cart --help.\n");
}

// Control characters from the cartridge's title and from the file's name must be printed as
// visible \x escapes, on standard output as well as in errors, so they cannot act on the terminal.
TEST_F(SaveBackupCliTest, NamesAreShownSafeForATerminal)
{
    // A hex escape takes in all the hex digits that follow it. Here and in the file's name the
    // next character is a bracket, a t-less dot or the like and ends it; a letter from a to f
    // would be swallowed.
    insert(sim::CartridgeModel::flash(cartridge_image(0x80000, 0x1234, 0x10, "RED\x1b[31m"), k4Mbit));
    const QString name = path(QStringLiteral("save\x1b]0;title\x07.ngf"));
    const CliRun written = run_cli({"backup-save", name});
    EXPECT_EQ(written.status, cli::kExitSuccess) << written.err.toStdString();
    // The same command again fails because the file now exists, which brings the name into an
    // error message as well.
    const CliRun kept = run_cli({"backup-save", name});
    EXPECT_EQ(kept.status, cli::kExitUsage);
    for (const QString& text : {written.out, kept.err}) {
        EXPECT_FALSE(text.contains(QChar(0x1b))) << text.toStdString();
        EXPECT_TRUE(text.contains("save\\x1b]0;title\\x07.ngf")) << text.toStdString();
    }
    EXPECT_TRUE(written.out.contains("Cartridge: RED\\x1b[31m,")) << written.out.toStdString();
}

// The old contents must be gone completely: the file parses as a save with the three usual records
// of a 4 Mbit chip, and no helper file is left next to it.
TEST_F(SaveBackupCliTest, ForceReplacesAnExistingFile)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000);
    insert(sim::CartridgeModel::flash(image, k4Mbit));
    QFile existing(path("save.ngf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    const CliRun run = run_cli({"backup-save", path("save.ngf"), "--force"});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    EXPECT_EQ(records_of("save.ngf").size(), 3u);
    EXPECT_EQ(entries(), QStringList{"save.ngf"});
}

}  // namespace
}  // namespace orvik::test
