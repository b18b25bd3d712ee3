// The cartridge's flash chips as command state machines: the sequences, the
// busy time and the status read meanwhile, the faults, and the log. Time is
// the tests' own, so nothing here depends on the machine's pace.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "device/flash_geometry.h"
#include "sim/cartridge_model.h"
#include "tests/core/cartridge_image.h"
#include "tests/support/flash_commands.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Kind = sim::FlashEvent::Kind;
using Outcome = sim::FlashEvent::Outcome;

// Bus address where chip 1's window begins. A chip's window is 2 MiB, so an image of 0x200000
// bytes fills chip 0 alone and one of 0x400000 bytes has chip 1 from this offset on.
constexpr std::uint32_t kChip1 = 0x200000;
// Masks for the status byte a busy chip returns in place of data. DQ7 is the complement of the
// data's bit 7, DQ6 flips with each status read, and DQ5 comes on when an erase has failed.
constexpr unsigned char kDq7 = 0x80, kDq6 = 0x40, kDq5 = 0x20;

// A cartridge, the log of its chips, and a clock the test moves.
struct Bench {
    // The two times are the program's and then the erase's, so {100us, 1000us} is a fast program
    // and a slow erase. At 0us a command is done without the clock moving.
    explicit Bench(sim::CartridgeModel model, sim::ChipTimes times = {0us, 0us}, const sim::FlashFaults& faults = {},
                   sim::StatusReads status_reads = sim::StatusReads::PerByte)
        : cartridge(std::move(model))
    {
        cartridge.configure_chips(times, faults, status_reads);
    }

    // Every cycle of a call lands at the same instant. A sequence therefore takes no time of its
    // own, and a busy time ends only when the test adds to now.
    void send(const Cycles& cycles)
    {
        for (const device::BusCycle& cycle : cycles)
            cartridge.write(static_cast<std::uint32_t>(cycle.address), cycle.value, now, log);
    }
    // The vector is cut to the count the cartridge returned, so a short read fails a comparison by
    // its length and is not padded with zeros.
    std::vector<unsigned char> read(std::uint32_t address, std::size_t count)
    {
        std::vector<unsigned char> bytes(count);
        bytes.resize(cartridge.read(address, bytes.data(), count, now));
        return bytes;
    }
    // Each call is a read of its own, so on a busy chip it moves DQ6 on and uses up one of the
    // counted status reads. An empty read throws here.
    unsigned char at(std::uint32_t address) { return read(address, 1).at(0); }
    // Only the kinds, in the order logged. Comparing the whole list also catches an event that
    // should not have been there.
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> found;
        for (const sim::FlashEvent& event : log.events())
            found.push_back(event.kind);
        return found;
    }

    sim::CartridgeModel cartridge;
    sim::FlashLog log;
    // Passed to each write and read, and moved only by the tests. Setting it one microsecond short
    // of a busy time, then adding one, checks both sides of the limit.
    sim::ReaderTime now{};
};

// Two unlock cycles, then the command byte at 0x5555. These addresses are chip 0's; chip 1 needs
// its base added to each of them.
const Cycles kIdentifierRead = {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}};
// An idle chip logs the three cycles as a single Reset. A busy one takes none of them and logs an
// Ignored for each cycle.
const Cycles kReset = {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xF0}};

