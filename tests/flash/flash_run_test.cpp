// The flash run against the in-process simulated reader: round trips, what
// is erased and programmed and what is left alone, and every fault the chips
// can show, with what each leaves behind: the backup whole, and the
// cartridge as the outcome says.
#include <QFile>

#include <chrono>

#include "device/cartridge_layout.h"
#include "tests/core/cartridge_image.h"
#include "tests/flash/flash_run_fixture.h"

namespace orvik::test {
namespace {

using flash::BlockRecord;
using flash::FlashStatus;
using Kind = sim::FlashEvent::Kind;

// The blocks the chips were asked to erase, by cartridge address, in order.
std::vector<std::uint32_t> erased(const sim::FlashLog& log)
{
    std::vector<std::uint32_t> found;
    for (const sim::FlashEvent& event : log.events()) {
        if (event.kind == Kind::Erase)
            found.push_back(event.address);
    }
    return found;
}

TEST_F(FlashRunTest, RoundTripsOnEveryChipSize)
{
    using sim::StatusReads;
    struct Case {
        const char* name;
        std::size_t size;
        sim::FlashIdentifier first;
        std::optional<sim::FlashIdentifier> second;
        StatusReads status = StatusReads::PerByte;
        bool mirroring_bus = false;
    };
    const Case cases[] = {
        {"4 Mbit", 0x80000, k4Mbit, {}},
        {"8 Mbit", 0x100000, k8Mbit, {}},
        {"16 Mbit", 0x200000, k16Mbit, {}},
        {"two 16 Mbit chips", 0x400000, k16Mbit, sim::FlashIdentifier{0x98, 0x2F, 0x01, 0x84}},
        // Busy shown the same in every byte of a read, and a bus that shows
        // chip 0 again where chip 1 would be: still the fast path, one chip.
        {"4 Mbit, status per read", 0x80000, k4Mbit, {}, StatusReads::PerRead},
        {"two chips, status per read", 0x400000, k16Mbit, k16Mbit, StatusReads::PerRead},
        {"16 Mbit on a mirroring bus", 0x200000, k16Mbit, {}, StatusReads::PerByte, true},
        // Two bus reads for a read of 1 KiB: DQ6 reads the same at the
        // address from one read to the next while the chip works.
        {"4 Mbit, status per sector", 0x80000, k4Mbit, {}, StatusReads::PerSector},
        {"two chips, status per sector", 0x400000, k16Mbit, k16Mbit, StatusReads::PerSector},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("backup.ngc"));
        const std::vector<unsigned char> before = cartridge_image(c.size);
        const std::vector<unsigned char> image = homebrew_image(c.size, static_cast<unsigned>(c.size >> 16));
        FlashCartridge cartridge(before, c.first, c.second);
        cartridge.status_reads = c.status;
        cartridge.mirroring_bus = c.mirroring_bus;
        auto reader = insert_cartridge(cartridge);
        const flash::FlashOutcome outcome = flash(image, true);
        ASSERT_EQ(outcome.status, FlashStatus::Written);
        EXPECT_TRUE(reader->cartridge_contents() == image) << "the image, byte for byte";
        expect_backup_of(before);
        EXPECT_EQ(outcome.chip_sizes.size(), c.second ? 2u : 1u);
        // Every block held other bytes, so every block was erased, in order.
        const std::size_t blocks = c.size / 0x10000 + 3 * (c.second ? 2 : 1);
        const std::vector<std::uint32_t> erases = erased(reader->flash_log());
        EXPECT_EQ(erases.size(), blocks);
        EXPECT_TRUE(std::is_sorted(erases.begin(), erases.end()));
        EXPECT_EQ(outcome.blocks.size(), blocks);
        EXPECT_EQ(blocks_in(outcome, BlockRecord::State::Written).size(), blocks);
        // After an erase only the bytes that are not 0xFF are programmed, each
        // once: no block fell back to one byte a command file.
        const auto not_erased = static_cast<std::uint32_t>(std::count_if(image.begin(), image.end(), [](unsigned char b) { return b != 0xFF; }));
        EXPECT_EQ(outcome.bytes_programmed, not_erased);
        EXPECT_EQ(reader->flash_log().count(Kind::Program), not_erased);
        EXPECT_EQ(recorder.last_programmed, not_erased);
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
    }
}

// Each program and erase stays busy for three status reads, so the reads see
// the chip busy however the machine is loaded.
TEST_F(FlashRunTest, TheStatusReadsSayHowTheReaderShowedTheChipBusy)
{
    using namespace std::chrono_literals;
    const struct {
        sim::StatusReads status;
        device::BusyShown shown;
    } cases[] = {{sim::StatusReads::PerByte, device::BusyShown::PerByte},
                 {sim::StatusReads::PerRead, device::BusyShown::PerRead}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        QFile::remove(path("backup.ngc"));
        // Block 1 erased but for a byte that must go from 0x00 to 0x5A: one
        // erase, then a byte programmed.
        std::vector<unsigned char> before = cartridge_image(0x80000);
        std::fill(before.begin() + 0x10000, before.begin() + 0x20000, 0xFF);
        before[0x10000] = 0x00;
        std::vector<unsigned char> image = before;
        image[0x10000] = 0x5A;
        FlashCartridge cartridge(before, k4Mbit);
        cartridge.status_reads = c.status;
        cartridge.times.busy_reads = 3;
        auto reader = insert_cartridge(cartridge);
        const flash::FlashOutcome outcome = flash(image);
        ASSERT_EQ(outcome.status, FlashStatus::Written);
        EXPECT_EQ(outcome.busy_shown, c.shown);
        EXPECT_TRUE(reader->cartridge_contents() == image);
        EXPECT_EQ(reader->flash_log().count(Kind::Ignored), 0u) << "nothing reached the chip while it was busy";
    }
}

TEST_F(FlashRunTest, OnlyWhatDiffersIsWritten)
{
    const std::vector<unsigned char> before = cartridge_image(0x100000);
    ASSERT_NE(before[0xF8005], 0xFF);
    // Bits cleared in two bytes of block 2: programming alone gets there.
    std::vector<unsigned char> program_only = before;
    program_only[0x20010] &= 0x0F;
    program_only[0x2FFFF] = 0x00;
    // A bit set in the first 8 KiB block: that block is erased, and every
    // byte of it that is not 0xFF programmed again.
    std::vector<unsigned char> one_erase = before;
    one_erase[0xF8005] = 0xFF;
    // A smaller image: a block and a half, so the rest of block 1 keeps its
    // bytes, over a cartridge that holds another homebrew image.
    const std::vector<unsigned char> older = homebrew_image(0x100000, 2);
    std::vector<unsigned char> smaller = homebrew_image(0x18000);
    std::vector<unsigned char> smaller_result = older;
    std::copy(smaller.begin(), smaller.end(), smaller_result.begin());
    // Mostly 0xFF over a blank cartridge: only the bytes that are not 0xFF are programmed.
    const std::vector<unsigned char> blank(0x100000, 0xFF);
    const std::vector<unsigned char> sparse = homebrew_image(0x100000);

    struct Case {
        const char* name;
        std::vector<unsigned char> before, image, after;
        std::vector<std::uint32_t> erased;
        std::size_t programmed;
    };
    const auto not_ff = [](const std::vector<unsigned char>& a, std::size_t from, std::size_t to) {
        return static_cast<std::size_t>(std::count_if(a.begin() + from, a.begin() + to, [](unsigned char b) { return b != 0xFF; }));
    };
    const Case cases[] = {
        {"identical", before, before, before, {}, 0},
        {"program only", before, program_only, program_only, {}, 2},
        {"one erase", before, one_erase, one_erase, {0xF8000}, not_ff(one_erase, 0xF8000, 0xFA000)},
        {"smaller", older, smaller, smaller_result, {0x00000, 0x10000}, not_ff(smaller_result, 0, 0x20000)},
        {"sparse over blank", blank, sparse, sparse, {}, not_ff(sparse, 0, sparse.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("backup.ngc"));
        auto reader = insert_cartridge({c.before, k8Mbit});
        const flash::FlashOutcome outcome = flash(c.image);
        ASSERT_EQ(outcome.status, FlashStatus::Written);
        EXPECT_TRUE(cartridge_of(*reader) == c.after);
        expect_backup_of(c.before);
        EXPECT_EQ(erased(reader->flash_log()), c.erased);
        EXPECT_EQ(reader->flash_log().count(Kind::Program), c.programmed);
        EXPECT_EQ(outcome.bytes_programmed, c.programmed);
    }
}

// Asked for by the request (the command line's --system-block) or, where the
// plan offered it, by the answer to the question (the manager's box).
TEST_F(FlashRunTest, TheSystemBlockOnlyWhenAskedFor)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    std::vector<unsigned char> image = before;
    const std::uint32_t system = system_block_of(0x80000);
    image[system + 0x10] = static_cast<unsigned char>(~before[system + 0x10]);
    struct Case {
        const char* how;
        bool request;
        std::optional<bool> answer;  // the question asked, and the answer's choice
    };
    const Case cases[] = {
        {"not asked for", false, {}},
        {"the request", true, {}},
        {"the answer left it off", false, false},
        {"the answer", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QFile::remove(path("backup.ngc"));
        auto reader = insert_cartridge({before, k4Mbit});
        std::optional<bool> offered;
        confirm = {};
        if (c.answer) {
            confirm = [&](flash::FlashPlan& plan) {
                offered = plan.system_block_differs;
                plan.write_system_block = *c.answer;
                return true;
            };
        }
        const flash::FlashOutcome outcome = flash(image, c.request);
        const bool allowed = c.request || c.answer.value_or(false);
        ASSERT_EQ(outcome.status, FlashStatus::Written);
        if (c.answer) {
            EXPECT_EQ(offered, true) << "the plan offers the block it leaves alone";
        }
        EXPECT_TRUE(cartridge_of(*reader) == (allowed ? image : before));
        EXPECT_EQ(outcome.system_block_differs, !allowed);
        EXPECT_EQ(outcome.system_block_written, allowed);
        EXPECT_EQ(erased(reader->flash_log()), allowed ? std::vector<std::uint32_t>{system} : std::vector<std::uint32_t>{});
        EXPECT_EQ(outcome.blocks.back().plan, allowed ? BlockRecord::Plan::EraseAndProgram : BlockRecord::Plan::LeftAlone);
    }
}

TEST_F(FlashRunTest, FaultsStopTheRunAndSayWhatTheyLeft)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const std::vector<unsigned char> image = homebrew_image(0x80000);
    struct Case {
        const char* name;
        sim::FlashFaults faults;
        FlashStatus status;
        std::vector<std::uint32_t> written;  // blocks read back equal before the stop
        std::optional<std::uint32_t> half_written;
        std::optional<std::uint32_t> protected_block;
    };
    const Case cases[] = {
        {"a protected block", {{0x20000}, {}, {}}, FlashStatus::Protected, {0x00000, 0x10000}, {}, 0x20000},
        {"a failing erase", {{}, {0x20000}, {}}, FlashStatus::BlockFailed, {0x00000, 0x10000}, 0x20000, {}},
        {"a program that never takes", {{}, {}, {{0x30000, 0}}}, FlashStatus::BlockFailed,
         {0x00000, 0x10000, 0x20000}, 0x30000, {}},
        {"a program that takes the second time", {{}, {}, {{0x30000, 1}}}, FlashStatus::Written,
         {0x00000, 0x10000, 0x20000, 0x30000, 0x40000, 0x50000, 0x60000, 0x70000, 0x78000, 0x7A000}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("backup.ngc"));
        FlashCartridge cartridge{before, k4Mbit};
        cartridge.faults = c.faults;
        auto reader = insert_cartridge(cartridge);
        const flash::FlashOutcome outcome = flash(image);
        EXPECT_EQ(outcome.status, c.status);
        expect_backup_of(before);
        EXPECT_TRUE(outcome.backup_written);
        EXPECT_EQ(blocks_in(outcome, BlockRecord::State::Written), c.written);
        const BlockRecord* half = outcome.half_written();
        EXPECT_EQ(half ? std::optional<std::uint32_t>(half->address) : std::nullopt, c.half_written);
        const auto protected_blocks = blocks_in(outcome, BlockRecord::State::Protected);
        EXPECT_EQ(protected_blocks.empty() ? std::nullopt : std::optional<std::uint32_t>(protected_blocks[0]),
                  c.protected_block);
        // The truth of it: written blocks hold the image, the blocks after the
        // stop hold what they held, and the protected one too.
        const std::vector<unsigned char> now = cartridge_of(*reader);
        for (const BlockRecord& block : outcome.blocks) {
            SCOPED_TRACE(block.address);
            const auto from = now.begin() + block.address;
            const auto to = from + block.size;
            if (block.state == BlockRecord::State::Written) {
                EXPECT_TRUE(std::equal(from, to, image.begin() + block.address));
            } else if (block.state == BlockRecord::State::Untouched || block.state == BlockRecord::State::Protected) {
                EXPECT_TRUE(std::equal(from, to, before.begin() + block.address));
            }
        }
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
        if (c.status != FlashStatus::Written) {
            // A chip that failed is reset before the run ends.
            const sim::FlashLog log = reader->flash_log();
            ASSERT_FALSE(log.events().empty());
            EXPECT_EQ(log.events().back().kind, Kind::Reset);
        }
    }
}

TEST_F(FlashRunTest, BytesAChipStillBusyMissedAreWrittenOneByOne)
{
    // The worst program time of these chips, behind a reader faster than that.
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const std::vector<unsigned char> image = homebrew_image(0x80000, 3);
    FlashCartridge cartridge{before, k4Mbit};
    cartridge.times.program = std::chrono::microseconds(300);
    auto reader = insert_cartridge(cartridge);
    const flash::FlashOutcome outcome = flash(image, true);
    ASSERT_EQ(outcome.status, FlashStatus::Written);
    EXPECT_TRUE(cartridge_of(*reader) == image);
    EXPECT_GT(reader->flash_log().count(Kind::Ignored), 0u) << "the chip did miss sequences";
    EXPECT_GT(outcome.bytes_programmed, recorder.total_programmed) << "and those bytes were programmed again";
}

}  // namespace
}  // namespace orvik::test
