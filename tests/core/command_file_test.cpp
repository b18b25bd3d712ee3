// Command sectors as the reader receives them, byte for byte.
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "device/command_file.h"
#include "device/commands.h"
#include "sim/command_decoder.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::crc16_sector;

// Sends commands through the device code to a simulated reader or a plain drive and checks what
// arrives in CMD.CMD. A command is a 512-byte sector: the mark 0x5A, a code with its low byte
// first, its arguments, zeros, and a CRC in the last two bytes with its high byte first. The tests
// compare whole sectors with known bytes, then check the framing done in the caller's buffer, the
// path for each drive side, the order of file calls, and how short writes and failures are
// reported.
struct SectorCase {
    const char* name;
    std::function<void()> send;
    std::vector<unsigned char> head;  // first bytes; the rest up to 510 are zero
    unsigned char crc_high;
    unsigned char crc_low;
};

class CommandFileTest : public SimFixture {};

TEST_F(CommandFileTest, KnownCommandsAreSentExactly)
{
    const std::int32_t address[] = {0x5555};
    const unsigned char value[] = {0xAA};
    // Addresses go low byte first: 0x8000400 is sent as 00 04 00 08 in four bytes, while the
    // cartridge write has three address bytes, 55 55 00, and then the value AA.
    const SectorCase cases[] = {
        {"bare 0x0108", [] { device::send_bare_command(); }, {0x5A, 0x08, 0x01}, 0xAD, 0x92},
        {"serial 0x04F0", [] { unsigned char b[10]; device::read_serial_number(b, 10); }, {0x5A, 0xF0, 0x04}, 0x54,
         0x36},
        {"board word 0x8000000", [] { device::read_board_word(0x8000000); },
         {0x5A, 0xF0, 0xE2, 0x00, 0x00, 0x00, 0x08}, 0x53, 0xC7},
        {"board word 0x8000400", [] { device::read_board_word(0x8000400); },
         {0x5A, 0xF0, 0xE2, 0x00, 0x04, 0x00, 0x08}, 0x9A, 0x09},
        {"write AA to 5555", [&] { device::write_cartridge_bytes(address, value, 1); },
         {0x5A, 0x08, 0x02, 0x55, 0x55, 0x00, 0xAA}, 0xC3, 0xA9},
    };
    for (const SectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case, so the one file expected below is the one this case sent.
        auto reader = attach_reader('E');
        select_drive('E');
        c.send();

        const auto files = reader->command_files();
        ASSERT_EQ(files.size(), 1u);
        ASSERT_EQ(files[0].length, 512u);
        ASSERT_EQ(files[0].sectors.size(), 1u);
        const sim::DecodedSector& sector = files[0].sectors[0];
        EXPECT_EQ(sector.status, sim::SectorStatus::Valid);
        // Starts from all zeros, so a stray byte left anywhere between the arguments and the CRC
        // fails the comparison.
        std::vector<unsigned char> expected(512, 0);
        std::copy(c.head.begin(), c.head.end(), expected.begin());
        expected[510] = c.crc_high;
        expected[511] = c.crc_low;
        EXPECT_EQ(std::vector<unsigned char>(sector.bytes.begin(), sector.bytes.end()), expected);
    }
}

TEST(Crc16Sector, CoversAllButTheLastTwoBytes)
{
    // The two 0xEE bytes stand where a sector keeps its CRC. The sum over all 11 bytes must match
    // that of the nine digits alone, which shows that they are left out.
    const unsigned char check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 0xEE, 0xEE};
    EXPECT_EQ(crc16_sector(check, sizeof check), 0x31C3);  // the CRC-16/XMODEM check value
    // Lengths of 2 and 0 leave nothing to sum, so the result is the starting value 0. Length 0
    // matters most, as taking two bytes off it must not wrap round to a huge count.
    EXPECT_EQ(crc16_sector(check, 2), 0);
    EXPECT_EQ(crc16_sector(check, 0), 0);
    EXPECT_EQ(crc16_sector(check, 3), sim::reader_crc16(check, 1));
}