TEST(FlashChip, CommandSequences)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    // One row: the cycles sent, the bytes expected at chosen addresses afterwards, and the
    // complete log.
    struct Case {
        const char* name;
        Cycles sent;
        std::vector<std::pair<std::uint32_t, unsigned char>> reads;
        std::vector<Kind> logged;
    };
    // Some logs need explaining. Two programs in the same block are counted in one event, so the
    // second row expects one Program. After a wrong unlock cycle the chip starts afresh, so the A0
    // and the data byte that follow begin no sequence and break too: three Broken in all. In
    // identifier mode the program command is Ignored, and its data byte then arrives as a stray
    // write, which is Broken. The identifier repeats every four bytes, so address 4 reads as
    // address 0 does.
    const Case cases[] = {
        {"byte program ANDs into the array", program_cycles(0, 0x1234, 0x0F), {{0x1234, image[0x1234] & 0x0F}},
         {Kind::Program}},
        {"a program cannot set bits again", program_cycles(0, 0x1234, 0x00) + program_cycles(0, 0x1234, 0xFF),
         {{0x1234, 0x00}}, {Kind::Program}},
        {"the byte after A0 is data, F0 included", program_cycles(0, 0x31000, 0xF0),
         {{0x31000, image[0x31000] & 0xF0}}, {Kind::Program}},
        {"block erase", erase_cycles(0, 0x34567),
         {{0x2FFFF, image[0x2FFFF]}, {0x30000, 0xFF}, {0x3FFFF, 0xFF}, {0x40000, image[0x40000]}}, {Kind::Erase}},
        {"chip erase",
         {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80}, {0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x10}},
         {{0, 0xFF}, {0x1FFFFF, 0xFF}}, {Kind::ChipErase}},
        {"identifier read", kIdentifierRead, {{0, 0x98}, {1, 0x2F}, {4, 0x98}}, {Kind::IdentifierRead}},
        {"reset by its sequence", kIdentifierRead + kReset, {{0, image[0]}, {1, image[1]}},
         {Kind::IdentifierRead, Kind::Reset}},
        {"reset by a lone F0 anywhere", kIdentifierRead + Cycles{{0x12345, 0xF0}}, {{0, image[0]}},
         {Kind::IdentifierRead, Kind::Reset}},
        {"a lone F0 breaks a sequence and resets", kIdentifierRead + Cycles{{0x5555, 0xAA}, {0x12345, 0xF0}},
         {{0, image[0]}}, {Kind::IdentifierRead, Kind::Broken, Kind::Reset}},
        {"no program in identifier mode", kIdentifierRead + program_cycles(0, 0x1234, 0x00) + kReset,
         {{0x1234, image[0x1234]}}, {Kind::IdentifierRead, Kind::Ignored, Kind::Broken, Kind::Reset}},
        {"a wrong unlock cycle", {{0x5555, 0xAA}, {0x2AAA, 0x54}, {0x5555, 0xA0}, {0x1234, 0x00}},
         {{0x1234, image[0x1234]}}, {Kind::Broken, Kind::Broken, Kind::Broken}},
        {"a program sequence out of order", {{0x2AAA, 0x55}, {0x5555, 0xAA}, {0x5555, 0xA0}, {0x1234, 0x00}},
         {{0x1234, image[0x1234]}}, {Kind::Broken, Kind::Broken, Kind::Broken}},
        {"an erase without its confirm byte",
         {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80}, {0x5555, 0xAA}, {0x2AAA, 0x55}, {0x30000, 0x31}},
         {{0x30000, image[0x30000]}}, {Kind::Broken}},
        {"block protect, then an erase there", Cycles{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x9A}, {0x30000, 0x9A}}
                                                   + erase_cycles(0, 0x30000),
         {{0x30000, image[0x30000]}}, {Kind::Protect, Kind::Erase}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cartridge for each row, because some rows leave the chip in identifier mode or
        // with a protected block, which would change what the next row reads.
        Bench bench(sim::CartridgeModel::flash(image));
        bench.send(c.sent);
        bench.now += 1us;
        for (const auto& [address, value] : c.reads)
            EXPECT_EQ(bench.at(address), value) << std::hex << address;
        EXPECT_EQ(bench.kinds(), c.logged);
    }
}

// The log's step is the number of cycles already accepted when the wrong one came, counted from 0.
TEST(FlashChip, BrokenSequencesSayWhereTheyBroke)
{
    Bench bench(sim::CartridgeModel::flash(patterned_image(0x200000)));
    bench.send({{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80}, {0x5555, 0xAA}, {0x2AAA, 0x54}});
    bench.send({{0x1234, 0x00}});
    ASSERT_EQ(bench.log.events().size(), 2u);
    // Steps 0 to 3 matched. The fifth cycle has the right address but carries 0x54 where 0x55 was
    // due, so the break is at step 4.
    EXPECT_EQ(sim::flash_log_line(bench.log.events()[0]), "flash broken chip 0 address 0x002aaa value 0x54 step 4");
    EXPECT_EQ(sim::flash_log_line(bench.log.events()[1]), "flash broken chip 0 address 0x001234 value 0x00 step 0")
        << "a write that begins no sequence";
}

