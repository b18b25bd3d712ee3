// What the simulated reader does with what is written to it.
#include <array>
#include <cstring>
#include <vector>

#include "device/command_file.h"
#include "device/commands.h"
#include "device/reply_files.h"
#include "sim/command_decoder.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

// Feeds command sectors to the simulated reader and checks which are carried out, which are
// recorded as rejected, and how long the records are kept. Fixture tests go through the installed
// platform: bytes written to the command file change the reader's state, and a later read of a
// reply file or of the cartridge window shows the result. The record test drives a bare
// ReaderModel instead, where begin_command_file must come before the writes that belong to a file.
// The flash test sends byte cycles through the device code and compares the first four window
// bytes.
class ReaderModelTest : public SimFixture {
protected:
    // Writes the bytes through the platform layer rather than the device's command functions, so a
    // test can deliver broken or incomplete sectors. It returns void because the ASSERT macros
    // need that.
    void write_raw(const std::vector<unsigned char>& bytes)
    {
        platform::Platform& os = platform::current();
        const platform::FileHandle file = os.create_for_replace("E:\\CMD.CMD");
        ASSERT_NE(file, platform::kInvalidFile);
        std::uint32_t done = 0;
        ASSERT_TRUE(os.write(file, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &done));
        os.close(file);
    }

    // Reads a whole 1024-byte window and hands back its first four bytes, enough to tell cartridge
    // data from a flash identifier. EXPECT is used since ASSERT cannot return from a function with
    // a value.
    std::array<unsigned char, 4> window()
    {
        std::array<unsigned char, 1024> block{};
        EXPECT_EQ(device::read_cartridge_window(block.data(), 1024, 0), 1024u);
        return {block[0], block[1], block[2], block[3]};
    }

};

// A framed 0x04F0 sector, with its CRC.
std::vector<unsigned char> serial_sector()
{
    std::vector<unsigned char> sector(512, 0);
    sector[0] = 0x5A;
    // The code is stored low byte first, so 0xF0 then 0x04 makes 0x04F0.
    sector[1] = 0xF0;
    sector[2] = 0x04;
    // The CRC covers bytes 0 to 509 and is stored high byte first in the last two. Changing a byte
    // after this point makes the sector invalid unless the CRC is computed again.
    const std::uint16_t crc = sim::reader_crc16(sector.data(), 510);
    sector[510] = static_cast<unsigned char>(crc >> 8);
    sector[511] = static_cast<unsigned char>(crc & 0xFF);
    return sector;
}

TEST_F(ReaderModelTest, SectorsFailingMarkOrCrcAreIgnoredAndRecorded)
{
    sim::ReaderConfig config;
    config.serial = {0x42, 0x42};
    auto reader = attach_reader('E', config);
    select_drive('E');

    std::vector<unsigned char> bad_mark = serial_sector();
    // The CRC is not recomputed, so this sector is wrong in both ways; the BadMark expected below
    // shows that the mark decides the status.
    bad_mark[0] = 'Y';
    std::vector<unsigned char> bad_crc = serial_sector();
    // Flips one bit of the stored CRC and leaves the mark right, so that the CRC alone is at
    // fault.
    bad_crc[511] ^= 1;
    std::vector<unsigned char> file = bad_mark;
    file.insert(file.end(), bad_crc.begin(), bad_crc.end());
    file.insert(file.end(), 100, 0x5A);  // an incomplete sector
    write_raw(file);

    const auto rejected = reader->rejected_sectors();
    // Two entries, not three: the 100 trailing bytes begin with a valid mark but do not fill a
    // sector, so they are not recorded as rejected.
    ASSERT_EQ(rejected.size(), 2u);
    EXPECT_EQ(rejected[0].status, sim::SectorStatus::BadMark);
    EXPECT_EQ(rejected[1].status, sim::SectorStatus::BadCrc);
    unsigned char reply[2] = {};
    EXPECT_EQ(device::read_identity_file("E:\\O-DRIVER.DMP", reply, 2, 0), 2u);
    EXPECT_EQ(reply[0], 0) << "no rejected sector was carried out";

    // The same reader is still attached, so this also shows that the rejected file did not stop it
    // from taking a good one.
    write_raw(serial_sector());
    EXPECT_EQ(device::read_identity_file("E:\\O-DRIVER.DMP", reply, 2, 0), 2u);
    EXPECT_EQ(reply[0], 0x42) << "the reply is in place as soon as the write returns";
}

