// The reader's commands against the simulated reader, and their faults.
#include <array>
#include <cstdint>
#include <cstring>

#include "device/commands.h"
#include "sim/command_decoder.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::read_board_word;
using device::read_serial_number;
using device::write_cartridge_bytes;

// Sends device commands to a simulated reader and checks both ends of the exchange. Each test
// attaches a reader, points the device selection at it and calls a command, which goes out as
// sectors in CMD.CMD and is answered through O-DRIVER.DMP. Results are checked in the caller's
// buffer or return value, and what was sent is checked in the reader's command files or the
// platform's call log. The selection and the backend are shared state, so a drive must be attached
// and selected before a command runs.
class CommandsTest : public SimFixture {
protected:
    std::shared_ptr<sim::ReaderModel> reader_on_e(sim::ReaderConfig config = {})
    {
        auto reader = attach_reader('E', std::move(config));
        select_drive('E');
        return reader;
    }
};

TEST_F(CommandsTest, SerialNumberReadsTheReplyAtOffsetZero)
{
    sim::ReaderConfig config;
    // Eleven bytes are configured and ten asked for: 0x97 must not be copied, and the last two
    // places of the buffer must keep 0xEE, which shows that nothing is written past the requested
    // size.
    config.serial = {1, 2, 0x0A, 0x0B, 0, 0xFF, 0x10, 0x20, 0x99, 0x98, 0x97};
    reader_on_e(config);
    std::array<unsigned char, 12> buffer;
    buffer.fill(0xEE);
    // The result is a success flag, 1 here although ten bytes were copied.
    EXPECT_EQ(read_serial_number(buffer.data(), 10), 1);
    const std::array<unsigned char, 12> expected = {1, 2, 0x0A, 0x0B, 0, 0xFF, 0x10, 0x20, 0x99, 0x98, 0xEE, 0xEE};
    EXPECT_EQ(buffer, expected);
    const auto reads = calls_of(sim::Operation::Read);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].path, "E:\\O-DRIVER.DMP");
    EXPECT_EQ(reads[0].offset, 0u);
    EXPECT_EQ(reads[0].size, 2048u);
}

TEST_F(CommandsTest, BoardWordsAreTheReplysFirstWordLowByteFirst)
{
    sim::ReaderConfig config;
    config.board_memory = {{0x8000000, 0x1234}, {0x8000C00, 0xBEEF}};
    reader_on_e(config);
    EXPECT_EQ(read_board_word(0x8000000), 0x1234);
    EXPECT_EQ(read_board_word(0x8000C00), 0xBEEF);
    // This address has no entry in board_memory, so the 0 also shows that 0xBEEF from the previous
    // reply is not left over.
    EXPECT_EQ(read_board_word(0x8000400), 0);
}

TEST_F(CommandsTest, ThreeCartridgeWritesShareOneFileInOrder)
{
    auto reader = reader_on_e();
    const std::int32_t addresses[] = {0x5555, 0x2AAA, 0x5555};
    const unsigned char values[] = {0xAA, 0x55, 0x90};
    write_cartridge_bytes(addresses, values, 3);

    const auto files = reader->command_files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].length, 1536u);
    ASSERT_EQ(files[0].sectors.size(), 3u);
    // Bytes 3 to 5 carry the address, low byte first, and byte 6 the value: 0x2AAA goes out as AA
    // 2A 00, followed by 0x55.
    const std::array<std::array<unsigned char, 7>, 3> heads = {{{0x5A, 0x08, 0x02, 0x55, 0x55, 0x00, 0xAA},
                                                                {0x5A, 0x08, 0x02, 0xAA, 0x2A, 0x00, 0x55},
                                                                {0x5A, 0x08, 0x02, 0x55, 0x55, 0x00, 0x90}}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(files[0].sectors[i].status, sim::SectorStatus::Valid);
        EXPECT_TRUE(std::equal(heads[i].begin(), heads[i].end(), files[0].sectors[i].bytes.begin())) << i;
    }
    EXPECT_TRUE(reader->cartridge_in_identifier_mode());
}

TEST_F(CommandsTest, AddressBitsAbove23AreNotSent)
{
    auto reader = reader_on_e();
    // Sets bits 24 to 31 on top of 0x5555. The sector must still carry 55 55 00, and byte 7, right
    // after the value, must stay 0.
    const std::int32_t addresses[] = {0x5555 | (1 << 24) | (0x7F << 25)};
    const unsigned char values[] = {0xAA};
    write_cartridge_bytes(addresses, values, 1);
    const auto sector = reader->command_files().at(0).sectors.at(0);
    EXPECT_EQ(sector.address24(), 0x5555u);
    EXPECT_EQ(sector.bytes[6], 0xAA);
    EXPECT_EQ(sector.bytes[7], 0x00);
}