TEST(FlashChip, EraseSetsTheWholeBlockTo0xFFInEveryBlockOfEveryChipSize)
{
    // Each device code stands for another chip size and so another block layout. The small blocks
    // at the top of the chip are tried as well as the 64 KiB ones.
    for (const unsigned char device_code : {0xAB, 0x2C, 0x2F}) {
        const device::FlashGeometry geometry = *device::flash_geometry(device_code);
        const std::vector<unsigned char> image = patterned_image(geometry.size());
        for (std::size_t block = 0; block < geometry.block_count(); ++block) {
            SCOPED_TRACE(testing::Message() << std::hex << int(device_code) << std::dec << " block " << block);
            Bench bench(sim::CartridgeModel::flash(image, {0x98, device_code, 0x00, 0x83}));
            const device::FlashBlock erased = geometry.block(block);
            // An erase may name any address in its block, so the middle is used, not the start.
            // For a 64 KiB block at 0x30000 that is 0x38000.
            bench.send(erase_cycles(0, erased.offset + erased.size / 2));
            bench.now += 1us;
            // The whole chip is compared, not just the erased block, so an erase that spills into
            // a neighbour fails too.
            std::vector<unsigned char> expected = image;
            std::fill_n(expected.begin() + erased.offset, erased.size, 0xFF);
            EXPECT_EQ(bench.read(0, image.size()), expected);
            ASSERT_EQ(bench.log.events().size(), 1u);
            EXPECT_EQ(bench.log.events()[0].block, block);
        }
    }
}

// A program of 100us and an erase of 1000us are each tested one microsecond before the end and
// then exactly at it.
TEST(FlashChip, ABusyChipIgnoresEveryWriteUntilItsTimeEnds)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    Bench bench(sim::CartridgeModel::flash(image), {100us, 1000us});
    bench.send(program_cycles(0, 0x1234, 0x00));
    bench.now += 99us;
    // Four program cycles and a lone F0 make five writes, and each is logged as Ignored by itself.
    // None is kept for later: 0x45678 still holds its old byte once the chip is idle.
    bench.send(program_cycles(0, 0x45678, 0x00) + Cycles{{0, 0xF0}});
    EXPECT_EQ(bench.kinds(),
              (std::vector<Kind>{Kind::Program, Kind::Ignored, Kind::Ignored, Kind::Ignored, Kind::Ignored,
                                 Kind::Ignored}))
        << "the reset too";
    EXPECT_EQ(bench.log.events().back().reason, sim::FlashEvent::Reason::Busy);
    // The byte being programmed is 0x00, so DQ7 reads 1 and the status cannot be mistaken for the
    // finished data.
    EXPECT_NE(bench.at(0x1234), 0x00) << "status, while busy";
    // 99us and 1us make the full 100us: the chip is idle at the exact end of its time, not only
    // after it.
    bench.now += 1us;
    EXPECT_EQ(bench.at(0x1234), 0x00) << "the program completes once its time has passed";
    EXPECT_EQ(bench.at(0x45678), image[0x45678]);

    bench.send(erase_cycles(0, 0x10000));
    bench.now += 999us;
    // At 999us of 1000us all three cycles are still ignored. The same sequence is accepted below,
    // once the erase is over.
    bench.send(kReset);
    EXPECT_EQ(bench.log.events().back().kind, Kind::Ignored) << "a reset does not stop an erase";
    bench.now += 1us;
    EXPECT_EQ(bench.at(0x10000), 0xFF);
    bench.send(kReset);
    EXPECT_EQ(bench.log.events().back().kind, Kind::Reset);
}

