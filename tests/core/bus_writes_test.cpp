// Long runs of bus writes in one command file, the program and erase
// sequences, and what a read of a chip's block says of its state.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "device/bus_writes.h"
#include "device/cartridge_layout.h"
#include "device/chip_status.h"
#include "device/flash_sequences.h"
#include "device/reply_files.h"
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
        // Padded to whole 4 KiB pages with serial-number commands, whose
        // whole effect the reader's contract defines.
        const std::size_t padded = (count + 7) / 8 * 8;
        EXPECT_EQ(files[0].length, padded * 512);
        ASSERT_EQ(files[0].sectors.size(), padded);
        for (std::size_t i = 0; i < padded; ++i) {
            const sim::DecodedSector& sector = files[0].sectors[i];
            ASSERT_EQ(sector.status, sim::SectorStatus::Valid) << i;
            if (i >= count) {
                EXPECT_EQ(sector.code, 0x04F0) << i;
                EXPECT_TRUE(std::all_of(sector.bytes.begin() + 3, sector.bytes.begin() + 510,
                                        [](unsigned char byte) { return byte == 0; }))
                    << i;
                continue;
            }
            EXPECT_EQ(sector.code, 0x0208) << i;
            EXPECT_EQ(sector.address24(), static_cast<std::uint32_t>(cycles[i].address)) << i;
            EXPECT_EQ(sector.data_byte(), cycles[i].value) << i;
        }
        EXPECT_EQ(reader->non_command_sectors(), 0u);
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
    std::vector<std::pair<std::uint32_t, std::uint32_t>> writes;  // offset, size
    for (const sim::Call& call : sim.calls()) {
        if (call.path == "E:/CMD.CMD") {
            ops.push_back(call.op);
            if (call.op == sim::Operation::Write)
                writes.emplace_back(call.offset, call.size);
        }
    }
    using Op = sim::Operation;
    EXPECT_EQ(ops, (std::vector<Op>{Op::Create, Op::Seek, Op::Write, Op::Flush, Op::Seek, Op::Write, Op::Flush, Op::Seek,
                                    Op::Write, Op::Flush, Op::Close}));
    // Whole 4 KiB pages, so nothing of a longer file before is written back again.
    EXPECT_EQ(writes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 8192}, {0, 4096}, {0, 4096}}));
    // The reader carries out each file written over as it does a new one.
    const auto files = reader->command_files();
    ASSERT_EQ(files.size(), 1u);
    std::vector<std::uint32_t> carried_out;
    for (const sim::DecodedSector& sector : files[0].sectors) {
        if (sector.code == 0x0208)
            carried_out.push_back(sector.address24());
    }
    std::vector<std::uint32_t> sent;
    for (std::size_t count : {12, 4, 8}) {
        for (std::size_t i = 0; i < count; ++i)
            sent.push_back(static_cast<std::uint32_t>(cycles[i].address));
    }
    EXPECT_EQ(carried_out, sent);
    EXPECT_EQ(reader->non_command_sectors(), 0u);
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

// The chip stays busy for a number of status reads, not for a time, so each
// case ends the same however loaded the machine is.
TEST_F(BusWritesTest, StatusReadsWaitForAnEraseAndTellHowItEnded)
{
    using namespace std::chrono_literals;
    using device::BusyShown;
    using device::ChipWait;
    constexpr unsigned kForever = 1u << 30;
    const struct {
        const char* name;
        unsigned busy_reads;
        sim::FlashFaults faults;
        long unplug_after;
        std::chrono::milliseconds timeout;
        ChipWait ended;
        unsigned char first_byte;  // of the block, read after
    } cases[] = {
        {"an erase that ends", 3, {}, -1, 60s, ChipWait::Ready, 0xFF},
        {"a failing erase", 3, {{}, {0x30000}, {}}, -1, 60s, ChipWait::Failed, 0xFF},
        {"a protected block", 3, {{0x30000}, {}, {}}, -1, 60s, ChipWait::Ready, 0x12},
        {"an erase longer than the wait", kForever, {}, -1, 50ms, ChipWait::TimedOut, 0},
        // No time at all: however long the first read took, a second one
        // is compared with it before the chip counts as still busy.
        {"a first read that alone outlasts the wait", 1, {}, -1, 0ms, ChipWait::Ready, 0xFF},
        {"a reader gone after the erase", 3, {}, 6, 60s, ChipWait::ReadFailed, 0},
    };
    // Two bus reads for a read of 1 KiB leave DQ6 the same at the address
    // from one read to the next: neither way of showing busy, and DQ7 tells.
    const struct {
        sim::StatusReads reads;
        const char* name;
        BusyShown shown;
    } models[] = {{sim::StatusReads::PerByte, "status per byte", BusyShown::PerByte},
                  {sim::StatusReads::PerRead, "status per read", BusyShown::PerRead},
                  {sim::StatusReads::PerSector, "status per sector", BusyShown::NotSeen}};
    const std::vector<unsigned char> before(1024, 0x12);
    for (const auto& model : models) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(model.name);
            sim::ReaderConfig config;
            config.cartridge =
                sim::CartridgeModel::flash(std::vector<unsigned char>(0x80000, 0x12), {0x98, 0xAB, 0, 0x83});
            config.chip_times.busy_reads = c.busy_reads;
            config.flash_faults = c.faults;
            config.unplug_after_commands = c.unplug_after;
            config.status_reads = model.reads;
            auto reader = attach_reader('E', config);
            select_drive('E');
            device::KeptCommandFile commands;
            const auto erase = device::block_erase_sequence(0, 0x30000);
            // A reader gone after its last command fails the file's flush too.
            EXPECT_EQ(device::send_bus_writes(commands, erase.data(), erase.size()), c.unplug_after < 0);
            platform::Error error;
            BusyShown shown = BusyShown::NotSeen;
            EXPECT_EQ(device::wait_for_chip({0x30123, 0xFF, before.data()}, c.timeout, 1ms, &error, &shown), c.ended);
            if (c.ended == ChipWait::TimedOut) {
                EXPECT_EQ(shown, model.shown);
            }
            if (c.ended == ChipWait::ReadFailed) {
                EXPECT_TRUE(error.text().rfind("DUMP.ROM: ", 0) == 0) << error.text();
            }
            // A wait that ended before the chip did would leave this read to
            // answer status.
            if (c.first_byte != 0) {
                if (c.ended == ChipWait::Failed) {
                    const auto reset = device::for_chip(device::kReset, 0);
                    ASSERT_TRUE(device::send_bus_writes(commands, reset.data(), reset.size()));
                }
                alignas(4096) unsigned char unit[1024];
                ASSERT_EQ(device::read_cartridge_window(unit, sizeof unit, 0x30000), sizeof unit);
                EXPECT_EQ(unit[0], c.first_byte);
            }
        }
    }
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

