// The reader as a disk: what it makes of sectors, and where it finds its files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "sim/command_decoder.h"
#include "sim/disk/block_reader.h"

namespace orvik::test {
namespace {

using sim::BlockReader;
using sim::DiskLayout;

constexpr std::size_t kSector = 512;

// A command sector as the tool frames it: mark, code, parameters, CRC-16.
std::vector<char> command_sector(std::uint16_t code, std::uint32_t address = 0, unsigned char value = 0)
{
    // The code and the 24-bit address go in low byte first, the CRC high byte first. Code 0x04F0
    // is stored as F0 04, and an address of 0x123456 would be stored as 56 34 12. The CRC covers
    // the bytes before its own place, so it has to be computed after all the other fields are set.
    std::vector<unsigned char> sector(kSector, 0);
    sector[0] = device::kSectorMark;
    sector[1] = static_cast<unsigned char>(code & 0xFF);
    sector[2] = static_cast<unsigned char>(code >> 8);
    for (int i = 0; i < 3; ++i)
        sector[3 + i] = static_cast<unsigned char>(address >> (8 * i));
    sector[6] = value;
    const std::uint16_t crc = sim::reader_crc16(sector.data(), device::kCrcOffset);
    sector[device::kCrcOffset] = static_cast<unsigned char>(crc >> 8);
    sector[device::kCrcOffset + 1] = static_cast<unsigned char>(crc & 0xFF);
    return {sector.begin(), sector.end()};
}

class DiskModelTest : public ::testing::Test {
protected:
    // Each layout line gives a name, the first sector within the file, the sector on the disk and
    // a count. "DUMP.ROM 2048 2000 2048" therefore puts the file's second mebibyte at disk sector
    // 2000, ahead of its first at 6000, and a reader that ignored the file offset would return the
    // halves swapped.
    void SetUp() override
    {
        // O-DRIVER.DMP at sector 100; DUMP.ROM in two pieces, its second half first.
        auto layout = DiskLayout::parse("O-DRIVER.DMP 0 100 68\n"
                                        "DUMP.ROM 2048 2000 2048\n"
                                        "DUMP.ROM 0 6000 2048\n",
                                        disk.size() / kSector);
        // A fatal failure here keeps the test body from running on a disk without a layout.
        ASSERT_TRUE(layout);
        disk.set_layout(*layout);
    }

    // Takes a sector number but a byte count. The check is not a fatal one because ASSERT macros
    // need a function that returns void.
    std::vector<char> read(std::uint64_t sector, std::size_t count)
    {
        std::vector<char> bytes(count);
        EXPECT_EQ(disk.read(sector * kSector, bytes.data(), count), count);
        return bytes;
    }

