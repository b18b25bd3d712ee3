// The read patterns of the reply readers, as the drive sees them.
#include <array>
#include <cstring>

#include "device/reply_files.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::read_cartridge_window;
using device::read_chunked;
using device::read_identity_file;

// Checks how the reply readers turn a request for a count and an offset into reads of the drive.
// Tests attach a plain file with a known pattern, or a reader for the cartridge window, call a
// read function, and then compare the returned length, the bytes and the calls the simulated
// platform logged. The log keeps growing, so tests with several cases clear it before each one.
class ReplyFilesTest : public SimFixture {
protected:
    // A plain file whose byte at offset i is i mod 251, so every window is recognisable.
    void attach_patterned(std::size_t size)
    {
        std::vector<unsigned char> bytes(size);
        // 251 does not divide the power-of-two chunk sizes. A period of 256 would make every chunk
        // start with 0, whereas here offset 1024 holds 20 (1024 - 4 * 251), so data from the wrong
        // chunk shows.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(i % 251);
        attach_plain('E', platform::DriveType::Removable, "DATA", {{"DATA.BIN", bytes}});
    }

    // Gives the offset and size asked of the drive, not what it delivered: a 1024-byte read of a
    // 512-byte file is listed as 1024.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> reads() const
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        for (const sim::Call& call : calls_of(sim::Operation::Read))
            found.emplace_back(call.offset, call.size);
        return found;
    }
};

TEST_F(ReplyFilesTest, ChunkedReadsWholeUnits)
{
    struct Case {
        std::uint32_t file_size, count, offset, expected_total;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> reads;  // (offset, size) asked
    };
    // Counts are rounded up to whole 1024-byte units: 3000 becomes three reads and 3072 bytes, so
    // the caller's buffer must have room for the rounded size. A short read ends the loop, as with
    // 2560 bytes, where the third read delivers 512.
    const Case cases[] = {
        {8192, 1024, 0, 1024, {{0, 1024}}},
        {8192, 1, 0, 1024, {{0, 1024}}},
        {8192, 3000, 2048, 3072, {{2048, 1024}, {3072, 1024}, {4096, 1024}}},
        {512, 1024, 0, 512, {{0, 1024}}},
        {2560, 4096, 0, 2560, {{0, 1024}, {1024, 1024}, {2048, 1024}}},
        {8192, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.file_size << " count " << c.count << " offset " << c.offset);
        sim.clear_calls();
        attach_patterned(c.file_size);
        std::vector<unsigned char> buffer(4096, 0xEE);
        EXPECT_EQ(read_chunked("E:\\DATA.BIN", buffer.data(), c.count, c.offset), c.expected_total);
        EXPECT_EQ(reads(), c.reads);
        for (std::uint32_t i = 0; i < c.expected_total; ++i)
            ASSERT_EQ(buffer[i], (c.offset + i) % 251) << i;
        // Holds for the count of 0 too: the file is opened and closed once, without a read.
        EXPECT_EQ(calls_of(sim::Operation::Close).size(), 1u);
    }
}

TEST_F(ReplyFilesTest, ChunkedStopsAtAFailedRead)
{
    attach_patterned(8192);
    // This fault lets the first read through and fails the second. The total stays at the 1024
    // bytes already read, and two logged reads show that no further one is tried.
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "DATA.BIN", 0, 1});
    std::vector<unsigned char> buffer(4096);
    EXPECT_EQ(read_chunked("E:\\DATA.BIN", buffer.data(), 4096, 0), 1024u);
    EXPECT_EQ(reads().size(), 2u);
}

TEST_F(ReplyFilesTest, MissingFileGivesZero)
{
    attach_patterned(8192);
    unsigned char buffer[2048];
    EXPECT_EQ(read_chunked("E:\\MISSING.BIN", buffer, 1024, 0), 0u);
    EXPECT_EQ(read_identity_file("E:\\MISSING.BIN", buffer, 16, 0), 0u);
    // DATA.BIN exists on E, so here it is the missing drive that gives zero.
    EXPECT_EQ(read_chunked("Q:\\DATA.BIN", buffer, 1024, 0), 0u);
    EXPECT_TRUE(reads().empty());
}