TEST_F(CommandFileTest, FramingOverwritesMarkAndCrcInTheCallersBuffer)
{
    auto reader = attach_reader('E');
    select_drive('E');
    std::vector<unsigned char> sectors(1024, 0);
    // A wrong mark here and a wrong CRC at 510 and 511 must both be replaced. The second sector
    // has neither, and must be framed by itself, with its CRC at 512 + 510 = 1022.
    sectors[0] = 0x11;
    sectors[1] = 0x08;
    sectors[2] = 0x01;
    sectors[510] = 0x77;
    sectors[511] = 0x77;
    sectors[512 + 1] = 0xF0;
    sectors[512 + 2] = 0x04;
    EXPECT_EQ(device::send_commands(device::DriveSide::Letter, sectors.data(), 1024), 1024u);
    EXPECT_EQ(sectors[0], 0x5A);
    // The same CRC as the bare command in the table above: the old mark and the 0x77 bytes had no
    // part in the sum.
    EXPECT_EQ(sectors[510], 0xAD);
    EXPECT_EQ(sectors[511], 0x92);
    EXPECT_EQ(sectors[512], 0x5A);
    EXPECT_EQ(sectors[1022], 0x54);
    EXPECT_EQ(sectors[1023], 0x36);
    const auto files = reader->command_files();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(files[0].sectors.size(), 2u);
    EXPECT_EQ(files[0].sectors[0].code, 0x0108);
    EXPECT_EQ(files[0].sectors[1].code, 0x04F0);
    EXPECT_TRUE(reader->rejected_sectors().empty());
}

TEST_F(CommandFileTest, EachSideWritesThroughItsOwnPath)
{
    attach_reader('E');
    attach_reader('F');
    device::DeviceContext& context = device::device_context();
    // The two sides are pointed at different drives, so a send that took the wrong field would
    // show in its path. Three bytes copy the terminating zero as well.
    std::memcpy(context.device_root, "E:", 3);
    context.device_letter = 'F';
    unsigned char sector[512] = {};
    device::send_commands(device::DriveSide::Label, sector, 512);
    device::send_commands(device::DriveSide::Letter, sector, 512);
    const auto creates = calls_of(sim::Operation::Create);
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[0].path, "E:/CMD.CMD");
    EXPECT_EQ(creates[1].path, "F:\\CMD.CMD");
}

TEST_F(CommandFileTest, ANewFileReplacesTheOldOneWhole)
{
    // A plain drive keeps the file as written, so its size can be checked. If the second send did
    // not cut the file to 512 bytes, two sectors of the first would remain behind the new one.
    attach_plain('E', platform::DriveType::Removable);
    select_drive('E');
    std::vector<unsigned char> three(1536, 0);
    ASSERT_EQ(device::send_commands(device::DriveSide::Letter, three.data(), 1536), 1536u);
    EXPECT_EQ(sim.file('E', "CMD.CMD").size(), 1536u);
    unsigned char one[512] = {};
    ASSERT_EQ(device::send_commands(device::DriveSide::Letter, one, 512), 512u);
    EXPECT_EQ(sim.file('E', "CMD.CMD").size(), 512u);
}