    BlockReader disk{sim::ReaderConfig{}};
};

TEST_F(DiskModelTest, ACommandIsCarriedOutWhereverItLies)
{
    // Default-built like the fixture's own, so its serial number is the one the disk must answer
    // with.
    const sim::ReaderConfig config;
    // A data sector, then a serial number command, in one write far from any file.
    std::vector<char> write(kSector, 'Z');
    const std::vector<char> serial = command_sector(device::kCommandSerialNumber);
    write.insert(write.end(), serial.begin(), serial.end());
    // The write returns the codes it carried out: the sector of Z's yields none, the one after it
    // yields the serial number command.
    EXPECT_EQ(disk.write(9000 * kSector, write.data(), write.size()), std::vector<std::uint16_t>{0x04F0});
    EXPECT_EQ(read(9000, 2 * kSector), write) << "the disk keeps what was written";
    const std::vector<char> reply = read(100, 1024);
    EXPECT_EQ(std::memcmp(reply.data(), config.serial.data(), config.serial.size()), 0);

    std::vector<char> bad_crc = command_sector(device::kCommandBoardWord);
    // A single flipped bit is enough for the sector to be refused as a command.
    bad_crc[511] ^= 1;
    std::vector<char> unaligned = command_sector(device::kCommandBoardWord);
    EXPECT_TRUE(disk.write(9100 * kSector, bad_crc.data(), bad_crc.size()).empty());
    // The bytes are a valid command, but starting one byte late they fill no disk sector from its
    // beginning.
    EXPECT_TRUE(disk.write(9200 * kSector + 1, unaligned.data(), unaligned.size()).empty())
        << "only whole sectors are the reader's sectors";
    // A board word command, had either been accepted, would have put its own answer where the
    // serial number still stands.
    EXPECT_EQ(read(100, 1024), reply) << "neither changed the reply";
}

TEST_F(DiskModelTest, TheFilesAreServedFromTheModelWhereTheLayoutPutsThem)
{
    const sim::ReaderConfig config;
    const std::vector<char> identity = read(100 + device::kIdentityOffset / kSector, 16);
    EXPECT_EQ(std::string(identity.data(), 15), "NGP ORVIK v1.02");

    const std::vector<unsigned char> image = sim::ReaderConfig::demo_cartridge_image();
    // File order is the piece at 6000 and then the one at 2000, each 2048 sectors or 1 MiB.
    std::vector<char> whole = read(6000, 2048 * kSector);
    const std::vector<char> second = read(2000, 2048 * kSector);
    whole.insert(whole.end(), second.begin(), second.end());
    ASSERT_EQ(whole.size(), image.size());
    EXPECT_EQ(std::memcmp(whole.data(), image.data(), image.size()), 0) << "all of DUMP.ROM, in file order";

    // Each bus cycle is a command of its own, sent to a sector outside both files. Once the
    // sequence is complete, the start of DUMP.ROM reads as the chip's identifier and no longer as
    // the image.
    for (const device::BusCycle& cycle : device::kIdentifierRead) {
        const auto sector = command_sector(device::kCommandCartridgeWrite, cycle.address, cycle.value);
        disk.write(3 * kSector, sector.data(), sector.size());
    }
    const std::vector<char> id = read(6000, 4);
    EXPECT_EQ(std::vector<unsigned char>(id.begin(), id.end()), (std::vector<unsigned char>{0x98, 0x2F, 0x00, 0x83}));

    // The range runs from byte 50698 to 52234 and the file starts at byte 51200, so the first 502
    // bytes belong to no file.
    const auto place = disk.first_file_in(99 * kSector + 10, 3 * kSector);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->file, sim::ReaderModel::File::Driver);
    EXPECT_EQ(place->offset, 0u) << "a read that begins before the file is the file's from its start";
    // This range ends exactly where the file begins; the end is exclusive, so it finds nothing.
    EXPECT_FALSE(disk.first_file_in(0, 100 * kSector));
}

TEST(DiskLayout, TakesOnlyWholeLinesOfTheReadersFilesOnTheDisk)
{
    struct Case {
        const char* text;
        bool taken;
    };
    // Blank lines, lower case and a missing last newline are accepted. A line needs exactly four
    // fields, a count above zero and a piece that fits the disk: 1000 plus 25 sectors passes the
    // 1024 given below.
    const Case cases[] = {
        {"O-DRIVER.DMP 0 100 68\n\nDUMP.ROM 0 200 8\n", true},
        {"o-driver.dmp 0 100 68", true},
        {"CMD.CMD 0 100 1", true},
        {"README.TXT 0 100 1", false},
        {"DUMP.ROM 0 200", false},
        {"DUMP.ROM 0 200 8 flags", false},
        {"DUMP.ROM 0 200 0", false},
        {"DUMP.ROM 0 1000 25", false},
        {"DUMP.ROM -1 200 8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto layout = DiskLayout::parse(c.text, 1024);
        EXPECT_EQ(layout.has_value(), c.taken);
        if (layout) {
            // Text written from a parsed layout must parse again to the same text. It is not
            // compared with the input, which may differ in case or blank lines.
            EXPECT_EQ(DiskLayout::parse(layout->text(), 1024)->text(), layout->text());
        }
    }
}

}  // namespace
}  // namespace orvik::test
