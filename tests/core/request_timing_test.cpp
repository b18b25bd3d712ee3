// The USB reader's pace: a latency per request and the data stage at the
// link's bandwidth, charged by the backends for every request they serve.
#include <thread>

#include "device/cartridge_range.h"
#include "platform/aligned_buffer.h"
#include "sim/reader_options.h"
#include "sim/request_timing.h"
#include "tests/core/cartridge_image.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Checks the time charged for a request, from the bare formula up to reads made through the device
// code, and the options that set it. The timing tests compare elapsed time with a lower bound
// alone, since a sleep may last longer than asked but the charge must not be skipped.
TEST(RequestTiming, CostIsTheLatencyAndTheDataStage)
{
    struct Case {
        sim::LinkSpeed speed;
        std::size_t bytes;
        std::chrono::nanoseconds cost;
    };
    // A bandwidth of 0 makes the data stage free. Otherwise it takes bytes divided by bandwidth:
    // 128 KiB at 8 MiB per second is 1/64 s, or 15625 us, on top of the 250 us latency.
    const Case cases[] = {
        {{}, 1 << 20, 0ns},
        {{1000us, 0}, 1 << 20, 1ms},
        {{0us, 1 << 20}, 1 << 19, 500ms},
        {{250us, 8 << 20}, 128 << 10, 250us + 15625us},
        {{250us, 8 << 20}, 0, 250us},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sim::RequestTiming(c.speed).cost(c.bytes), c.cost) << c.bytes;
}

TEST(RequestTiming, RequestsFromTwoThreadsQueue)
{
    sim::RequestTiming timing({40ms, 0});
    const auto start = Clock::now();
    // Two requests of 40 ms take at least 80 ms if they wait for one another; served side by side
    // they could end after about 40.
    std::thread other([&] { timing.serve(0); });
    timing.serve(0);
    other.join();
    EXPECT_GE(Clock::now() - start, 80ms);
}

class LinkTest : public SimFixture {};

TEST_F(LinkTest, TheInProcessBackendChargesEachRequest)
{
    sim::ReaderConfig config;
    // Four chunks long, so that the range read below is split into four requests of 20 ms.
    config.cartridge = sim::CartridgeModel::mask_rom(patterned_image(4 * device::kRangeChunk));
    config.link = {20ms, 0};
    attach_reader('E', config);
    select_drive('E');
    platform::AlignedBuffer buffer(4 * device::kRangeChunk);
    const auto start = Clock::now();
    device::read_cartridge_range(buffer.data(), 4 * device::kRangeChunk, 0);
    EXPECT_GE(Clock::now() - start, 80ms) << "four reads, 20 ms each";
}

TEST(LinkOptions, LatencyAndBandwidth)
{
    // Latency is given in microseconds and bandwidth in KiB per second: 8192 becomes 8 << 20
    // bytes.
    const auto parsed = sim::parse_reader_options({"--latency", "1000", "--bandwidth", "8192"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.reader.link.latency, 1000us);
    EXPECT_EQ(parsed.options.reader.link.bytes_per_second, 8u << 20);

    const sim::LinkSpeed instant = sim::parse_reader_options({}).options.reader.link;
    EXPECT_EQ(instant.latency, 0us);
    EXPECT_EQ(instant.bytes_per_second, 0u);

    // A bandwidth of 0 is refused as an argument, although 0 is the value the options hold when
    // none is given.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--latency", "x"}, {"--latency", "-5"}, {"--bandwidth", "0"}, {"--bandwidth"}})
        EXPECT_FALSE(sim::parse_reader_options(bad).error.empty()) << bad[0];
}

}  // namespace
}  // namespace orvik::test