// Status covers the whole busy block, not just the byte being programmed: the programs go to
// 0x30010, yet the reads from 0x30000 return status.
TEST(FlashChip, StatusInsideTheBusyBlockAndDataOutside)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    struct Case {
        const char* name;
        Cycles sent;
        unsigned char dq7;
    };
    // DQ7 is the complement of the bit being written: 0x7F has bit 7 clear and gives 1, 0x80 has
    // it set and gives 0. An erase heads for 0xFF, so it gives 0 as well.
    const Case cases[] = {
        {"erase", erase_cycles(0, 0x30000), 0},
        {"program of a byte whose bit 7 is 0", program_cycles(0, 0x30010, 0x7F), kDq7},
        {"program of a byte whose bit 7 is 1", program_cycles(0, 0x30010, 0x80), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench(sim::CartridgeModel::flash(image), {50us, 50us});
        bench.send(c.sent);
        // The read starts two bytes below the busy block. Bytes 0 and 1 come from block 2 as data,
        // and bytes 2 to 7 are status from 0x30000 on.
        const std::vector<unsigned char> status = bench.read(0x2FFFE, 8);
        EXPECT_EQ(status[0], image[0x2FFFE]);
        EXPECT_EQ(status[1], image[0x2FFFF]);
        for (std::size_t i = 2; i < status.size(); ++i) {
            EXPECT_EQ(status[i] & kDq7, c.dq7) << i;
            EXPECT_EQ(status[i] & kDq5, 0) << i;
            // Byte 2 is the first status byte, and the byte before it is array data, so there is
            // no earlier DQ6 to compare it with.
            if (i > 2) {
                EXPECT_NE(status[i] & kDq6, status[i - 1] & kDq6) << "DQ6 toggles on every byte read, " << i;
            }
        }
        // The two calls may run in either order, which does not matter as they only have to
        // differ.
        EXPECT_NE(bench.at(0x30000) & kDq6, bench.at(0x30000) & kDq6) << "and from one read to the next";
        EXPECT_EQ(bench.read(0x40000, 4), std::vector<unsigned char>(image.begin() + 0x40000, image.begin() + 0x40004));
        bench.now += 50us;
        // The row is known by its length: an erase has six cycles and a program four. The programs
        // wrote 0x30010, so 0x30001 must still hold the image's byte after them.
        const bool erased = c.sent.size() == erase_cycles(0, 0).size();
        EXPECT_EQ(bench.at(0x30001), erased ? 0xFF : image[0x30001]) << "data again";
    }
}

// A reader that serves a request of "DUMP.ROM" from one bus read of the chip.
TEST(FlashChip, StatusReadOncePerRequestIsTheSameInEveryByte)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    Bench bench(sim::CartridgeModel::flash(image), {50us, 50us}, {}, sim::StatusReads::PerRead);
    bench.send(erase_cycles(0, 0x30000));
    // The request straddles the block's start. Its first two bytes are still data, and the other
    // 1022 share one status value.
    const std::vector<unsigned char> first = bench.read(0x2FFFE, 1024);
    EXPECT_EQ(first[0], image[0x2FFFE]) << "data outside the busy block";
    EXPECT_EQ(first[1], image[0x2FFFF]);
    for (std::size_t i = 2; i < first.size(); ++i)
        ASSERT_EQ(first[i], first[2]) << "one status for the whole read, " << i;
    EXPECT_EQ(first[2] & kDq7, 0) << "DQ7 reads 0 during an erase";
    const std::vector<unsigned char> second = bench.read(0x30000, 1024);
    // The first request counted as a single status read, however many bytes it returned, so the
    // second has DQ6 the other way round.
    EXPECT_NE(second[0] & kDq6, first[2] & kDq6) << "DQ6 changes from one read to the next";
    EXPECT_EQ(second, std::vector<unsigned char>(1024, second[0]));
    bench.now += 50us;
    EXPECT_EQ(bench.read(0x30000, 1024), std::vector<unsigned char>(1024, 0xFF));
}