TEST_F(ReplyFilesTest, SmallIdentityReadsServeTheWindowFromOne2048ByteRead)
{
    struct Case {
        std::uint32_t count, offset, read_at;
    };
    // The last case is the tight one: 0x83FF lies 0x3FF bytes into the block at 0x8000, and 1023 +
    // 1023 = 2046 still fits in the 2048 bytes read.
    const Case cases[] = {{16, 0x8000, 0x8000}, {4, 0x8010, 0x8000}, {2, 0, 0}, {10, 0, 0}, {1023, 0x83FF, 0x8000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " offset " << c.offset);
        sim.clear_calls();
        attach_patterned(0x9000);
        // Eight guard bytes follow the requested ones, because the 2048 bytes read are far more
        // than the caller asked for and must not spill over.
        std::vector<unsigned char> buffer(c.count + 8, 0xEE);
        EXPECT_EQ(read_identity_file("E:\\DATA.BIN", buffer.data(), c.count, c.offset), c.count);
        ASSERT_EQ(reads().size(), 1u);
        EXPECT_EQ(reads()[0], std::make_pair(c.read_at, 2048u));
        for (std::uint32_t i = 0; i < c.count; ++i)
            ASSERT_EQ(buffer[i], (c.offset + i) % 251) << i;
        EXPECT_EQ(buffer[c.count], 0xEE) << "nothing written past count";
    }
}

TEST_F(ReplyFilesTest, UnalignedOffsetsAboveSixteenMegabytesKeepTheirHighBits)
{
    attach_patterned(0x8000);
    unsigned char buffer[4];
    // The offset is 16 MiB plus 16, and rounding down must give 0x1000000; keeping just the low 24
    // bits would give 0. The file is much shorter than that, but the small read still reports its
    // full count.
    EXPECT_EQ(read_identity_file("E:\\DATA.BIN", buffer, 4, 0x1000010), 4u);
    ASSERT_EQ(reads().size(), 1u);
    EXPECT_EQ(reads()[0].first, 0x1000000u);
}

TEST_F(ReplyFilesTest, BytesAShortFileDidNotDeliverReadAsZero)
{
    // The file ends 8 bytes into the window.
    attach_patterned(0x8008);
    std::array<unsigned char, 16> buffer;
    // Filled with 0xEE so that zeros written by the call can be told from bytes it never touched.
    buffer.fill(0xEE);
    // The result is the full 16 although the file has 8 bytes left, so a caller cannot notice a
    // short file from the count of a small read.
    EXPECT_EQ(read_identity_file("E:\\DATA.BIN", buffer.data(), 16, 0x8000), 16u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(buffer[i], (0x8000 + i) % 251);
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(buffer[i], 0) << i;
}

TEST_F(ReplyFilesTest, LargeIdentityReadsGoStraightIntoTheBuffer)
{
    attach_patterned(0x8000 + 1536);
    std::vector<unsigned char> buffer(2048, 0xEE);
    // Unlike the small reads, a large one returns what was delivered: 1536 of the 2048 asked.
    EXPECT_EQ(read_identity_file("E:\\DATA.BIN", buffer.data(), 2048, 0x8000), 1536u);
    ASSERT_EQ(reads().size(), 1u);
    EXPECT_EQ(reads()[0], std::make_pair(0x8000u, 2048u));
    EXPECT_EQ(buffer[0], 0x8000 % 251);
}

TEST_F(ReplyFilesTest, NullBufferOpensNothing)
{
    attach_patterned(0x9000);
    EXPECT_EQ(read_identity_file("E:\\DATA.BIN", nullptr, 16, 0x8000), 0u);
    // An empty log means the null check comes before the file is opened.
    EXPECT_TRUE(sim.calls().empty());
}

TEST_F(ReplyFilesTest, FailedReadsGiveZero)
{
    attach_patterned(0x9000);
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "DATA.BIN"});
    unsigned char buffer[2048];
    // One small and one large read, so that both paths meet the failing drive; the two closes
    // below show that neither leaves its file open.
    EXPECT_EQ(read_identity_file("E:\\DATA.BIN", buffer, 16, 0x8000), 0u);
    EXPECT_EQ(read_identity_file("E:\\DATA.BIN", buffer, 2048, 0x8000), 0u);
    EXPECT_EQ(calls_of(sim::Operation::Close).size(), 2u);
}

TEST_F(ReplyFilesTest, CartridgeWindowReadsDumpRomOnTheLabelSide)
{
    attach_reader('G');
    // Sets device_root alone, and the three bytes include the terminator. The letter selection is
    // left as it was, so a window read that used it would not reach G.
    std::memcpy(device::device_context().device_root, "G:", 3);
    std::array<unsigned char, 1024> block{};
    EXPECT_EQ(read_cartridge_window(block.data(), 1024, 0), 1024u);
    const auto opens = calls_of(sim::Operation::OpenRead);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].path, "G:/DUMP.ROM");
    EXPECT_EQ(std::memcmp(block.data(), " LICENSED", 9), 0);
}

}  // namespace
}  // namespace orvik::test