TEST(ReaderModelRecord, AWholeCartridgesWorthOfCommandsKeepsOnlyTheLatestFiles)
{
    // Full command files of 0x04F0, five times the sectors the record keeps,
    // then sectors that are not commands.
    sim::ReaderModel reader;
    const std::vector<unsigned char> sector = serial_sector();
    std::vector<unsigned char> file;
    for (std::uint64_t i = 0; i < sim::ReaderModel::kMaxCommandFile / 512; ++i)
        file.insert(file.end(), sector.begin(), sector.end());
    // Turns a number of sectors into a number of files by dividing by the sectors in one full
    // file.
    const std::size_t files = 5 * sim::ReaderModel::kKeptSectors / (file.size() / 512);
    for (std::size_t i = 0; i < files; ++i) {
        reader.begin_command_file();
        ASSERT_EQ(reader.write_command_file(0, file.data(), file.size()), sim::ReaderModel::Written::Taken);
    }
    // Zeros lack the 0x5A mark, so these sectors are rejected. The buffer holds 1.5 MiB, sent as
    // one file of 1 MiB (2048 sectors) and one of 512 KiB (1024 sectors).
    const std::vector<unsigned char> zeros(3 * 512 * 1024, 0);
    reader.begin_command_file();
    ASSERT_EQ(reader.write_command_file(0, zeros.data(), 1 << 20), sim::ReaderModel::Written::Taken);
    reader.begin_command_file();
    ASSERT_EQ(reader.write_command_file(0, zeros.data() + (1 << 20), 1 << 19), sim::ReaderModel::Written::Taken);

    // The counts cover files and sectors that the record no longer holds: 2048 + 1024 gives the 3
    // * 1024 rejected, while the list of them stops at kKeptRejected.
    EXPECT_EQ(reader.command_files_begun(), files + 2);
    EXPECT_EQ(reader.rejected_count(), 3u * 1024);
    EXPECT_EQ(reader.rejected_sectors().size(), sim::ReaderModel::kKeptRejected) << "the first ones";
    const auto kept = reader.command_files();
    ASSERT_FALSE(kept.empty());
    std::size_t sectors = 0;
    for (const auto& record : kept)
        sectors += record.sectors.size();
    // The newest file is left out of the bound, because it is kept whole whatever the earlier ones
    // hold.
    EXPECT_LE(sectors - kept.back().sectors.size(), sim::ReaderModel::kKeptSectors);
    EXPECT_GE(sectors, sim::ReaderModel::kKeptSectors - 2048) << "no fewer than the bound allows";
    EXPECT_EQ(kept.back().sectors.size(), 1024u) << "the last file whole";
    EXPECT_EQ(kept.back().length, std::size_t{1} << 19);
    // The two files of zeros are the last records, so the third from the end is the last file of
    // valid commands.
    EXPECT_EQ(kept[kept.size() - 3].sectors.back().code, 0x04F0);

    // One command file written over in place, as the tool keeps it open for a whole run.
    reader.begin_command_file();
    // No begin_command_file between the writes, so all of them land in one record although each
    // starts at offset 0. Dropping whole old files cannot bound this case; the record has to shed
    // its own sectors.
    for (std::size_t i = 0; i < files; ++i)
        ASSERT_EQ(reader.write_command_file(0, file.data(), file.size()), sim::ReaderModel::Written::Taken);
    const sim::ReaderModel::CommandFileRecord last = reader.command_files().back();
    // Dropped and kept sectors must add up to all that were written. The kept part may grow past
    // kKeptSectors but stays below twice that.
    EXPECT_EQ(last.sectors_dropped + last.sectors.size(), files * file.size() / 512);
    EXPECT_GE(last.sectors.size(), sim::ReaderModel::kKeptSectors);
    EXPECT_LT(last.sectors.size(), 2 * sim::ReaderModel::kKeptSectors);
}