// A reader that makes a bus read for each 512-byte sector of a request: DQ6
// changes between the halves of a read of 1 KiB, and reads the same at any
// one byte from one such read to the next.
TEST(FlashChip, StatusReadOncePerSectorIsTheSameInEachSector)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    Bench bench(sim::CartridgeModel::flash(image), {50us, 50us}, {}, sim::StatusReads::PerSector);
    bench.send(erase_cycles(0, 0x30000));
    // Both sectors lie inside the busy block, so the 1024 bytes hold two status values with the
    // change at byte 512.
    const std::vector<unsigned char> first = bench.read(0x30000, 1024);
    EXPECT_EQ(std::vector<unsigned char>(first.begin(), first.begin() + 512), std::vector<unsigned char>(512, first[0]));
    EXPECT_EQ(std::vector<unsigned char>(first.begin() + 512, first.end()), std::vector<unsigned char>(512, first[512]));
    EXPECT_NE(first[0] & kDq6, first[512] & kDq6) << "a bus read for each sector";
    EXPECT_EQ(first[0] & kDq7, 0) << "DQ7 reads 0 during an erase";
    EXPECT_EQ(bench.read(0x30000, 1024), first) << "an even number of bus reads since";
    bench.now += 50us;
    EXPECT_EQ(bench.read(0x30000, 1024), std::vector<unsigned char>(1024, 0xFF));
}

// A chip busy for a number of status reads, not for a time: the clock does
// not end the erase, the reads do.
TEST(FlashChip, BusyForANumberOfStatusReads)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    sim::ChipTimes times{0us, 0us};
    // With both times at zero, this count alone keeps the chip busy.
    times.busy_reads = 3;
    Bench bench(sim::CartridgeModel::flash(image), times, {}, sim::StatusReads::PerRead);
    bench.send(erase_cycles(0, 0x30000));
    bench.now += 3600s;
    EXPECT_EQ(bench.read(0x40000, 4), std::vector<unsigned char>(image.begin() + 0x40000, image.begin() + 0x40004))
        << "a read outside the busy block is no status read";
    // Each call is one request and, with PerRead, one status read. Had the read at 0x40000 been
    // counted, the third pass would already get 0xFF, whose bit 7 is set, and fail.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bench.at(0x30000) & kDq7, 0) << "status read " << i;
    // The fourth read: the three before it used up the count, so this one returns data.
    EXPECT_EQ(bench.at(0x30000), 0xFF);
}

// A bus that leaves chip 1's base undecoded: chip 0 answers there too.
TEST(FlashChip, AMirroringBusShowsTheOneChipAgainAtChipOnesBase)
{
    // 2 MiB make a cartridge of one chip, the only kind on which the mirror shows.
    const std::vector<unsigned char> image = patterned_image(0x200000);
    Bench bench(sim::CartridgeModel::flash(image));
    bench.cartridge.set_mirroring_bus(true);
    EXPECT_EQ(bench.cartridge.size(), 0x400000u) << "the window of two chips";
    EXPECT_EQ(bench.read(kChip1, 0x200000), image);
    // A read across the boundary goes from the chip's last two bytes straight on to its first two.
    EXPECT_EQ(bench.read(kChip1 - 2, 4),
              (std::vector<unsigned char>{image[0x1FFFFE], image[0x1FFFFF], image[0], image[1]}));

    const Cycles at_chip1 = {{kChip1 + 0x5555, 0xAA}, {kChip1 + 0x2AAA, 0x55}, {kChip1 + 0x5555, 0x90}};
    bench.send(at_chip1);
    EXPECT_EQ(bench.read(0, 4), (std::vector<unsigned char>{0x98, 0x2F, 0x00, 0x83})) << "chip 0 took the sequence";
    EXPECT_EQ(bench.read(kChip1, 4), bench.read(0, 4));
    // The chip must leave identifier mode first, as it takes no program there.
    bench.send(kReset);
    // The first argument is the base for the unlock cycles, the second the full address of the
    // byte. Both are in the mirror here.
    bench.send(program_cycles(kChip1, kChip1 + 0x1234, 0x00));
    EXPECT_EQ(bench.at(0x1234), 0x00) << "a program there changes chip 0";
    // Each command is logged once, not once for each of the two windows.
    EXPECT_EQ(bench.kinds(), (std::vector<Kind>{Kind::IdentifierRead, Kind::Reset, Kind::Program}));

    const std::vector<unsigned char> four = patterned_image(0x400000);
    Bench two(sim::CartridgeModel::flash(four));
    two.cartridge.set_mirroring_bus(true);
    // The setting is on, but this time there is a chip 1 to take the sequence, so chip 0 goes on
    // returning its data.
    two.send(at_chip1);
    EXPECT_EQ(two.read(0, 2), (std::vector<unsigned char>{four[0], four[1]})) << "a cartridge of two chips has no mirror";
}

