// The real orvik-cart backup-save and restore-save, run as processes against
// orvik-reader-sim mounted with FUSE and against the reader as a real disk
// under a kernel file system: round trips, an unplugged reader, and their
// save files in Debian's Mednafen, both ways.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "saves/console_address.h"
#include "saves/save_file.h"
#include "tests/backup/backup_fixture.h"
#include "tests/e2e/cart_process_test.h"
#include "tests/saves/mednafen.h"
#include "tests/saves/saving_rom.h"

namespace orvik::test {
namespace {

using saves::SaveRecord;

// Where the test program saves: chip 0's first 8 KiB block, on a 4 Mbit chip.
constexpr std::uint32_t kSaveOffset = 0x78000;
const std::vector<std::string> k4Mbit = {"--flash-id", "98,ab,00,83"};

class SaveProcessTest : public CartProcessTest {
protected:
    SaveProcessTest() : CartProcessTest("backup-save") {}

    std::unique_ptr<MountedReader> mounted(const std::vector<unsigned char>& image, std::vector<std::string> options,
                                           MountedReader::Form form = MountedReader::Form::Files)
    {
        auto reader = mount(image, std::move(options), form);
        if (!reader->mounted() && !reader->not_allowed_here())
            ADD_FAILURE() << reader->why();
        return reader;
    }

    QString file(const QString& name) const { return QDir(output()).filePath(name); }

    QString write_image(const QString& name, const std::vector<unsigned char>& image) const
    {
        QFile out(file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes(image));
        return out.fileName();
    }