TEST(CommandDecoder, SplitsFilesIntoSectors)
{
    std::vector<unsigned char> file = serial_sector();
    // One sector plus 511 bytes is 1023 in all, one byte short of a second sector, so the rest is
    // reported as trailing.
    file.insert(file.end(), 511, 0);
    const sim::DecodedFile decoded = sim::decode_command_file(file.data(), file.size());
    ASSERT_EQ(decoded.sectors.size(), 1u);
    EXPECT_EQ(decoded.sectors[0].status, sim::SectorStatus::Valid);
    EXPECT_EQ(decoded.sectors[0].code, 0x04F0);
    EXPECT_EQ(decoded.trailing_bytes, 511u);
    EXPECT_TRUE(sim::decode_command_file(file.data(), 0).sectors.empty());
}

struct FlashCase {
    const char* name;
    sim::CartridgeModel cartridge;
    // Each inner vector is sent as one command file of (address, value) cycles; window holds the
    // four bytes expected after the last file.
    std::vector<std::vector<std::pair<std::int32_t, unsigned char>>> files;  // command files, in order
    std::array<unsigned char, 4> window;
};

TEST_F(ReaderModelTest, FlashChipAnswersTheJedecSequences)
{
    const std::vector<unsigned char> image = sim::ReaderConfig::demo_cartridge_image();
    const std::array<unsigned char, 4> header = {image[0], image[1], image[2], image[3]};
    const sim::FlashIdentifier brisek{0x98, 0x2F, 0x44, 0x85};
    // The JEDEC unlock pair, 0xAA at 0x5555 and 0x55 at 0x2AAA, followed by command 0x90, which
    // puts the chip in identifier mode. Command 0xF0 after the same pair brings the array back.
    const std::vector<std::pair<std::int32_t, unsigned char>> id_read = {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}};
    // The split sequences show that the chip remembers its place from one command file to the
    // next. In the out-of-order case 0x90 comes right after 0xAA, where 0x55 was due, so the array
    // stays visible.
    FlashCase cases[] = {
        {"identifier read in one file", sim::CartridgeModel::flash(image, brisek), {id_read}, {0x98, 0x2F, 0x44, 0x85}},
        {"identifier read then reset in three files", sim::CartridgeModel::flash(image, brisek),
         {id_read, {{0x5555, 0xAA}}, {{0x2AAA, 0x55}}, {{0x5555, 0xF0}}},
         header},
        {"identifier read over three files", sim::CartridgeModel::flash(image, brisek),
         {{{0x5555, 0xAA}}, {{0x2AAA, 0x55}}, {{0x5555, 0x90}}},
         {0x98, 0x2F, 0x44, 0x85}},
        {"cycles out of order", sim::CartridgeModel::flash(image, brisek),
         {{{0x2AAA, 0x55}, {0x5555, 0xAA}, {0x5555, 0x90}}},
         header},
        {"mask ROM ignores the sequence", sim::CartridgeModel::mask_rom(image), {id_read}, header},
        {"empty slot", sim::CartridgeModel::empty_slot(), {id_read}, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (FlashCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::ReaderConfig config;
        config.cartridge = c.cartridge;
        // A newly configured reader for each case, so identifier mode left by one cannot show in
        // the next.
        attach_reader('E', config);
        select_drive('E');
        for (const auto& cycles : c.files) {
            std::vector<std::int32_t> addresses;
            std::vector<unsigned char> values;
            for (const auto& [address, value] : cycles) {
                addresses.push_back(address);
                values.push_back(value);
            }
            device::write_cartridge_bytes(addresses.data(), values.data(), static_cast<int>(addresses.size()));
        }
        EXPECT_EQ(window(), c.window);
    }
}

}  // namespace
}  // namespace orvik::test