TEST(FlashChip, AFailedEraseLeavesTheBlockHalfErasedAndSaysSoUntilAReset)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    sim::FlashFaults faults;
    // The fault applies to the block that holds the address: 0x3ABCD lies in block 3, so the erase
    // sent to 0x30000 fails.
    faults.failing_erases = {0x3ABCD};
    Bench bench(sim::CartridgeModel::flash(image), {0us, 100us}, faults);
    bench.send(erase_cycles(0, 0x30000));
    EXPECT_EQ(bench.at(0x30000) & kDq5, 0) << "no failure while the erase runs";
    // The busy time is over, but a failed chip does not go back to data. The block goes on reading
    // as status, now with DQ5 set.
    bench.now += 100us;
    const std::vector<unsigned char> status = bench.read(0x30000, 2);
    EXPECT_EQ(status[0] & kDq5, kDq5);
    EXPECT_EQ(status[1] & kDq5, kDq5);
    EXPECT_NE(status[0] & kDq6, status[1] & kDq6) << "DQ6 still toggles";
    EXPECT_EQ(bench.at(0x40000), image[0x40000]) << "other blocks read as data";

    // The program goes to another block and is refused all the same, since the failure holds the
    // whole chip and not just block 3.
    bench.send(program_cycles(0, 0x50000, 0x00));
    EXPECT_EQ(bench.log.events().back().reason, sim::FlashEvent::Reason::Failed);
    EXPECT_EQ(bench.at(0x50000), image[0x50000]) << "nothing but a reset is taken";
    // The reset must come before the reads below; until then block 3 returns status and its
    // contents cannot be seen.
    bench.send(kReset);
    EXPECT_EQ(bench.log.events().back().kind, Kind::Reset) << "the F0 of the reset sequence";
    // The block is 0x10000 bytes long, so its halves are 0x30000 to 0x37FFF and 0x38000 to
    // 0x3FFFF.
    EXPECT_EQ(bench.read(0x30000, 0x8000), std::vector<unsigned char>(0x8000, 0xFF)) << "its first half erased";
    EXPECT_EQ(bench.read(0x38000, 0x8000),
              std::vector<unsigned char>(image.begin() + 0x38000, image.begin() + 0x40000))
        << "its second half as it was";
    // The failure is recorded in the erase's own event, the first in the log, and not as an event
    // added later.
    EXPECT_EQ(bench.log.events().front().outcome, Outcome::Failed);
    EXPECT_EQ(sim::flash_log_line(bench.log.events().front()), "flash erase chip 0 block 3 address 0x030000 failed");
}

TEST(FlashChip, ProgramsThatDoNotTake)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    // The number of programs that fail before one takes; 0 means that none ever does.
    for (const int times : {0, 2}) {
        SCOPED_TRACE(times);
        sim::FlashFaults faults;
        // The fault names 0x1000 while the programs go to 0x1234, so it covers more than the one
        // address.
        faults.failing_programs = {{0x1000, times}};
        Bench bench(sim::CartridgeModel::flash(image), {10us, 0us}, faults);
        std::vector<unsigned char> seen;
        for (int attempt = 0; attempt < 3; ++attempt) {
            bench.send(program_cycles(0, 0x1234, 0x00));
            bench.now += 10us;
            seen.push_back(bench.at(0x1234));
        }
        const unsigned char untouched = image[0x1234];
        // With 2, the first two attempts leave the byte alone and the third writes 0x00. With 0,
        // all three leave it alone.
        EXPECT_EQ(seen, (std::vector<unsigned char>{untouched, untouched, static_cast<unsigned char>(times == 0 ? untouched : 0x00)}))
            << "data unchanged, and no status once the program's time is over";
        EXPECT_EQ(bench.log.events().front().outcome, Outcome::NotTaken);
        // Programs in a row with the same outcome share one event. Three that fail give a count of
        // 3; with 2, the third took and is not counted with the failed ones.
        EXPECT_EQ(bench.log.events().front().count, times == 0 ? 3u : 2u);
    }
}

