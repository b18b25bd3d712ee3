// The flash run against the in-process simulated reader: round trips, what
// is erased and programmed and what is left alone, every fault the chips can
// show, and what each failure leaves behind: the backup whole, and the
// cartridge as the outcome says.
#include <QFile>

#include <chrono>

#include "device/cartridge_layout.h"
#include "runs/flash_run.h"
#include "tests/core/cartridge_image.h"
#include "tests/flash/flash_fixture.h"
#include "tests/support/reader_held_elsewhere.h"

namespace orvik::test {
namespace {

using flash::BlockRecord;
using flash::FlashStatus;
using Kind = sim::FlashEvent::Kind;

struct Recorder : EntrySink {
    void entry(const Entry& entry) override
    {
        if (entry.kind == EntryKind::ReaderBusy && stop_when_busy)
            stop = true;
    }
    void block(std::uint32_t address) override { block_address = address; }
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        if (phase != RunPhase::Erasing && phase != RunPhase::Writing && phase != RunPhase::ReadingBack)
            return;
        last_programmed = done;
        total_programmed = total;
        if (on_step)
            on_step(block_address, phase);
    }
    bool stop_requested() override { return stop; }

    std::uint32_t block_address = 0;
    std::uint64_t last_programmed = 0;
    std::uint64_t total_programmed = 0;
    bool stop = false;
    bool stop_when_busy = false;  // a stop asked while the run waits for a reader another run holds
    // Each time the writing reports, with the block being written.
    std::function<void(std::uint32_t, RunPhase)> on_step;
};

// The blocks of the outcome in a state, by cartridge address.
std::vector<std::uint32_t> blocks_in(const flash::FlashOutcome& outcome, BlockRecord::State state)
{
    std::vector<std::uint32_t> found;
    for (const BlockRecord& block : outcome.blocks) {
        if (block.state == state)
            found.push_back(block.address);
    }
    return found;
}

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

class FlashRunTest : public FlashFixture {
protected:
    flash::FlashOutcome flash(const std::vector<unsigned char>& image, bool system_block = false)
    {
        flash::FlashRequest request;
        request.image = image_file(image);
        request.backup = path("backup.ngc");
        request.system_block = system_block;
        request.confirm = confirm;
        return flash::run_flash(request, recorder);
    }

    // Every failure leaves the whole cartridge as it was before in the backup.
    void expect_backup_of(const std::vector<unsigned char>& before)
    {
        EXPECT_TRUE(contents("backup.ngc") == bytes(before)) << "the backup is the whole cartridge as it was";
    }

    Recorder recorder;
    std::function<bool(flash::FlashPlan&)> confirm;  // not set: no question
};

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

// An erase far longer than a status read takes, so the reads see the chip
// busy however the machine is loaded.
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
        cartridge.times.erase = 300ms;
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

TEST_F(FlashRunTest, AnUnpluggedReaderStopsItAtOnce)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const std::vector<unsigned char> image = homebrew_image(0x80000);
    // Count the commands of a whole run, and where its erases and programs begin.
    std::size_t first_program = 0;
    std::size_t second_erase = 0;
    {
        auto reader = insert_cartridge({before, k4Mbit});
        ASSERT_EQ(flash(image).status, FlashStatus::Written);
        // An erase ends with 30 three bus writes after its 80; a program's A0
        // comes third, after AA and 55.
        std::vector<unsigned char> values;
        int erases = 0;
        for (const auto& file : reader->command_files()) {
            for (const sim::DecodedSector& sector : file.sectors) {
                values.push_back(sector.code == 0x0208 ? sector.data_byte() : 0);
                const std::size_t n = values.size();
                if (n > 3 && values[n - 1] == 0x30 && values[n - 4] == 0x80 && ++erases == 2)
                    second_erase = n;
                if (n > 2 && values[n - 1] == 0xA0 && values[n - 2] == 0x55 && first_program == 0)
                    first_program = n;
            }
        }
        ASSERT_GT(second_erase, first_program);
        QFile::remove(path("backup.ngc"));
    }
    const struct {
        const char* name;
        long after;
        std::uint32_t half_written;
    } cases[] = {
        {"mid-erase", static_cast<long>(second_erase), 0x10000},
        {"mid-program", static_cast<long>(first_program) + 400, 0x00000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("backup.ngc"));
        FlashCartridge cartridge{before, k4Mbit};
        cartridge.unplug_after_commands = c.after;
        insert_cartridge(cartridge);
        const flash::FlashOutcome outcome = flash(image);
        EXPECT_EQ(outcome.status, FlashStatus::DeviceFailed);
        EXPECT_TRUE(outcome.changes_began);
        ASSERT_NE(outcome.half_written(), nullptr);
        EXPECT_EQ(outcome.half_written()->address, c.half_written);
        ASSERT_FALSE(outcome.errors.empty());
        EXPECT_TRUE(outcome.errors.front().startsWith("CMD.CMD: ") || outcome.errors.front().startsWith("DUMP.ROM: "))
            << outcome.errors.front().toStdString();
        expect_backup_of(before);
    }
}