    static std::vector<SaveRecord> records_in(const QString& path)
    {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = in.readAll();
        const saves::ParsedSave parsed =
            saves::parse_save_file(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        EXPECT_TRUE(parsed.save) << path.toStdString() << ": " << parsed.error;
        return parsed.save ? parsed.save->records : std::vector<SaveRecord>{};
    }
};

// image with records written over it, as an emulator loads a save.
std::vector<unsigned char> with_records(std::vector<unsigned char> image, const std::vector<SaveRecord>& records)
{
    for (const SaveRecord& record : records) {
        const auto offset = saves::cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size()));
        EXPECT_TRUE(offset && *offset + record.data.size() <= image.size());
        if (offset && *offset + record.data.size() <= image.size())
            std::copy(record.data.begin(), record.data.end(), image.begin() + *offset);
    }
    return image;
}

// The test program's image after a console has run it, and a game has saved
// more: the pages a save takes.
std::vector<unsigned char> played(const std::vector<unsigned char>& clean)
{
    std::vector<unsigned char> image = clean;
    std::copy(kSavedText.begin(), kSavedText.end(), image.begin() + kSaveOffset);
    for (std::uint32_t i = 0; i < 0x180; ++i)
        image[0x7a080 + i] = static_cast<unsigned char>(i * 3);
    for (std::uint32_t i = 0; i < 0x20; ++i)
        image[0x70000 + i] = static_cast<unsigned char>(0x40 + i);
    return image;
}

class SaveRoundTrip : public SaveProcessTest, public ::testing::WithParamInterface<MountedReader::Form> {};

TEST_P(SaveRoundTrip, TheSaveFileHoldsTheCartridgesBytes)
{
    const std::vector<unsigned char> one_chip = cartridge_image(0x80000);
    const std::vector<unsigned char> two_chips = cartridge_image(0x400000);
    std::vector<unsigned char> two_played = two_chips;
    for (const std::uint32_t offset : {0x1e0040u, 0x1fa100u, 0x3f9ff0u})
        two_played[offset] = static_cast<unsigned char>(~two_played[offset]);
    const QString clean = write_image("clean.ngc", two_chips);
    const struct {
        const char* name;
        std::vector<unsigned char> image;
        std::vector<std::string> reader;
        QStringList arguments;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> records;  // cartridge offset and size
    } cases[] = {
        {"one chip, the usual blocks", one_chip, k4Mbit, {}, {{0x70000, 0x8000}, {0x78000, 0x2000}, {0x7a000, 0x2000}}},
        {"two chips, the usual blocks", two_chips, {"--second-flash-id", "98,2f,01,84"}, {},
         {{0x1f0000, 0x8000}, {0x1f8000, 0x2000}, {0x1fa000, 0x2000}, {0x3f0000, 0x8000}, {0x3f8000, 0x2000},
          {0x3fa000, 0x2000}}},
        {"two chips, against a clean image", two_played, {}, {"--clean", clean},
         {{0x1e0000, 0x100}, {0x1fa100, 0x100}, {0x3f9f00, 0x100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mounted(c.image, c.reader, GetParam());
        if (!reader->mounted())
            GTEST_SKIP() << reader->why();
        const ProcessRun run = this->run(*reader, QStringList{"save.ngf"} + c.arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        std::vector<SaveRecord> expected;
        for (const auto& [offset, size] : c.records)
            expected.push_back({saves::console_address(offset), {c.image.begin() + offset, c.image.begin() + offset + size}});
        EXPECT_TRUE(records_in(file("save.ngf")) == expected);
        QFile::remove(file("save.ngf"));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, SaveRoundTrip,
                         ::testing::Values(MountedReader::Form::Files, MountedReader::Form::Disk),
                         [](const ::testing::TestParamInfo<MountedReader::Form>& info) {
                             return std::string(info.param == MountedReader::Form::Files ? "Files" : "Disk");
                         });

// The blocks the reader's log saw erased, by their lines.
std::vector<std::string> erases_in(const MountedReader& reader)
{
    std::vector<std::string> erases;
    for (const std::string& line : reader.operations()) {
        if (line.rfind("flash erase", 0) == 0)
            erases.push_back(line);
    }
    return erases;
}

class RestoreRoundTrip : public SaveProcessTest, public ::testing::WithParamInterface<MountedReader::Form> {
protected:
    // The save file in orvik-cart's working folder, named as the command line names it.
    QString save(const std::vector<SaveRecord>& records) const
    {
        write_image(QStringLiteral("game.ngf"), saves::save_file_bytes(records));
        return QStringLiteral("game.ngf");
    }
};

TEST_P(RestoreRoundTrip, OnlyTheTouchedBlocksChangeAndTheBackupPutsThemBack)
{
    // 0xFF but where a block's first KiB holds data, as on a cartridge with room for saves.
    std::vector<unsigned char> one_chip(0x80000, 0xff);
    std::vector<unsigned char> two_chips(0x400000, 0xff);
    for (auto* image : {&one_chip, &two_chips}) {
        std::vector<unsigned char> header = cartridge_image(0x400);
        std::copy(header.begin(), header.end(), image->begin());
        for (std::size_t block = 0x10000; block < image->size(); block += 0x10000)
            std::fill_n(image->begin() + block, 0x400, static_cast<unsigned char>(block >> 16));
    }
    const struct {
        const char* name;
        std::vector<unsigned char> cartridge;
        std::vector<std::string> reader;
        std::vector<SaveRecord> records;
        std::vector<std::string> erased;  // the log's lines for the restore
    } cases[] = {
        {"the 8 KiB blocks", one_chip, k4Mbit,
         {{0x278000, std::vector<unsigned char>(0x100, 0x21)}, {0x27a080, std::vector<unsigned char>(0x40, 0x22)}}, {}},
        {"a 64 KiB block and across a block boundary", one_chip, k4Mbit,
         {{0x230100, std::vector<unsigned char>(0x400, 0x30)}, {0x277f00, std::vector<unsigned char>(0x200, 0x31)}},
         {"flash erase chip 0 block 3 address 0x030000 ok"}},
        {"chip 1", two_chips, {}, {{0x9f8000, std::vector<unsigned char>(0x80, 0x40)}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reader = mounted(c.cartridge, c.reader, GetParam());
        if (!reader->mounted())
            GTEST_SKIP() << reader->why();
        const ProcessRun run = run_command(*reader, {"restore-save", save(c.records)});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.endsWith("Written and verified.\n")) << run.out.toStdString();
        EXPECT_TRUE(cartridge_in(*reader, c.cartridge.size()) == with_records(c.cartridge, c.records))
            << "the save, and nothing else";
        EXPECT_EQ(erases_in(*reader), c.erased);

        const ProcessRun back =
            run_command(*reader, {"restore-save", "game-before-restore.ngf", "--backup-to", "second.ngf"});
        EXPECT_EQ(back.status, 0) << back.err.toStdString();
        EXPECT_TRUE(cartridge_in(*reader, c.cartridge.size()) == c.cartridge) << "the backup puts it back";
        expect_clean_log(*reader);
        for (const char* name : {"game.ngf", "game-before-restore.ngf", "second.ngf"})
            QFile::remove(file(name));
    }
}

// A save moves from one cartridge to another through its file.
TEST_P(RestoreRoundTrip, FromOneCartridgeToAnother)
{
    const std::vector<unsigned char> clean = saving_rom(0x80000, kSaveOffset);
    const std::vector<unsigned char> cartridge = played(clean);
    const QString image = write_image("game.ngc", clean);
    {
        const auto reader = mounted(cartridge, k4Mbit, GetParam());
        if (!reader->mounted())
            GTEST_SKIP() << reader->why();
        const ProcessRun run = run_command(*reader, {"backup-save", "game.ngf", "--clean", image});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }
    const auto other = mounted(clean, k4Mbit, GetParam());
    const ProcessRun run = run_command(*other, {"restore-save", "game.ngf"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(cartridge_in(*other, clean.size()) == cartridge);
    expect_clean_log(*other);
}

TEST_P(RestoreRoundTrip, AnUnpluggedReaderLeavesAReportOfWhatToPutBack)
{
    std::vector<unsigned char> cartridge(0x80000, 0x00);
    const std::vector<unsigned char> header = cartridge_image(0x400);
    std::copy(header.begin(), header.end(), cartridge.begin());
    // The commands before the first erase: the bare command, the identifier
    // read and the reset as the backup sends them, then both again through
    // the file the run keeps, each of its files padded to a whole page of
    // eight sectors; the erase is the next six.
    const long before_erase = 1 + 3 + 3 + 8 + 8;
    std::vector<std::string> options = k4Mbit;
    options.insert(options.end(), {"--unplug-after-commands", std::to_string(before_erase + 6)});
    const auto reader = mounted(cartridge, options, GetParam());
    if (!reader->mounted())
        GTEST_SKIP() << reader->why();
    const std::vector<SaveRecord> records = {{0x230000, std::vector<unsigned char>(0x100, 0x5a)},
                                             {0x27a000, std::vector<unsigned char>(0x100, 0xa5)}};
    const ProcessRun run = run_command(*reader, {"restore-save", save(records)});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.endsWith("orvik-cart: May be half-written: chip 0 block 3 (0x030000-0x03ffff); erase and "
                                 "write it again.\n"
                                 "orvik-cart: Every other block holds what it held before.\n"
                                 "orvik-cart: To put the cartridge back as it was: orvik-cart restore-save "
                                 "game-before-restore.ngf\n"))
        << run.err.toStdString();
    const std::vector<SaveRecord> backup = records_in(file("game-before-restore.ngf"));
    ASSERT_EQ(backup.size(), 2u);
    EXPECT_TRUE(with_records(cartridge, backup) == cartridge) << "the blocks as they were, whole";
    EXPECT_EQ(backup[0].data.size(), 0x10000u);
}

TEST_P(RestoreRoundTrip, CtrlCFinishesTheBlockInProgress)
{
    std::vector<unsigned char> cartridge(0x80000, 0x00);
    const std::vector<unsigned char> header = cartridge_image(0x400);
    std::copy(header.begin(), header.end(), cartridge.begin());
    std::vector<std::string> options = k4Mbit;
    // Held once block 3 is erased, so the signal comes while it is written.
    options.insert(options.end(), {"--hold-at", "flash erase chip 0 block 3 "});
    const auto reader = mounted(cartridge, options, GetParam());
    if (!reader->mounted())
        GTEST_SKIP() << reader->why();
    const std::vector<SaveRecord> records = {{0x230000, std::vector<unsigned char>(0x100, 0x5a)},
                                             {0x240000, std::vector<unsigned char>(0x100, 0xa5)}};
    QProcess process;
    start_command(process, *reader, {"restore-save", save(records)});
    ASSERT_TRUE(reader->wait_until_held());
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    reader->release();
    const ProcessRun run = finish(process);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("orvik-cart: Stopped after the block in progress was written and verified.\n"))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("May be half-written")) << run.err.toStdString();
    EXPECT_TRUE(cartridge_in(*reader, cartridge.size()) == with_records(cartridge, {records[0]}))
        << "the first block written, the second as it was";
    EXPECT_EQ(records_in(file("game-before-restore.ngf")).size(), 2u);
    expect_clean_log(*reader);
}

TEST_F(SaveProcessTest, CtrlCDuringTheReadsWritesNothing)
{
    // Two chips, whose reads come in parts.
    const auto reader = mounted(cartridge_image(0x400000), held_at_first_whole_read());
    if (!reader->mounted())
        GTEST_SKIP() << reader->why();
    QProcess process;
    start(process, *reader, {"save.ngf"});
    ASSERT_TRUE(reader->wait_until_held());
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    reader->release();
    const ProcessRun run = finish(process);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("orvik-cart: Stopped; nothing was written.\n")) << run.err.toStdString();
    EXPECT_TRUE(written().isEmpty()) << written().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Readers, RestoreRoundTrip,
                         ::testing::Values(MountedReader::Form::Files, MountedReader::Form::Disk),
                         [](const ::testing::TestParamInfo<MountedReader::Form>& info) {
                             return std::string(info.param == MountedReader::Form::Files ? "Files" : "Disk");
                         });

class MednafenTest : public SaveProcessTest {
protected:
    void SetUp() override
    {
        SaveProcessTest::SetUp();
        QString why;
        if (!mednafen.installed(why))
            GTEST_SKIP() << why.toStdString();
    }

    // Mednafen on the clean image with a save file of ours in its place; what
    // it wrote back when it ended.
    std::vector<SaveRecord> loaded_and_written_back(const QString& rom, const QString& save)
    {
        const QString kept = mednafen.save_path(rom);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(kept).path()));
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(save, kept));
        return written_back(rom);
    }

    // Mednafen on the image with the save that is in its place; what it
    // wrote back when it ended.
    std::vector<SaveRecord> written_back(const QString& rom)
    {
        const QString kept = mednafen.save_path(rom);
        // Dated long ago, so a file Mednafen wrote shows.
        const QDateTime long_ago(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        QFile copy(kept);
        EXPECT_TRUE(copy.open(QIODevice::ReadWrite) && copy.setFileTime(long_ago, QFileDevice::FileModificationTime));
        copy.close();
        QString why;
        if (!mednafen.run(rom, 2, why)) {
            ADD_FAILURE() << why.toStdString();
            return {};
        }
        EXPECT_GT(QFileInfo(kept).lastModified(), long_ago) << "Mednafen wrote the save back";
        return records_in(kept);
    }

    Mednafen mednafen;
};

// A save file from backup-save is one Mednafen loads: the game finds its save
// (and so does not save again), and Mednafen writes back the same bytes.
TEST_F(MednafenTest, LoadsASaveFromTheCartridgeAndWritesBackTheSameBytes)
{
    const std::vector<unsigned char> clean = saving_rom(0x80000, kSaveOffset);
    const std::vector<unsigned char> cartridge = played(clean);
    const QString rom = write_image("game.ngc", clean);
    const auto reader = mounted(cartridge, k4Mbit);
    if (!reader->mounted())
        GTEST_SKIP() << reader->why();
    for (const QStringList& arguments : {QStringList{"--clean", rom}, QStringList{}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QFile::remove(file("save.ngf"));
        const ProcessRun run = this->run(*reader, QStringList{"save.ngf"} + arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const std::vector<SaveRecord> ours = records_in(file("save.ngf"));
        ASSERT_FALSE(ours.empty());
        const std::vector<SaveRecord> back = loaded_and_written_back(rom, file("save.ngf"));
        ASSERT_FALSE(back.empty()) << "Mednafen wrote no save";
        // Mednafen merges records that touch: the blocks taken whole come back as one.
        EXPECT_EQ(back.size(), arguments.isEmpty() ? 1u : ours.size());
        EXPECT_TRUE(with_records(clean, back) == with_records(clean, ours));
        EXPECT_TRUE(with_records(clean, back) == cartridge) << "the cartridge's save, byte for byte";
    }
}

// The save Mednafen writes for a game that saved at its first start is one
// restore-save puts onto a cartridge.
TEST_F(MednafenTest, ASaveMednafenWroteGoesOntoTheCartridge)
{
    const std::vector<unsigned char> clean = saving_rom(0x80000, kSaveOffset);
    const QString rom = write_image("game.ngc", clean);
    QString why;
    ASSERT_TRUE(mednafen.run(rom, 2, why)) << why.toStdString();
    const std::vector<SaveRecord> written = records_in(mednafen.save_path(rom));
    ASSERT_EQ(written.size(), 1u) << "the page the program saved";
    EXPECT_EQ(written[0].address, saves::console_address(kSaveOffset));
    EXPECT_TRUE(std::equal(kSavedText.begin(), kSavedText.end(), written[0].data.begin()));

    const auto reader = mounted(clean, k4Mbit);
    if (!reader->mounted())
        GTEST_SKIP() << reader->why();
    const ProcessRun run =
        run_command(*reader, {"restore-save", mednafen.save_path(rom), "--backup-to", "before.ngf"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(cartridge_in(*reader, clean.size()) == with_records(clean, written));
}

// backup-save --for puts the save where Mednafen looks for it: Mednafen,
// started on the image, finds it (the game does not save again) and keeps it;
// and restore-save --for takes what Mednafen wrote back onto another
// cartridge. Two commands from cartridge to Mednafen to cartridge.
TEST_F(MednafenTest, TheSaveGoesToMednafenAndBackWithFor)
{
    const std::vector<unsigned char> clean = saving_rom(0x80000, kSaveOffset);
    const std::vector<unsigned char> cartridge = played(clean);
    const QString rom = write_image("game.ngc", clean);
    // orvik-cart looks where this Mednafen does.
    struct Home {
        explicit Home(const QString& path) { qputenv("MEDNAFEN_HOME", QFile::encodeName(path)); }
        ~Home() { qunsetenv("MEDNAFEN_HOME"); }
    } home(mednafen.home());
    {
        const auto reader = mounted(cartridge, k4Mbit);
        if (!reader->mounted())
            GTEST_SKIP() << reader->why();
        const ProcessRun run = run_command(*reader, {"backup-save", "--for", "game.ngc", "--clean", "game.ngc"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("File: " + mednafen.save_path(rom) + "\n")) << run.out.toStdString();
    }
    const std::vector<SaveRecord> ours = records_in(mednafen.save_path(rom));
    const std::vector<SaveRecord> back = written_back(rom);
    ASSERT_FALSE(back.empty()) << "Mednafen kept no save";
    EXPECT_TRUE(with_records(clean, back) == with_records(clean, ours));
    EXPECT_TRUE(with_records(clean, back) == cartridge) << "the game found its save and left it alone";

    const auto other = mounted(clean, k4Mbit);
    const ProcessRun run = run_command(*other, {"restore-save", "--for", "game.ngc"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Save file: " + mednafen.save_path(rom) + ", Mednafen's layout"))
        << run.out.toStdString();
    EXPECT_TRUE(cartridge_in(*other, clean.size()) == cartridge);
    EXPECT_FALSE(records_in(file("game-before-restore.ngf")).empty()) << "the blocks as they were, beside the image";
}

// Cartridge, file, Mednafen, file, cartridge: the same bytes at the end.
TEST_F(MednafenTest, ASaveGoesFromACartridgeThroughMednafenToAnother)
{
    const std::vector<unsigned char> clean = saving_rom(0x80000, kSaveOffset);
    const std::vector<unsigned char> cartridge = played(clean);
    const QString rom = write_image("game.ngc", clean);
    {
        const auto reader = mounted(cartridge, k4Mbit);
        if (!reader->mounted())
            GTEST_SKIP() << reader->why();
        const ProcessRun run = this->run(*reader, {"save.ngf", "--clean", rom});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }
    ASSERT_FALSE(loaded_and_written_back(rom, file("save.ngf")).empty());
    const auto other = mounted(clean, k4Mbit);
    const ProcessRun run =
        run_command(*other, {"restore-save", mednafen.save_path(rom), "--backup-to", "before.ngf"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(cartridge_in(*other, clean.size()) == cartridge);
}

}  // namespace
}  // namespace orvik::test
