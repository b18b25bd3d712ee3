// Whole-cartridge reads of "DUMP.ROM": one open, large reads, and how a range
// read ends when the file ends, a read fails or the caller stops it.
#include "device/cartridge_range.h"
#include "platform/aligned_buffer.h"
#include "tests/core/cartridge_image.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::kRangeChunk;
using device::RangeEnd;

// Checks how a range of the cartridge is read in chunks, and what the result says when the range
// cannot be read to its end. Each test attaches a simulated reader holding a patterned image, runs
// one range read into an aligned buffer, then compares the returned end and byte count, the data,
// the logged calls or the progress reports with what the case expects.
class CartridgeRangeTest : public SimFixture {
protected:
    void attach_cartridge(std::vector<unsigned char> image, char letter = 'E')
    {
        sim::ReaderConfig config;
        config.cartridge = sim::CartridgeModel::mask_rom(std::move(image));
        attach_reader(letter, config);
        select_drive(letter);
    }

    // Takes offset and size from every logged read, in call order and whatever the drive, so a
    // test that compares the whole list has to clear the log first.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> reads() const
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        for (const sim::Call& call : calls_of(sim::Operation::Read))
            found.emplace_back(call.offset, call.size);
        return found;
    }
};

TEST_F(CartridgeRangeTest, ReadsInLargeChunksFromOneOpen)
{
    const std::vector<unsigned char> image = patterned_image(0x400000);
    struct Case {
        std::uint32_t count, offset;
    };
    // The last case starts off a chunk boundary and ends with a part chunk: it expects kRangeChunk
    // bytes at 1024, then 3072 bytes at 1024 + kRangeChunk.
    for (const Case& c : {Case{0x400000, 0}, Case{0x100000, 0x200000}, Case{kRangeChunk + 3072, 1024}}) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " offset " << c.offset);
        attach_cartridge(image);
        // Drops the calls of attaching and of the case before, so the counts of one open and one
        // close belong to this read alone.
        sim.clear_calls();
        platform::AlignedBuffer buffer(c.count);
        const device::RangeRead read = device::read_cartridge_range(buffer.data(), c.count, c.offset);
        EXPECT_EQ(read.end, RangeEnd::Complete);
        ASSERT_EQ(read.bytes, c.count);
        EXPECT_TRUE(std::equal(buffer.data(), buffer.data() + c.count, image.begin() + c.offset));
        EXPECT_EQ(calls_of(sim::Operation::OpenRead).size(), 1u);
        EXPECT_EQ(calls_of(sim::Operation::Close).size(), 1u);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> expected;
        for (std::uint32_t at = 0; at < c.count; at += kRangeChunk)
            expected.emplace_back(c.offset + at, std::min(kRangeChunk, c.count - at));
        EXPECT_EQ(reads(), expected);
    }
}

TEST_F(CartridgeRangeTest, HowARangeReadEnds)
{
    constexpr std::uint32_t kCount = 8 * kRangeChunk;
    struct Case {
        const char* name;
        std::size_t image_size;
        std::vector<sim::Fault> faults;
        int stop_after;  // reads the caller lets pass; -1 for all
        RangeEnd end;
        std::uint32_t bytes;
    };
    using Kind = sim::Fault::Kind;
    // The byte count covers what arrived before the end, part of a chunk included. With the third
    // read failing, two chunks count; with the second read cut to 4096 bytes, it is one chunk plus
    // 4096.
    const Case cases[] = {
        {"the file ends inside the range", 2 * kRangeChunk + 1024, {}, -1, RangeEnd::FileEnded, 2 * kRangeChunk + 1024},
        {"the file ends at a chunk's end", 2 * kRangeChunk, {}, -1, RangeEnd::FileEnded, 2 * kRangeChunk},
        {"the open fails", kCount, {{Kind::OpenFails, 0, "DUMP.ROM"}}, -1, RangeEnd::OpenFailed, 0},
        {"the third read fails", kCount, {{Kind::ReadFails, 0, "DUMP.ROM", 0, 2, 1}}, -1, RangeEnd::ReadFailed,
         2 * kRangeChunk},
        {"a read comes short", kCount, {{Kind::ShortRead, 0, "DUMP.ROM", 4096, 1, 1}}, -1, RangeEnd::FileEnded,
         kRangeChunk + 4096},
        {"the caller stops after the third read", kCount, {}, 2, RangeEnd::Stopped, 3 * kRangeChunk},
        {"a stop after the last read changes nothing", kCount, {}, 7, RangeEnd::Complete, kCount},
    };
    char letter = 'E';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A drive of its own for each case, as the faults count what they have seen.
        ++letter;
        for (sim::Fault fault : c.faults) {
            // The cases leave the letter at 0, since the drive is only known here; the loop works
            // on a copy because the table is const.
            fault.letter = letter;
            sim.inject(fault);
        }
        attach_cartridge(patterned_image(c.image_size), letter);
        int reads_seen = 0;
        platform::AlignedBuffer buffer(kCount);
        // The callback runs after a chunk has arrived, so the read that is refused still counts.
        // With stop_after 2 the third call returns false and three chunks are reported; with 7 the
        // eighth call returns false, but nothing is left to read.
        const device::RangeRead read = device::read_cartridge_range(
            buffer.data(), kCount, 0, [&](std::uint32_t) { return c.stop_after < 0 || ++reads_seen <= c.stop_after; });
        EXPECT_EQ(read.end, c.end);
        EXPECT_EQ(read.bytes, c.bytes);
    }
}

TEST_F(CartridgeRangeTest, ProgressFollowsEachRead)
{
    attach_cartridge(patterned_image(3 * kRangeChunk));
    std::vector<std::uint32_t> seen;
    platform::AlignedBuffer buffer(3 * kRangeChunk);
    // The callback gets the running total rather than the size of the last chunk, and must return
    // true for the read to go on.
    device::read_cartridge_range(buffer.data(), 3 * kRangeChunk, 0, [&](std::uint32_t bytes) {
        seen.push_back(bytes);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{kRangeChunk, 2 * kRangeChunk, 3 * kRangeChunk}));
}

}  // namespace
}  // namespace orvik::test
