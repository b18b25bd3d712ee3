// The flash run's endings before the image is whole, against the in-process
// simulated reader: an unplugged reader, a stop, the question declined, the
// refusals before any change, and a cartridge that reads otherwise from one
// read to the next; each leaves the backup whole and says what it left.
#include <QFile>

#include "tests/core/cartridge_image.h"
#include "tests/flash/flash_run_fixture.h"
#include "tests/support/probe_faults.h"
#include "tests/support/reader_held_elsewhere.h"

namespace orvik::test {
namespace {

using flash::BlockRecord;
using flash::FlashStatus;
using Kind = sim::FlashEvent::Kind;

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

// One command file or read of the chips' probe that fails leaves what the
// chips took unknown: the run is refused before any change, and neither a
// mirror nor a chip 1 left out shapes a backup or a plan.
TEST_F(FlashRunTest, AProbeThatDidNotGoThroughChangesNothing)
{
    const std::vector<unsigned char> image = homebrew_image(0x200000);
    for (const bool mirroring_bus : {false, true}) {
        SCOPED_TRACE(mirroring_bus ? "one chip on a mirroring bus" : "two chips");
        const std::vector<unsigned char> before = cartridge_image(mirroring_bus ? 0x200000 : 0x400000);
        for (const ProbeFault& f : probe_faults()) {
            SCOPED_TRACE(f.name);
            QFile::remove(path("backup.ngc"));
            FlashCartridge cartridge(before, k16Mbit, mirroring_bus ? std::nullopt : std::optional(k16Mbit));
            cartridge.mirroring_bus = mirroring_bus;
            auto reader = insert_cartridge(cartridge);
            sim.inject(f.fault);
            const flash::FlashOutcome outcome = flash(image);
            const bool command = f.fault.kind == sim::Fault::Kind::WriteFails;
            EXPECT_EQ(outcome.status, command ? FlashStatus::CommandFailed : FlashStatus::WindowUnreadable);
            EXPECT_TRUE(outcome.chip_sizes.empty());
            const QString reason = QString::fromStdString(f.fault.file) + ": Input/output error";
            EXPECT_EQ(outcome.errors, std::vector<QString>{reason});
            EXPECT_FALSE(outcome.changes_began);
            EXPECT_FALSE(outcome.backup_written);
            EXPECT_FALSE(QFile::exists(path("backup.ngc")));
            EXPECT_TRUE(reader->cartridge_contents() == before);
            EXPECT_FALSE(reader->cartridge_in_identifier_mode());
            sim.detach('E');
        }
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