// Protection does not show in the status: the chip toggles DQ6 as in a real erase, and only the
// data read afterwards tells that nothing happened.
TEST(FlashChip, AProtectedBlockIsBusyForTheUsualTimeAndKeepsItsData)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    sim::FlashFaults faults;
    faults.protected_blocks = {0x1FC000};  // the system block
    Bench bench(sim::CartridgeModel::flash(image), {20us, 200us}, faults);
    bench.send(erase_cycles(0, 0x1FC000));
    const std::vector<unsigned char> status = bench.read(0x1FC000, 2);
    EXPECT_NE(status[0] & kDq6, status[1] & kDq6) << "status toggles";
    // The full erase time has to pass, or the program would be ignored as busy and never reach the
    // protection check.
    bench.now += 200us;
    bench.send(program_cycles(0, 0x1FC001, 0x00));
    bench.now += 20us;
    EXPECT_EQ(bench.read(0x1FC000, 0x4000), std::vector<unsigned char>(image.begin() + 0x1FC000, image.end()));
    EXPECT_EQ(bench.log.events().at(0).outcome, Outcome::Protected);
    EXPECT_EQ(bench.log.events().at(1).outcome, Outcome::Protected);
    // Block 34 is the last of the 2 MiB chip: 31 blocks of 64 KiB are numbers 0 to 30, then come
    // 32 KiB, 8 KiB, 8 KiB and this one of 16 KiB.
    EXPECT_EQ(sim::flash_log_line(bench.log.events().at(1)), "flash program chip 0 block 34 count 1 protected");
}

TEST(FlashChip, AMaskRomIgnoresEveryWrite)
{
    const std::vector<unsigned char> image = patterned_image(0x200000);
    Bench bench(sim::CartridgeModel::mask_rom(image));
    bench.send(kIdentifierRead + program_cycles(0, 0x1234, 0x00) + erase_cycles(0, 0x30000)
               + Cycles{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80}, {0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x10}});
    bench.now += 1s;
    EXPECT_EQ(bench.read(0, image.size()), image);
    // A mask ROM logs nothing at all, not even an Ignored, because no command state machine is
    // there to refuse the writes.
    EXPECT_TRUE(bench.log.events().empty());
}

