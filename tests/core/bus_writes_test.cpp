// Long runs of bus writes in one command file, the program and erase
// sequences, and what a read of a chip's block says of its state.
#include <array>
#include <cstdint>
#include <vector>

#include "device/bus_writes.h"
#include "device/cartridge_layout.h"
#include "device/chip_status.h"
#include "device/flash_sequences.h"
#include "sim/command_decoder.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::BusCycle;
using device::ChipState;
using device::kBusWritesPerFile;

class BusWritesTest : public SimFixture {
protected:
    std::shared_ptr<sim::ReaderModel> reader_on_e()
    {
        auto reader = attach_reader('E');
        select_drive('E');
        return reader;
    }
};

std::vector<BusCycle> numbered_cycles(std::size_t count)
{
    std::vector<BusCycle> cycles;
    for (std::size_t i = 0; i < count; ++i)
        cycles.push_back({static_cast<std::int32_t>(0x100000 + i * 3), static_cast<unsigned char>(i * 7)});
    return cycles;
}

TEST_F(BusWritesTest, EveryCycleIsOneSectorOfOneFileInOrder)
{
    for (const std::size_t count : {std::size_t{1}, std::size_t{11}, kBusWritesPerFile}) {
        SCOPED_TRACE(count);
        auto reader = reader_on_e();
        const std::vector<BusCycle> cycles = numbered_cycles(count);
        device::KeptCommandFile commands;
        ASSERT_TRUE(device::send_bus_writes(commands, cycles.data(), cycles.size()));

        const auto files = reader->command_files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].length, count * 512);
        ASSERT_EQ(files[0].sectors.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const sim::DecodedSector& sector = files[0].sectors[i];
            ASSERT_EQ(sector.status, sim::SectorStatus::Valid) << i;
            EXPECT_EQ(sector.code, 0x0208) << i;
            EXPECT_EQ(sector.address24(), static_cast<std::uint32_t>(cycles[i].address)) << i;
            EXPECT_EQ(sector.data_byte(), cycles[i].value) << i;
        }
        EXPECT_TRUE(reader->rejected_sectors().empty());
    }
}

TEST_F(BusWritesTest, NoneOrMoreThanAFileHoldsSendsNothing)
{
    auto reader = reader_on_e();
    const std::vector<BusCycle> cycles = numbered_cycles(kBusWritesPerFile + 1);
    device::KeptCommandFile commands;
    EXPECT_FALSE(device::send_bus_writes(commands, cycles.data(), 0));
    EXPECT_FALSE(device::send_bus_writes(commands, cycles.data(), cycles.size()));
    EXPECT_TRUE(reader->command_files().empty());
}

TEST_F(BusWritesTest, TheKeptFileIsOpenedOnceAndWrittenOverFromItsStart)
{
    auto reader = reader_on_e();
    const std::vector<BusCycle> cycles = numbered_cycles(12);
    {
        device::KeptCommandFile commands;
        for (std::size_t count : {12, 4, 8})
            ASSERT_TRUE(device::send_bus_writes(commands, cycles.data(), count));
    }
    std::vector<sim::Operation> ops;
    std::vector<std::uint32_t> offsets;
    for (const sim::Call& call : sim.calls()) {
        if (call.path == "E:/CMD.CMD") {
            ops.push_back(call.op);
            if (call.op == sim::Operation::Write)
                offsets.push_back(call.offset);
        }
    }
    using Op = sim::Operation;
    EXPECT_EQ(ops, (std::vector<Op>{Op::Create, Op::Seek, Op::Write, Op::Flush, Op::Seek, Op::Write, Op::Flush, Op::Seek,
                                    Op::Write, Op::Flush, Op::Close}));
    EXPECT_EQ(offsets, (std::vector<std::uint32_t>{0, 0, 0}));
}

TEST_F(BusWritesTest, AFailedFileSaysWhyAndTheNextIsOpenedAnew)
{
    auto reader = reader_on_e();
    sim.inject({sim::Fault::Kind::FlushFails, 'E', "CMD.CMD", 0, 0, 1});
    const std::vector<BusCycle> cycles = numbered_cycles(8);
    device::KeptCommandFile commands;
    platform::Error error;
    EXPECT_FALSE(device::send_bus_writes(commands, cycles.data(), cycles.size(), &error));
    EXPECT_EQ(error.text(), "CMD.CMD: Input/output error");
    EXPECT_TRUE(device::send_bus_writes(commands, cycles.data(), cycles.size()));
    EXPECT_EQ(calls_of(sim::Operation::Create).size(), 2u);
    EXPECT_EQ(calls_of(sim::Operation::Close).size(), 1u) << "the failed one; the other is still open";
}

TEST(FlashSequences, ProgramAndEraseGoToTheirChip)
{
    using Cycles = std::vector<std::pair<std::int32_t, int>>;
    const auto as_pairs = [](const auto& sequence) {
        Cycles pairs;
        for (const BusCycle& cycle : sequence)
            pairs.emplace_back(cycle.address, cycle.value);
        return pairs;
    };
    const std::int32_t chip1 = device::kSecondChipBase;
    EXPECT_EQ(as_pairs(device::program_sequence(0, 0x01F123, 0x5C)),
              (Cycles{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x01F123, 0x5C}}));
    EXPECT_EQ(as_pairs(device::program_sequence(chip1, chip1 + 0x10, 0x00)),
              (Cycles{{chip1 + 0x5555, 0xAA}, {chip1 + 0x2AAA, 0x55}, {chip1 + 0x5555, 0xA0}, {chip1 + 0x10, 0x00}}));
    EXPECT_EQ(as_pairs(device::block_erase_sequence(chip1, chip1 + 0x1FC000)),
              (Cycles{{chip1 + 0x5555, 0xAA},
                      {chip1 + 0x2AAA, 0x55},
                      {chip1 + 0x5555, 0x80},
                      {chip1 + 0x5555, 0xAA},
                      {chip1 + 0x2AAA, 0x55},
                      {chip1 + 0x1FC000, 0x30}}));
}

TEST(ChipState, ToggleBitsAndFailureBit)
{
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        ChipState state;
    } cases[] = {
        {"erased", std::vector<unsigned char>(1024, 0xFF), ChipState::Ready},
        {"busy: DQ6 alternates, DQ7 reads 0 during an erase", {0x00, 0x40, 0x00, 0x40, 0x00, 0x40}, ChipState::Busy},
        {"busy programming a byte with bit 7 clear: DQ7 reads 1", {0x80, 0xC0, 0x80, 0xC0}, ChipState::Busy},
        {"failed: DQ5 set while DQ6 alternates", {0x20, 0x60, 0x20, 0x60}, ChipState::Failed},
        {"DQ5 in some bytes only is data", {0x20, 0x40, 0x20, 0x40}, ChipState::Busy},
        {"data whose first two bytes differ in bit 6", {0x41, 0x02, 0x02, 0x47}, ChipState::Ready},
        {"data alternating in bit 6 until its last byte", {0x00, 0x40, 0x00, 0x40, 0x40}, ChipState::Ready},
        {"a single byte tells nothing", {0x40}, ChipState::Ready},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(device::chip_state(c.bytes.data(), c.bytes.size()), c.state);
    }
}

}  // namespace
}  // namespace orvik::test
