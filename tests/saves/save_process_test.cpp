// The real orvik-cart backup-save and restore-save, run as processes against
// orvik-reader-sim mounted with FUSE and against the reader as a real disk
// under a kernel file system, and their save files in Debian's Mednafen.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

}  // namespace
}  // namespace orvik::test