// A stop while another run holds the reader ends the wait: stopped, not
// "no reader" once the wait has run out.
TEST_F(FlashRunTest, AStopEndsTheWaitForABusyReader)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    ReaderHeldElsewhere other(insert_cartridge({before, k4Mbit}));
    ASSERT_TRUE(other.held());
    recorder.stop_when_busy = true;
    const flash::FlashOutcome outcome = flash(homebrew_image(0x80000));
    EXPECT_EQ(outcome.status, FlashStatus::Stopped);
    EXPECT_FALSE(outcome.backup_written);
    EXPECT_FALSE(QFile::exists(path("backup.ngc")));
}

TEST_F(FlashRunTest, AStopFinishesTheBlockInProgress)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const std::vector<unsigned char> image = homebrew_image(0x80000);
    auto reader = insert_cartridge({before, k4Mbit});
    // Asked while block 1 is being written.
    recorder.on_step = [this](std::uint32_t block, RunPhase step) {
        if (block == 0x10000 && step == RunPhase::Writing)
            recorder.stop = true;
    };
    const flash::FlashOutcome outcome = flash(image);
    EXPECT_EQ(outcome.status, FlashStatus::Stopped);
    EXPECT_TRUE(outcome.changes_began);
    EXPECT_EQ(blocks_in(outcome, BlockRecord::State::Written), (std::vector<std::uint32_t>{0x00000, 0x10000}));
    EXPECT_EQ(outcome.half_written(), nullptr);
    const std::vector<unsigned char> now = cartridge_of(*reader);
    EXPECT_TRUE(std::equal(now.begin(), now.begin() + 0x20000, image.begin()));
    EXPECT_TRUE(std::equal(now.begin() + 0x20000, now.end(), before.begin() + 0x20000));
    const sim::FlashLog log = reader->flash_log();
    ASSERT_FALSE(log.events().empty());
    EXPECT_EQ(log.events().back().kind, Kind::Reset);
    expect_backup_of(before);
}

// The question comes once the backup is on disk and the blocks planned, and
// before any erase or program: a no leaves the chips untouched.
TEST_F(FlashRunTest, TheQuestionComesAfterTheBackupAndBeforeAnyChange)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    // Block 0 takes an erase, block 1 programming alone, block 2 is as the image.
    std::vector<unsigned char> image(before.begin(), before.begin() + 0x30000);
    const auto not_ff = [](unsigned char b) { return b != 0xFF; };
    *std::find_if(image.begin() + 0x100, image.begin() + 0x10000, not_ff) = 0xFF;  // a bit from 0 to 1
    const auto block0 = static_cast<std::uint64_t>(std::count_if(image.begin(), image.begin() + 0x10000, not_ff));
    const auto block1 = static_cast<std::uint64_t>(
        std::count_if(image.begin() + 0x10000, image.begin() + 0x10010, [](unsigned char b) { return b != 0x00; }));
    std::fill(image.begin() + 0x10000, image.begin() + 0x10010, 0x00);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "confirmed" : "declined");
        QFile::remove(path("backup.ngc"));
        auto reader = insert_cartridge({before, k4Mbit});
        int asked = 0;
        confirm = [&](const flash::FlashPlan& plan) {
            ++asked;
            EXPECT_EQ(plan.blocks_to_erase, 1);
            EXPECT_EQ(plan.bytes_to_write, block0 + block1);
            EXPECT_EQ(plan.backup, path("backup.ngc"));
            expect_backup_of(before);
            EXPECT_EQ(reader->flash_log().count(Kind::Erase) + reader->flash_log().count(Kind::Program), 0u);
            return yes;
        };
        const flash::FlashOutcome outcome = flash(image);
        EXPECT_EQ(asked, 1);
        expect_backup_of(before);
        if (yes) {
            EXPECT_EQ(outcome.status, FlashStatus::Written);
            EXPECT_TRUE(std::equal(image.begin(), image.end(), cartridge_of(*reader).begin()));
        } else {
            EXPECT_EQ(outcome.status, FlashStatus::Declined);
            EXPECT_FALSE(outcome.changes_began);
            EXPECT_TRUE(outcome.backup_written);
            EXPECT_TRUE(cartridge_of(*reader) == before);
            EXPECT_EQ(reader->flash_log().count(Kind::Erase) + reader->flash_log().count(Kind::Program), 0u);
        }
    }
}