// Each case: the read before (empty for the first), the read now, the byte
// of the address at index 1, what it reads once the operation has taken, and
// what the same bytes read before the operation (empty: bytes no read here
// shows).
TEST(ChipStatus, TwoReadsComparedAndDq7AsSecondWitness)
{
    using device::BusyShown;
    using Bytes = std::vector<unsigned char>;
    // Status shown once for each 512-byte sector: DQ6 changes between the two
    // halves of a read, and reads the same at the address each time.
    Bytes by_sector(8, 0x00);
    std::fill(by_sector.begin() + 4, by_sector.end(), 0x40);
    Bytes failed_by_sector(8, 0x20);
    std::fill(failed_by_sector.begin() + 4, failed_by_sector.end(), 0x60);
    const struct {
        const char* name;
        Bytes previous;
        Bytes now;
        unsigned char done;
        ChipState state;
        BusyShown shown;
        Bytes before = {};
    } cases[] = {
        {"erased: DQ7 reads 1, as an erase leaves it", {}, Bytes(8, 0xFF), 0xFF, ChipState::Ready, BusyShown::NotSeen},
        {"programmed: DQ7 as the byte", {}, {0x12, 0x34, 0x56, 0x56}, 0x34, ChipState::Ready, BusyShown::NotSeen},
        {"DQ6 alternating byte by byte during an erase", {}, {0x00, 0x40, 0x00, 0x40, 0x00, 0x40}, 0xFF,
         ChipState::Busy, BusyShown::PerByte},
        {"the same, programming a byte whose bit 7 is 0: DQ7 reads 1", {}, {0x80, 0xC0, 0x80, 0xC0}, 0x7F,
         ChipState::Busy, BusyShown::PerByte},
        {"failed: DQ5 in every byte while DQ6 alternates", {}, {0x20, 0x60, 0x20, 0x60}, 0xFF, ChipState::Failed,
         BusyShown::PerByte},
        {"DQ5 in some bytes only is no failure", {}, {0x20, 0x40, 0x20, 0x40}, 0xFF, ChipState::Busy,
         BusyShown::PerByte},
        {"the same status in every byte cannot tell alone", {}, Bytes(8, 0x40), 0xFF, ChipState::Undecided,
         BusyShown::NotSeen},
        {"the same status in every byte, DQ6 changed since the last read", Bytes(8, 0x40), Bytes(8, 0x00), 0xFF,
         ChipState::Busy, BusyShown::PerRead},
        {"and with DQ5 in both reads", Bytes(8, 0x60), Bytes(8, 0x20), 0xFF, ChipState::Failed, BusyShown::PerRead},
        {"DQ6 steady over two reads that are what the block held: done (a protected block)", Bytes(8, 0x12),
         Bytes(8, 0x12), 0xFF, ChipState::Ready, BusyShown::NotSeen, Bytes(8, 0x12)},
        {"DQ6 steady, DQ7 still status, the block changed: two bus reads between, not done", by_sector, by_sector,
         0xFF, ChipState::Undecided, BusyShown::NotSeen},
        {"the same with DQ5 in both reads: failed", failed_by_sector, failed_by_sector, 0xFF, ChipState::Failed,
         BusyShown::NotSeen},
        {"data whose first two bytes differ in bit 6", {}, {0x41, 0x02, 0x02, 0x47}, 0x02, ChipState::Ready,
         BusyShown::NotSeen},
        {"data alternating in bit 6 until its last byte", {}, {0x80, 0xC0, 0x80, 0xC0, 0xC0}, 0xC0, ChipState::Ready,
         BusyShown::NotSeen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = c.before.empty() ? Bytes(c.now.size(), 0x5A) : c.before;
        const device::ChipStatus status = device::chip_status(c.previous.empty() ? nullptr : c.previous.data(),
                                                              c.now.data(), c.now.size(), 1, c.done, before.data());
        EXPECT_EQ(status.state, c.state);
        EXPECT_EQ(status.shown, c.shown);
    }
}

}  // namespace
}  // namespace orvik::test
