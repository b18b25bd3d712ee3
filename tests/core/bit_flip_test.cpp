// Unstable reads: a cartridge byte that reads wrong on chosen reads of "DUMP.ROM".
#include "device/cartridge_range.h"
#include "device/reply_files.h"
#include "platform/aligned_buffer.h"
#include "sim/reader_options.h"
#include "tests/core/cartridge_image.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

// Reads a simulated cartridge whose one chosen byte comes back wrong on some reads, and follows
// that byte over four reads of the whole image. A second test needs no device: it parses the same
// settings, offset, mask, skip and times, from option text.
class BitFlipTest : public SimFixture {};

TEST_F(BitFlipTest, OnlyTheChosenReadsThatCoverTheByteFlipIt)
{
    constexpr std::uint32_t kSize = 0x100000;
    constexpr std::uint32_t kOffset = 0x12345;
    const std::vector<unsigned char> image = patterned_image(kSize);
    sim::ReaderConfig config;
    config.cartridge = sim::CartridgeModel::flash(image);
    config.bit_flips = {{kOffset, 0x10, 1, 2}};
    attach_reader('E', config);
    select_drive('E');

    std::vector<unsigned char> seen;
    for (int read = 0; read < 4; ++read) {
        // A read elsewhere does not count toward the flip.
        alignas(4096) unsigned char header[1024];
        // These 1024 bytes end before 0x12345. If this read counted, it would use up the one
        // skipped read and the whole read below would already come back flipped.
        ASSERT_EQ(device::read_cartridge_window(header, sizeof header, 0), sizeof header);
        platform::AlignedBuffer buffer(kSize);
        ASSERT_EQ(device::read_cartridge_range(buffer.data(), kSize, 0).bytes, kSize);
        seen.push_back(buffer.data()[kOffset]);
        // Done after the byte is recorded, so the comparison below can only fail on some other
        // byte.
        buffer.data()[kOffset] = image[kOffset];
        EXPECT_TRUE(std::equal(image.begin(), image.end(), buffer.data())) << "no other byte changes";
    }
    const unsigned char good = image[kOffset];
    // The pattern gives 0xFD here (0x45 + 72 * 31, cut to a byte), so the flipped value is 0xED.
    const unsigned char flipped = good ^ 0x10;
    EXPECT_EQ(seen, (std::vector<unsigned char>{good, flipped, flipped, good}));
}

TEST(BitFlipOptions, OffsetMaskAndWhichReads)
{
    const auto parsed = sim::parse_reader_options(
        {"--flip-bit", "12345,mask=10,skip=1,times=2", "--flip-bit", "3ffc00"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const auto& flips = parsed.options.reader.bit_flips;
    ASSERT_EQ(flips.size(), 2u);
    EXPECT_EQ(flips[0].offset, 0x12345u);
    EXPECT_EQ(flips[0].mask, 0x10);
    EXPECT_EQ(flips[0].skip, 1);
    EXPECT_EQ(flips[0].times, 2);
    EXPECT_EQ(flips[1].offset, 0x3FFC00u);
    EXPECT_EQ(flips[1].mask, 0x01) << "the lowest bit by default";
    EXPECT_EQ(flips[1].skip, 0);
    EXPECT_EQ(flips[1].times, 0) << "every read by default";
    EXPECT_TRUE(sim::parse_reader_options({}).options.reader.bit_flips.empty());

    // Numbers are hex, so mask=100 is 0x100 and too wide for a byte, while mask=0 would flip
    // nothing.
    for (const char* bad : {"", "x", "10,mask=0", "10,mask=100", "10,often=1", "10,skip", "-1"})
        EXPECT_FALSE(sim::parse_reader_options({"--flip-bit", bad}).error.empty()) << bad;
}

}  // namespace
}  // namespace orvik::test