TEST_F(CommandsTest, CountsOutsideOneToTenSendNothing)
{
    auto reader = reader_on_e();
    std::int32_t addresses[11] = {};
    unsigned char values[11] = {};
    // The arrays hold eleven entries, so 1000 must be refused before the entries are read.
    for (int count : {0, -1, 11, 1000})
        write_cartridge_bytes(addresses, values, count);
    EXPECT_TRUE(reader->command_files().empty());
    // Ten is the largest count accepted: 10 sectors of 512 bytes make 5120.
    write_cartridge_bytes(addresses, values, 10);
    ASSERT_EQ(reader->command_files().size(), 1u);
    EXPECT_EQ(reader->command_files()[0].length, 5120u);
}

TEST_F(CommandsTest, CommandFileThatCannotBeCreated)
{
    sim::ReaderConfig config;
    config.board_memory = {{0x8000000, 0x4321}};
    auto reader = reader_on_e(config);
    // Leave a word in the reply area, then make "CMD.CMD" impossible to create.
    ASSERT_EQ(read_board_word(0x8000000), 0x4321);
    sim.inject({sim::Fault::Kind::OpenFails, 'E', "CMD.CMD"});

    std::array<unsigned char, 10> buffer;
    buffer.fill(0xEE);
    // The board word above opened the reply file, so that call must be cleared for the OpenRead
    // check to speak for the serial number alone.
    sim.clear_calls();
    EXPECT_EQ(read_serial_number(buffer.data(), 10), 0);
    for (unsigned char b : buffer)
        EXPECT_EQ(b, 0xEE);
    EXPECT_TRUE(calls_of(sim::Operation::OpenRead).empty()) << "no reply read after a failed command";

    // Nothing is configured at 0x8000400, so a command that got through would give 0. 0x4321 is
    // the word from the earlier reply, and the value alone does not tell a caller that it is old.
    EXPECT_EQ(read_board_word(0x8000400), 0x4321) << "the reply file is read in any case";
}

TEST_F(CommandsTest, RepliesThatCannotBeRead)
{
    struct Case {
        const char* name;
        sim::Fault fault;
        int serial_result;
        std::uint16_t word;
    };
    const Case cases[] = {
        {"reply file missing", {sim::Fault::Kind::OpenFails, 'E', "O-DRIVER.DMP"}, 0, 0},
        {"reply read fails", {sim::Fault::Kind::ReadFails, 'E', "O-DRIVER.DMP"}, 0, 0},
        // A short read still succeeds; what did not arrive reads as 0.
        {"short reply", {sim::Fault::Kind::ShortRead, 'E', "O-DRIVER.DMP", 1}, 1, 0x0034},
        {"drive removed after the command", {sim::Fault::Kind::RemoveDrive, 'E', "CMD.CMD"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A platform for each case keeps one case's fault or removed drive out of the next.
        sim::SimulatedPlatform fresh;
        const platform::ScopedBackend use_fresh(fresh);
        sim::ReaderConfig config;
        config.serial = std::vector<unsigned char>(10, 0x77);
        config.board_memory = {{0x8000000, 0x1234}};
        auto reader = std::make_shared<sim::ReaderModel>(config);
        sim::SimDrive drive;
        drive.label = "NGP";
        drive.reader = reader;
        fresh.attach('E', drive);
        select_drive('E');
        fresh.inject(c.fault);
        // In the short case one byte arrives: 0x1234 is stored as 34 12, so the word becomes
        // 0x0034.
        EXPECT_EQ(read_board_word(0x8000000), c.word);
        // Puts the drive back for the case that removed it; the serial number then needs a command
        // of its own.
        fresh.attach('E', drive);
        std::array<unsigned char, 10> buffer{};
        EXPECT_EQ(read_serial_number(buffer.data(), 10), c.serial_result);
    }
}

TEST_F(CommandsTest, BareCommandIsOneSectorOnTheLabelSide)
{
    auto reader = attach_reader('E');
    attach_reader('F');
    // Splits the two selections, the label side on E and the letter side on F. The three bytes
    // include the terminator.
    std::memcpy(device::device_context().device_root, "E:", 3);
    device::device_context().device_letter = 'F';
    device::send_bare_command();
    ASSERT_EQ(reader->command_files().size(), 1u);
    EXPECT_EQ(reader->command_files()[0].sectors[0].code, 0x0108);
}

}  // namespace
}  // namespace orvik::test
