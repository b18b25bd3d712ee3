// orvik-cart restore-save against the in-process simulated reader, whose
// cartridge chips take erase and program: only the blocks the save touches
// change, the backup save file puts them back, every malformed file is
// refused before anything reaches the reader, and an unplugged reader leaves
// a report of the block that may be half-written and how to put it back.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/front_end.h"
#include "saves/console_address.h"
#include "saves/save_file.h"
#include "tests/cli/cli_run.h"
#include "tests/flash/flash_fixture.h"
#include "tests/saves/save_bytes.h"

namespace orvik::test {
namespace {

using saves::SaveLayout;
using saves::SaveRecord;

// Helpers shared by the tests below. Files are exchanged with the program through the fixture's
// path(), so a test can find the backup by name beside the save file it wrote.
class RestoreCliTest : public FlashFixture {
protected:
    // Opening with WriteOnly truncates, so a second call with the same name replaces the first
    // file. The loops below rely on this to reuse game.ngf from case to case.
    QString save_file(const std::vector<unsigned char>& bytes, const QString& name = QStringLiteral("game.ngf"))
    {
        // The local QFile is closed, and so flushed, when the function returns; the program run
        // next sees the whole file.
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // A file that does not parse fails the test here, with the parser's error, and comes back as
    // an empty optional. Callers have to check it before dereferencing.
    std::optional<saves::SaveFile> save_in(const QString& name)
    {
        // Kept in a local because the parser is handed a pointer into these bytes.
        const QByteArray file = contents(name);
        const saves::ParsedSave parsed =
            saves::parse_save_file(reinterpret_cast<const unsigned char*>(file.constData()), file.size());
        EXPECT_TRUE(parsed.save) << name.toStdString() << ": " << parsed.error;
        return parsed.save;
    }

    // Output that is not JSON fails the test and gives an empty object, so the caller's later
    // checks fail too instead of crashing.
    static QJsonObject json_of(const CliRun& run)
    {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return json.object();
    }
};

// The image a cartridge should hold once the records are on it, worked out without the program
// under test. The image is taken by value, so the caller's copy stays as it was. Each record's
// console address is turned into an offset into the image: 0x27a000 becomes 0x7a000 on chip 0, and
// 0x9fa000 on chip 1 becomes 0x3fa000. The offset is dereferenced unchecked, so every record must
// lie wholly within the cartridge's chips.
std::vector<unsigned char> with_records(std::vector<unsigned char> image, const std::vector<SaveRecord>& records)
{
    for (const SaveRecord& record : records) {
        const auto offset = saves::cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size()));
        std::copy(record.data.begin(), record.data.end(), image.begin() + *offset);
    }
    return image;
}

// The blocks the flash log saw erased, by address.
std::vector<std::uint32_t> erased(const sim::ReaderModel& reader)
{
    // Filled in the log's order and with repeats kept, so a comparison with a list also catches a
    // block erased twice or out of turn.
    std::vector<std::uint32_t> addresses;
    const sim::FlashLog log = reader.flash_log();
    for (const sim::FlashEvent& event : log.events()) {
        if (event.kind == sim::FlashEvent::Kind::Erase)
            addresses.push_back(event.address);
    }
    return addresses;
}

// Each case restores a save, compares the whole cartridge with an independently computed image,
// then restores the backup and expects the first image again.
TEST_F(RestoreCliTest, OnlyTheBlocksTheSaveTouchesChangeAndTheBackupPutsThemBack)
{
    // blocks lists what the backup must cover; erased lists the blocks that had to be erased
    // first, a subset of them. In the second case the record at 0x277f80 is 0x100 bytes long and
    // ends at 0x27807f, so it crosses 0x278000 and touches both 0x70000 and 0x78000, yet just
    // 0x30000 needs an erase.
    const struct {
        const char* name;
        FlashCartridge cartridge;
        std::vector<SaveRecord> records;
        std::vector<std::uint32_t> blocks;  // touched, cartridge addresses
        std::vector<std::uint32_t> erased;
        SaveLayout backup;
    } cases[] = {
        {"the 8 KiB blocks", {homebrew_image(0x80000), k4Mbit},
         {{0x278010, counting_bytes(0x40, 1)}, {0x27a100, counting_bytes(0x100, 2)}}, {0x78000, 0x7a000}, {},
         SaveLayout::Mednafen},
        // Block 3 holds data where the save goes, so it must be erased.
        {"a 64 KiB block and across a block boundary", {homebrew_image(0x80000), k4Mbit},
         {{0x230080, counting_bytes(0x300, 3)}, {0x277f80, counting_bytes(0x100, 4)}},
         {0x30000, 0x70000, 0x78000}, {0x30000}, SaveLayout::Race},
        {"chip 1", {homebrew_image(0x400000), k16Mbit, k16Mbit}, {{0x9fa000, counting_bytes(0x20, 5)}},
         {0x3fa000}, {}, SaveLayout::Mednafen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.detach('E');
        // A backup left by the case before would make this restore refuse to run, as the last test
        // shows.
        for (const char* name : {"game.ngf", "game-before-restore.ngf"})
            QFile::remove(path(name));
        const std::vector<unsigned char>& before = c.cartridge.image;
        auto reader = insert_cartridge(c.cartridge);
        const QString file = save_file(saves::save_file_bytes(c.records));

        const CliRun run = run_cli({"restore-save", file});
        EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
        // The comparison covers the full image, so a stray write outside the records fails it as
        // surely as a missing one.
        EXPECT_TRUE(cartridge_of(*reader) == with_records(before, c.records)) << "the save, and nothing else";
        EXPECT_EQ(erased(*reader), c.erased);
        EXPECT_TRUE(run.out.endsWith("Written and verified.\n")) << run.out.toStdString();

        // The backup holds the blocks touched, whole, as they were.
        const auto backup = save_in("game-before-restore.ngf");
        // Fatal, since the lines below dereference the optional; the size check after it guards
        // the indexing in the same way.
        ASSERT_TRUE(backup);
        EXPECT_EQ(backup->layout, c.backup);
        ASSERT_EQ(backup->records.size(), c.blocks.size());
        // The backup has one record per touched block, in the table's order, starting at the
        // block's own start and not at the save's first byte.
        for (std::size_t i = 0; i < c.blocks.size(); ++i)
            EXPECT_EQ(backup->records[i].address, saves::console_address(c.blocks[i]));
        // Laying the backup over the original image changes nothing, which shows that its data is
        // the old contents and not the new.
        EXPECT_TRUE(with_records(before, backup->records) == before);

        // A restore of the backup makes a backup of its own. Naming it lets the test delete it
        // below, so that the next case finds the name free.
        const CliRun back = run_cli({"restore-save", path("game-before-restore.ngf"), "--backup-to",
                                     path("second-backup.ngf")});
        EXPECT_EQ(back.status, cli::kExitSuccess) << back.err.toStdString();
        EXPECT_TRUE(cartridge_of(*reader) == before) << "the backup puts the cartridge back";
        QFile::remove(path("second-backup.ngf"));
    }
}

// Two runs over one cartridge: the first checks the text report of a restore that programs, the
// second the JSON of one that finds nothing left to do.
TEST_F(RestoreCliTest, TheReportAndItsJson)
{
    const std::vector<unsigned char> before = homebrew_image(0x80000);
    insert_cartridge({before, k4Mbit});
    const QString file = save_file(saves::save_file_bytes({{0x27a000, counting_bytes(0x10, 9)}}));
    const CliRun run = run_cli({"restore-save", file});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    // The whole report is compared, so any change of wording shows here. The record's console
    // address 0x27a000 is offset 0x7a000, the start of block 9, and its 0x10 bytes are the 16
    // programmed; no erase is expected.
    EXPECT_EQ(run.out, "Save file: " + file + ", Mednafen's layout, 1 record\n"
                       "Chips: chip 0 98 AB 00 83, 512 KiB\n"
                       "Backup: " + path("game-before-restore.ngf") + ", Mednafen's layout, the blocks below as they were\n"
                       "Blocks: chip 0 block 9 (0x07a000-0x07bfff)\n"
                       "Of them: 0 erased and programmed, 1 programmed, 0 skipped (already as the save)\n"
                       "Bytes programmed: 16\n"
                       "Written and verified.\n");

    // The first run left its backup under the default name, so this one needs another name to be
    // allowed to run.
    const CliRun again = run_cli({"restore-save", file, "--json", "--backup-to", path("again.ngf")});
    EXPECT_EQ(again.status, cli::kExitSuccess) << again.err.toStdString();
    const QJsonObject json = json_of(again);
    // QJsonObject returns its keys sorted, so the list here has to be in alphabetical order. A
    // field added to the report or dropped from it fails this check.
    EXPECT_EQ(json.keys(), (QStringList{"backup", "backup_layout", "blocks", "busy_status", "bytes_programmed",
                                        "changed", "chips", "command", "error", "errors", "file", "first_difference",
                                        "half_written", "layout", "protected_block", "records", "restore", "verdict",
                                        "written_blocks"}));
    EXPECT_EQ(json["command"], "restore-save");
    EXPECT_EQ(json["verdict"], "success");
    EXPECT_EQ(json["layout"], "mednafen");
    EXPECT_EQ(json["records"], 1);
    EXPECT_EQ(json["backup"], path("again.ngf"));
    EXPECT_EQ(json["backup_layout"], "mednafen");
    EXPECT_EQ(json["changed"], false) << "the block held the save already";
    // The single touched block counts as skipped, in line with changed being false; a backup is
    // reported all the same.
    EXPECT_EQ(json["blocks"].toObject()["skipped"], 1);
    EXPECT_TRUE(json["restore"].isNull());
}

// Nothing reaches the reader for a file that is no save, and nothing is
// erased or programmed for one that does not fit the cartridge.
TEST_F(RestoreCliTest, RefusedBeforeAnyChangeWithTheRecordNamed)
{
    const std::vector<unsigned char> before = homebrew_image(0x80000);
    auto reader = insert_cartridge({before, k4Mbit});
    // The record's 256 bytes and 16 bytes of headers make the 272 that the header states; with the
    // last byte gone the file has 271.
    std::vector<unsigned char> truncated = saves::save_file_bytes({{0x27a000, counting_bytes(0x100)}});
    truncated.pop_back();
    // The first record runs from 0x27a000 to 0x27a0ff, and the second is a single byte on that
    // last address, the smallest possible overlap.
    RawSave overlapping(SaveLayout::Mednafen, {{0x27a000, counting_bytes(0x100)}, {0x27a0ff, {1}}});
    RawSave miscounted(SaveLayout::Mednafen, {{0x27a000, counting_bytes(0x100)}});
    // The count alone is altered, so the header promises a second record while the file holds one.
    miscounted.count = 2;
    // reaches_the_reader separates two stages: a file that does not parse is refused with no
    // command sent, while whether a save fits can be judged only after the reader has been asked
    // about the chips. In the first case the bytes 'N' (0x4e) and 'O' (0x4f) are read low byte
    // first, hence 0x4f4e in the message.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        QString why;
        bool reaches_the_reader;
    } cases[] = {
        {"not a save file", {'N', 'O', 'T', ' ', 'A', ' ', 'S', 'A', 'V', 'E'},
         "is not a save file: starts with 0x4f4e, not a save file's identifier 0x0053. Nothing was sent to the "
         "cartridge.",
         false},
        {"truncated", truncated,
         "is not a save file: the header gives a length of 272 bytes, but the file has 271. Nothing was sent to the "
         "cartridge.",
         false},
        {"records that overlap", raw_save_bytes(overlapping),
         "is not a save file: records 1 and 2 overlap at 0x27a0ff. Nothing was sent to the cartridge.", false},
        {"a count that disagrees", raw_save_bytes(miscounted),
         "is not a save file: the header counts 2 records, but the file ends within record 2's header. Nothing was "
         "sent to the cartridge.",
         false},
        {"the system block", saves::save_file_bytes({{0x27c000, counting_bytes(0x10)}}),
         "does not fit the cartridge: record 1 (0x27c000, 16 bytes) lies in chip 0's system block (0x27c000 to "
         "0x27ffff), which the console's system program tests and a save never writes. Nothing was changed.",
         true},
        {"beyond the chip", saves::save_file_bytes({{0x290000, counting_bytes(0x10)}}),
         "does not fit the cartridge: record 1 (0x290000, 16 bytes) lies beyond the cartridge's flash chips (one "
         "chip of 512 KiB). Nothing was changed.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One reader serves all the cases and its count keeps growing, so each case compares with
        // the value at its own start.
        const std::size_t commands_before = reader->command_files_begun();
        const QString file = save_file(c.bytes);
        const CliRun run = run_cli({"restore-save", file});
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(run.out, "");
        // The error output ends with a newline, which makes the last section empty; section -2 is
        // therefore the last line printed.
        EXPECT_EQ(run.err.section('\n', -2, -2), "orvik-cart: " + file + " " + c.why);
        EXPECT_EQ(reader->command_files_begun() > commands_before, c.reaches_the_reader);
        // The log covers the reader's whole life, so zero here holds for the earlier cases too.
        EXPECT_EQ(reader->flash_log().count(sim::FlashEvent::Kind::Erase), 0u);
        EXPECT_EQ(reader->flash_log().count(sim::FlashEvent::Kind::Program), 0u);
    }
    EXPECT_TRUE(cartridge_of(*reader) == before);
    // Every case wrote its file under the same name, so a single entry means that none of them
    // left a backup behind.
    EXPECT_EQ(entries(), QStringList{"game.ngf"}) << "no backup either";

    sim.detach('E');
    insert_cartridge(FlashCartridge::mask_rom_of(before));
    const CliRun mask_rom = run_cli({"restore-save", save_file(saves::save_file_bytes({{0x27a000, {1}}}))});
    EXPECT_EQ(mask_rom.status, cli::kExitUsage);
    EXPECT_TRUE(mask_rom.err.contains("The cartridge has no flash chip that can be written")) << mask_rom.err.toStdString();

    const CliRun missing = run_cli({"restore-save"});
    EXPECT_EQ(missing.status, cli::kExitUsage);
    EXPECT_EQ(missing.err, "orvik-cart: Missing FILE: the save file to put onto the cartridge, "
                           "or --for IMAGE for Mednafen's. See orvik-cart --help.\n");
}

// A first, complete run is used to learn after how many commands the second block erase falls; a
// second run on an identical cartridge is then cut off at that point. This works because the same
// cartridge and save give the same commands.
TEST_F(RestoreCliTest, AnUnpluggedReaderNamesTheBlockThatMayBeHalfWrittenAndHowToPutItBack)
{
    const std::vector<unsigned char> before = homebrew_image(0x80000);
    // Block 3 and block 9 both need an erase; the reader is unplugged right
    // after the second erase, of block 9.
    const std::vector<SaveRecord> records = {{0x230000, counting_bytes(0x80, 6)}, {0x27a000, counting_bytes(0x80, 7)}};
    std::vector<unsigned char> cartridge = before;
    // Programming flash can clear bits but not set them, so zeros where the save goes force block
    // 9 to be erased.
    std::fill_n(cartridge.begin() + 0x7a000, 0x80, 0x00);
    // Zero stands for not found: the search below stops once it is set, and the assertion after it
    // rejects zero.
    long second_erase = 0;
    {
        auto reader = insert_cartridge({cartridge, k4Mbit});
        ASSERT_EQ(run_cli({"restore-save", save_file(saves::save_file_bytes(records))}).status, cli::kExitSuccess);
        std::vector<sim::DecodedSector> sectors;
        for (const auto& file : reader->command_files())
            sectors.insert(sectors.end(), file.sectors.begin(), file.sectors.end());
        // A block erase ends ..., 5555=80, 5555=AA, 2AAA=55, BLOCK=30.
        int erases = 0;
        // Starting at 3 keeps the look back to i - 3 within the list.
        for (std::size_t i = 3; i < sectors.size() && second_erase == 0; ++i) {
            // The counter is incremented only when the three bytes before it in the condition
            // match, so it counts erases and not sectors. The index of the second one plus 1 is
            // the number of commands up to and including it: index 9 would give 10.
            if (sectors[i].data_byte() == 0x30 && sectors[i - 1].data_byte() == 0x55
                && sectors[i - 3].data_byte() == 0x80 && ++erases == 2)
                second_erase = static_cast<long>(i) + 1;
        }
        ASSERT_GT(second_erase, 0);
        // The rehearsal's backup has to go, or the run that matters would be refused for an
        // existing file.
        QFile::remove(path("game-before-restore.ngf"));
        sim.detach('E');
    }
    FlashCartridge unplugging{cartridge, k4Mbit};
    unplugging.unplug_after_commands = second_erase;
    auto reader = insert_cartridge(unplugging);
    const CliRun run = run_cli({"restore-save", save_file(saves::save_file_bytes(records))});
    EXPECT_EQ(run.status, cli::kExitUnreadable);
    // Dropping empty parts removes the one after the final newline, so the last element is the
    // last line of the message.
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    // Fatal, because the checks below index back four lines from the end.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[lines.size() - 4].startsWith("orvik-cart: Blocks written: chip 0 block 3 (0x030000-0x03ffff)."))
        << run.err.toStdString();
    EXPECT_EQ(lines[lines.size() - 3],
              "orvik-cart: May be half-written: chip 0 block 9 (0x07a000-0x07bfff); erase and write it again.");
    EXPECT_EQ(lines[lines.size() - 2], "orvik-cart: Every other block holds what it held before.");
    EXPECT_EQ(lines.back(), "orvik-cart: To put the cartridge back as it was: orvik-cart restore-save "
                                + path("game-before-restore.ngf"));

    // Plugged in again, with what the cartridge holds now: the backup puts it back.
    const std::vector<unsigned char> left = cartridge_of(*reader);
    // Shows that the interrupted run did alter the cartridge, so the restore below has something
    // to undo.
    EXPECT_FALSE(left == cartridge);
    sim.detach('E');
    // The new reader starts from the damaged contents and has no unplugging set, so this run can
    // finish.
    auto replugged = insert_cartridge({left, k4Mbit});
    const CliRun back = run_cli({"restore-save", path("game-before-restore.ngf"), "--backup-to", path("left.ngf")});
    EXPECT_EQ(back.status, cli::kExitSuccess) << back.err.toStdString();
    // The target is the cartridge with its zeros in block 9, not the plain homebrew image, since
    // that is what the backup was taken from.
    EXPECT_TRUE(cartridge_of(*replugged) == cartridge);
}

TEST_F(RestoreCliTest, AnExistingBackupIsNeverReplaced)
{
    insert_cartridge({homebrew_image(0x80000), k4Mbit});
    const QString file = save_file(saves::save_file_bytes({{0x27a000, {1}}}));
    // A single zero byte is no valid save, so the refusal rests on the file's existence and not on
    // what it holds.
    save_file({0}, "game-before-restore.ngf");
    const CliRun run = run_cli({"restore-save", file});
    EXPECT_EQ(run.status, cli::kExitUsage);
    EXPECT_EQ(run.err.section('\n', -2, -2), "orvik-cart: " + path("game-before-restore.ngf")
                                                 + " exists; give the backup another name with --backup-to. Nothing "
                                                   "was changed.");
    // The one byte is still there, so the file was neither truncated nor rewritten.
    EXPECT_EQ(contents("game-before-restore.ngf"), QByteArray(1, 0));
}

}  // namespace
}  // namespace orvik::test