TEST(FlashChip, TwoChipsEachWithItsOwnStateAndSize)
{
    const std::vector<unsigned char> image = patterned_image(0x400000);
    // Chip 1 is 8 Mbit: its block 15 is the 32 KiB block at 0xF0000.
    Bench bench(sim::CartridgeModel::flash(image, {}, sim::FlashIdentifier{0xEC, 0x2C, 0x00, 0x83}), {0us, 100us});
    // Block addresses count from the chip's own base, so offset 0xF0000 of chip 1 is 0x2F0000 on
    // the bus.
    bench.send(erase_cycles(kChip1, kChip1 + 0xF0000));
    bench.send(program_cycles(0, 0x1234, 0x00));
    EXPECT_EQ(bench.at(0x1234), 0x00) << "chip 0 programs while chip 1 erases";
    // Chip 1 must still be erasing here: the clock has not moved, and its erase takes 100us.
    const std::vector<unsigned char> status = bench.read(kChip1 + 0xF0000, 2);
    EXPECT_NE(status[0] & kDq6, status[1] & kDq6);

    // Half a sequence to each chip: neither completes one.
    bench.send({{0x5555, 0xAA}, {kChip1 + 0x2AAA, 0x55}, {0x5555, 0x90}});
    EXPECT_FALSE(bench.cartridge.in_identifier_mode());

    bench.now += 100us;
    EXPECT_EQ(bench.read(kChip1 + 0xF0000, 0x8000), std::vector<unsigned char>(0x8000, 0xFF));
    // The erased block ends at 0xF7FFF, so this is the first byte after it.
    EXPECT_EQ(bench.at(kChip1 + 0xF8000), image[kChip1 + 0xF8000]) << "the next, 8 KiB block";
    EXPECT_EQ(bench.at(0xF0000), image[0xF0000]) << "chip 0's bytes at the same offset";

    bench.send(kIdentifierRead);
    EXPECT_EQ(bench.read(kChip1, 2), (std::vector<unsigned char>{image[kChip1], image[kChip1 + 1]}))
        << "chip 1 stays in array read";
    std::vector<std::pair<Kind, int>> logged;
    for (const sim::FlashEvent& event : bench.log.events())
        logged.emplace_back(event.kind, event.chip);
    // The split sequence accounts for the two events in the middle. Chip 1 was still erasing and
    // ignored its 0x55; chip 0 had its 0xAA, then got 0x90 where 0x55 was due, and broke.
    EXPECT_EQ(logged, (std::vector<std::pair<Kind, int>>{{Kind::Erase, 1},
                                                         {Kind::Program, 0},
                                                         {Kind::Ignored, 1},
                                                         {Kind::Broken, 0},
                                                         {Kind::IdentifierRead, 0}}));
    // Blocks are numbered within their chip, so chip 0's blocks are not counted in.
    EXPECT_EQ(bench.log.events().front().block, 15u);
}

TEST(FlashLog, LinesAndCountedPrograms)
{
    Bench bench(sim::CartridgeModel::flash(patterned_image(0x200000)));
    // A new mark stands at the start of the log. Each call of since returns what was logged after
    // the mark and moves it to the end.
    sim::FlashLog::Mark mark;
    bench.send(program_cycles(0, 0x30000, 0x00) + program_cycles(0, 0x30001, 0x00));
    const sim::FlashLog first = bench.log.since(mark);
    // The first program carries on the run in block 3 that was already taken. The erase then ends
    // that run, and the program after it opens one in block 4.
    bench.send(program_cycles(0, 0x30002, 0x00) + erase_cycles(0, 0x40000) + program_cycles(0, 0x40000, 0x00)
               + Cycles{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x9A}, {0x1FC000, 0x9A}}
               + Cycles{{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80}, {0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x10}}
               + Cycles{{0x12345, 0xF0}});
    const sim::FlashLog second = bench.log.since(mark);
    // The call before moved the mark past everything, so nothing is returned twice.
    EXPECT_TRUE(bench.log.since(mark).events().empty());

    auto lines = [](const sim::FlashLog& log) {
        std::vector<std::string> text;
        for (const sim::FlashEvent& event : log.events())
            text.push_back(sim::flash_log_line(event));
        return text;
    };
    EXPECT_EQ(lines(first), std::vector<std::string>{"flash program chip 0 block 3 count 2 ok"});
    EXPECT_EQ(lines(second), (std::vector<std::string>{"flash program chip 0 block 3 count 1 ok",
                                                       "flash erase chip 0 block 4 address 0x040000 ok",
                                                       "flash program chip 0 block 4 count 1 ok",
                                                       "flash protect chip 0 block 34 address 0x1fc000",
                                                       "flash chip-erase chip 0", "flash reset chip 0 address 0x012345"}))
        << "a run already taken goes on as a run of its own";
    // Programs are counted, not events: three in block 3 and one in block 4. Taking parts with
    // since removes nothing from the log itself.
    EXPECT_EQ(bench.log.count(Kind::Program), 4u);
    EXPECT_EQ(bench.log.programs(0, 3), 3u);
    EXPECT_EQ(bench.log.count(Kind::ChipErase), 1u);
    EXPECT_EQ(bench.log.count(Kind::Protect), 1u);
}

}  // namespace
}  // namespace orvik::test