TEST_F(CommandFileTest, FailuresReportZero)
{
    struct Case {
        sim::Fault::Kind fault;
        std::size_t writes;  // attempted
        std::size_t closes;
    };
    // A failed flush counts as a failed send even though the write before it went through, because
    // the sectors may not have reached the device.
    const Case cases[] = {
        {sim::Fault::Kind::OpenFails, 0, 0}, {sim::Fault::Kind::WriteFails, 1, 1}, {sim::Fault::Kind::FlushFails, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        sim::SimulatedPlatform fresh;
        // Declared after the platform it points the device code at, so it is destroyed first and
        // the backend is never left on a platform that is gone.
        const platform::ScopedBackend use_fresh(fresh);
        sim::SimDrive drive;
        drive.reader = std::make_shared<sim::ReaderModel>();
        fresh.attach('E', drive);
        select_drive('E');
        fresh.inject({c.fault, 'E', "CMD.CMD"});
        unsigned char sector[512] = {};
        EXPECT_EQ(device::send_commands(device::DriveSide::Letter, sector, 512), 0u);
        std::size_t writes = 0, closes = 0;
        for (const sim::Call& call : fresh.calls()) {
            writes += call.op == sim::Operation::Write;
            closes += call.op == sim::Operation::Close;
        }
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(closes, c.closes) << "a file that was opened is closed again";
    }
}

// The kept command file takes whole sectors only: part of one is a caller's
// mistake, and none of it is sent.
TEST_F(CommandFileTest, AKeptFileTakesWholeSectorsOnly)
{
    // 700 is one whole sector and 188 bytes more: the whole sector must not be sent either, so the
    // length has to be checked before anything is written.
    const struct {
        std::uint32_t length;
        bool sent;
    } cases[] = {{0, false}, {100, false}, {700, false}, {1024 + 1, false}, {512, true}, {1536, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto reader = attach_reader('E');
        select_drive('E');
        // Bare commands, 0x0108.
        std::vector<unsigned char> sectors(2048, 0);
        for (std::uint32_t at = 0; at < sectors.size(); at += 512) {
            sectors[at + 1] = 0x08;
            sectors[at + 2] = 0x01;
        }
        device::KeptCommandFile commands;
        EXPECT_EQ(commands.send(sectors.data(), c.length), c.sent);
        EXPECT_EQ(reader->command_files().size(), c.sent ? 1u : 0u);
        sim.detach('E');
    }
}

// A write that takes part of the file is followed by one for the rest; one
// that takes nothing fails the command, since the reader has not all of it.
TEST_F(CommandFileTest, EverySectorReachesTheReaderOrTheSendFails)
{
    auto reader = attach_reader('E');
    select_drive('E');
    // Eleven writes take at most 100 bytes each: ten make 1000 and the last takes the remaining 24
    // of 1024. The fault is then used up and does not reach the second send.
    sim.inject({sim::Fault::Kind::ShortWrite, 'E', "CMD.CMD", 100, 0, 11});
    unsigned char sectors[1024] = {};
    platform::Error error;
    ASSERT_EQ(device::send_commands(device::DriveSide::Letter, sectors, sizeof sectors, &error), 1024u);
    EXPECT_FALSE(error.is_set()) << error.text();
    ASSERT_EQ(reader->command_files().size(), 1u);
    EXPECT_EQ(reader->command_files()[0].length, 1024u);
    EXPECT_EQ(reader->command_files()[0].sectors.size(), 2u) << "both sectors carried out";
    EXPECT_EQ(calls_of(sim::Operation::Write).size(), 11u) << "100 bytes a write";

    sim.inject({sim::Fault::Kind::ShortWrite, 'E', "CMD.CMD", 0, 0, 0});
    // Zero means failure here, and the text tells how far the write came. The error object can be
    // used again because the first send left it unset.
    EXPECT_EQ(device::send_commands(device::DriveSide::Letter, sectors, sizeof sectors, &error), 0u);
    EXPECT_EQ(error.text(), "CMD.CMD: only 0 of 1024 bytes could be written");
}

// The reply is read as soon as send_commands returns, so the sectors must have
// reached the device by then: written, flushed, and only then closed.
TEST_F(CommandFileTest, CommandFileIsFlushedBeforeItIsClosed)
{
    attach_reader('E');
    select_drive('E');
    // Only the calls of the send itself may remain, since the whole list is compared: an extra
    // call, a second write or a close before the flush would fail the test.
    sim.clear_calls();
    unsigned char sectors[1024] = {};
    ASSERT_EQ(device::send_commands(device::DriveSide::Letter, sectors, sizeof sectors), 1024u);
    std::vector<sim::Operation> operations;
    for (const sim::Call& call : sim.calls())
        operations.push_back(call.op);
    const std::vector<sim::Operation> expected = {sim::Operation::Create, sim::Operation::Write,
                                                  sim::Operation::Flush, sim::Operation::Close};
    EXPECT_EQ(operations, expected);
}

}  // namespace
}  // namespace orvik::test