TEST_F(FlashRunTest, RefusedBeforeAnyChange)
{
    const std::vector<unsigned char> cartridge = cartridge_image(0x80000);
    QFile taken(path("backup.ngc"));
    struct Case {
        const char* name;
        FlashCartridge cartridge;
        std::vector<unsigned char> image;
        bool backup_exists;
        FlashStatus status;
    };
    const Case cases[] = {
        {"mask ROM", FlashCartridge::mask_rom_of(cartridge), homebrew_image(0x80000), false, FlashStatus::NotFlash},
        {"unknown chip", {cartridge, sim::FlashIdentifier{0x01, 0x2F, 0x00, 0x83}}, homebrew_image(0x80000), false, FlashStatus::NotFlash},
        {"image larger than the chips", {cartridge, k4Mbit}, homebrew_image(0x100000), false,
         FlashStatus::ImageTooLarge},
        {"image larger than any cartridge", {cartridge, k4Mbit}, std::vector<unsigned char>(0x400001, 0xFF), false,
         FlashStatus::ImageTooLarge},
        {"empty image", {cartridge, k4Mbit}, {}, false, FlashStatus::ImageEmpty},
        {"backup file exists", {cartridge, k4Mbit}, homebrew_image(0x80000), true, FlashStatus::BackupExists},
        {"a reader that takes only new command files", {cartridge, k4Mbit}, homebrew_image(0x80000), false,
         FlashStatus::CommandsNotTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("backup.ngc"));
        FlashCartridge inserted = c.cartridge;
        inserted.ignores_rewritten_sectors = c.status == FlashStatus::CommandsNotTaken;
        if (c.backup_exists) {
            ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
            taken.write("mine");
            taken.close();
        }
        auto reader = insert_cartridge(inserted);
        const flash::FlashOutcome outcome = flash(c.image);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_FALSE(outcome.changes_began);
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
        EXPECT_FALSE(outcome.backup_written);
        EXPECT_EQ(contents("backup.ngc"), c.backup_exists ? QByteArray("mine") : QByteArray());
        EXPECT_TRUE(cartridge_of(*reader) == cartridge);
        // Nothing but the identifier probe and its reset reached the chips.
        const sim::FlashLog log = reader->flash_log();
        for (const sim::FlashEvent& event : log.events())
            EXPECT_TRUE(event.kind == Kind::IdentifierRead || event.kind == Kind::Reset) << sim::flash_log_line(event);
        EXPECT_EQ(entries().size(), c.backup_exists ? 2 : 1) << entries().join(' ').toStdString();
    }
}

TEST_F(FlashRunTest, UnstableReadsChangeNothing)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    sim::ReaderConfig config;
    config.cartridge = sim::CartridgeModel::flash(before, k4Mbit);
    config.bit_flips = {{0x4abcd, 0x10, 1, 1}};
    auto reader = attach_reader('E', config);
    const flash::FlashOutcome outcome = flash(homebrew_image(0x80000));
    EXPECT_EQ(outcome.status, FlashStatus::ReadsDiffer);
    EXPECT_EQ(outcome.offset, 0x4abcdu);
    EXPECT_FALSE(outcome.backup_written);
    EXPECT_EQ(reader->flash_log().count(Kind::Erase), 0u);
    EXPECT_EQ(reader->flash_log().count(Kind::Program), 0u);
}

// A question may stay open while the cartridge is swapped or its contacts
// move: after a yes the cartridge must still be what was backed up.
TEST_F(FlashRunTest, ACartridgeChangedWhileAskedIsNotWritten)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    sim::ReaderConfig config;
    config.cartridge = sim::CartridgeModel::flash(before, k4Mbit);
    // Past the backup's two reads, the byte reads otherwise.
    config.bit_flips = {{0x4abcd, 0x10, 2, 0}};
    auto reader = attach_reader('E', config);
    confirm = [](const flash::FlashPlan&) { return true; };
    const flash::FlashOutcome outcome = flash(homebrew_image(0x80000));
    EXPECT_EQ(outcome.status, FlashStatus::ChangedWhileAsked);
    EXPECT_EQ(outcome.offset, 0x4abcdu);
    EXPECT_FALSE(outcome.changes_began);
    expect_backup_of(before);
    EXPECT_EQ(reader->flash_log().count(Kind::Erase), 0u);
    EXPECT_EQ(reader->flash_log().count(Kind::Program), 0u);
}

}  // namespace
}  // namespace orvik::test
