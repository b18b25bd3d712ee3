// The backup against the in-process simulated reader: round trips, where the
// size comes from, verification, unstable reads, and what an interrupted
// backup leaves behind (nothing).
#include <QDir>
#include <QFile>

#include "runs/backup_run.h"
#include "device/cartridge_layout.h"
#include "device/cartridge_range.h"
#include "device/second_chip.h"
#include "tests/backup/backup_fixture.h"
#include "tests/support/cartridge_blocks.h"
#include "tests/support/probe_faults.h"
#include "tests/support/reader_held_elsewhere.h"

namespace orvik::test {
namespace {

using backup::BackupStatus;
using backup::BackupWarning;
using backup::SizeSource;

// A read of a whole-cartridge pass, as opposed to the 1024-byte reads before it.
bool pass_read(const sim::Call& call)
{
    return call.op == sim::Operation::Read && call.size > 1024;
}

// Keeps what run_backup reports so that a test can look at it after the run. Nothing is cleared
// between runs, so a test that loops over cases sees the sum of them unless it assigns a fresh
// Recorder first.
struct Recorder : backup::BackupObserver {
    void entry(const Entry& entry) override
    {
        if (entry.kind == EntryKind::ReaderBusy)
            ++busy;
    }
    // Each whole read starts its phase from 0: Reading, then Verifying.
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        // A pass is recognised by its report with done at 0, which is why passes.size() can be
        // compared with the number of passes in the outcome.
        if (done == 0)
            passes.emplace_back(phase, total);
        // Overwritten by each report, including the 0 that opens a pass, so after a run it tells
        // how far the last pass got and not the sum of both.
        last_progress = done;
    }
    // An empty std::function converts to false, so a test that sets no stop is not interrupted.
    // Calling it without that check would throw std::bad_function_call.
    bool stop_requested() override { return stop && stop(); }
    void warning(const BackupWarning& warning) override { warnings.push_back(warning); }

    std::vector<std::pair<RunPhase, std::uint64_t>> passes;
    std::uint64_t last_progress = 0;
    std::vector<BackupWarning> warnings;
    int busy = 0;
    std::function<bool()> stop;
};

// Runs backups into the fixture's folder with one recorder. GoogleTest builds a new fixture object
// for each test, so the recorder starts empty per test, but not per case inside a test.
class BackupRunTest : public BackupFixture {
protected:
    // The request is taken by value, so filling in the default file name leaves the caller's
    // request as it was.
    backup::BackupOutcome back_up(backup::BackupRequest request = {})
    {
        if (request.file.isEmpty())
            request.file = path("image.ngc");
        return backup::run_backup(request, recorder);
    }

    Recorder recorder;
};

TEST_F(BackupRunTest, RoundTripWithTheSizeTheFlashChipsTell)
{
    struct Case {
        std::size_t size;
        // In these rows the second identifier byte goes with the chip's size: 0xAB with 0x80000,
        // 0x2C with 0x100000, 0x2F with 0x200000. The two-chip row is 0x200000 twice, hence
        // 0x400000.
        sim::FlashIdentifier first, second;
        bool second_chip;
        bool mirroring_bus = false;
    };
    // Chip 1 is asked only behind a 16 Mbit chip 0; behind a lone one, the
    // window ends there, or, on a bus that mirrors, chip 0 answers again.
    const Case cases[] = {
        {0x80000, {0x98, 0xAB, 0x00, 0x83}, {}, false},
        {0x100000, {0xEC, 0x2C, 0x00, 0x83}, {}, false},
        {0x200000, {0xB0, 0x2F, 0x00, 0x83}, {}, false},
        {0x400000, {0x98, 0x2F, 0x00, 0x83}, {0xEC, 0x2F, 0x00, 0x84}, true},
        {0x200000, {0x98, 0x2F, 0x00, 0x83}, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The size 0x200000 stands in two rows, so the size alone would not tell which of them
        // failed.
        SCOPED_TRACE(c.mirroring_bus ? "mirroring bus" : "");
        const std::vector<unsigned char> image = cartridge_image(c.size);
        sim::ReaderConfig config;
        config.cartridge = sim::CartridgeModel::flash(image, c.first, c.second);
        config.mirroring_bus = c.mirroring_bus;
        auto reader = attach_reader('E', config);
        // The file of the previous case has to go first: the request does not ask for replacement,
        // and an existing file ends a backup with FileExists.
        QFile::remove(path("image.ngc"));
        const backup::BackupOutcome outcome = back_up();
        ASSERT_EQ(outcome.status, BackupStatus::Written);
        EXPECT_EQ(contents("image.ngc"), bytes(image));
        // The list must be exactly this one name, so a temporary file left beside the image fails
        // here too.
        EXPECT_EQ(entries(), QStringList{"image.ngc"});
        EXPECT_EQ(outcome.size, c.size);
        EXPECT_EQ(outcome.size_source, SizeSource::FlashChips);
        // On the mirroring bus chip 0 answers at the second address as well, yet no second chip
        // may be reported and the size stays 0x200000.
        EXPECT_EQ(outcome.chips.second.has_value(), c.second_chip);
        // Two bools are compared, so this checks both directions: Mirror is found on the mirroring
        // bus and is not found in the other rows.
        EXPECT_EQ(outcome.chips.second_base == device::SecondBase::Mirror, c.mirroring_bus)
            << "chip 0 answering again is no chip 1";
        EXPECT_EQ(outcome.passes, 2) << "an image no list knows is read twice";
        EXPECT_FALSE(reader->cartridge_in_identifier_mode()) << "both chips are back in array read";
    }
}

// One command file or read of the chips' probe that fails leaves what the
// chips took unknown: a chip may have missed its identifier read or its
// reset. No size comes from such a probe, so neither a mirror taken for chip 1
// nor a chip 1 left out ends in a backup said to be whole: the backup says
// which file failed, and why.
TEST_F(BackupRunTest, AProbeThatDidNotGoThroughGivesNoSize)
{
    // Both setups have a tempting wrong answer. Two chips of 0x200000 would pass for one if chip 1
    // were missed, and one chip would pass for 0x400000 if its mirror were taken for chip 1.
    const std::vector<unsigned char> two_chips = cartridge_image(0x400000);
    const std::vector<unsigned char> one_chip = cartridge_image(0x200000);
    for (const bool mirroring_bus : {false, true}) {
        SCOPED_TRACE(mirroring_bus ? "one chip on a mirroring bus" : "two chips");
        for (const ProbeFault& f : probe_faults()) {
            SCOPED_TRACE(f.name);
            // A new reader for each fault, so the chip modes left by one broken probe cannot reach
            // the next case.
            sim::ReaderConfig config;
            config.cartridge = sim::CartridgeModel::flash(mirroring_bus ? one_chip : two_chips);
            config.mirroring_bus = mirroring_bus;
            auto reader = attach_reader('E', config);
            sim.inject(f.fault);
            const backup::BackupOutcome outcome = back_up();
            // The kind of fault picks the expected status: a failed write means a command file did
            // not go through, and whatever else probe_faults() lists is expected to show as an
            // unreadable window.
            const bool command = f.fault.kind == sim::Fault::Kind::WriteFails;
            EXPECT_EQ(outcome.status, command ? BackupStatus::CommandFailed : BackupStatus::WindowUnreadable)
                << "size " << outcome.size;
            // The file named must be the one the fault was set on, so blaming a different step of
            // the probe fails the test.
            EXPECT_EQ(outcome.reason, QString::fromStdString(f.fault.file) + ": Input/output error");
            EXPECT_EQ(outcome.passes, 0);
            EXPECT_TRUE(entries().isEmpty());
            // Even after a failed step the chips have to be back in array read, because in
            // identifier mode a read returns chip data in place of cartridge data.
            EXPECT_FALSE(reader->cartridge_in_identifier_mode());
            sim.detach('E');
        }
    }
}

// Covers the other two sources of a size. The catalogue answers when the chips cannot, a given
// size works when neither can, and without any of them the backup ends before a whole read.
TEST_F(BackupRunTest, SizeFromTheCatalogueOrAsGiven)
{
    // Game 85 is Pac-Man, a 512 KiB mask ROM in the catalogue; 0x1234 is no game.
    const std::vector<unsigned char> pac_man = cartridge_image(0x80000, 85);
    const std::vector<unsigned char> unknown = cartridge_image(0x100000, 0x1234);
    struct Case {
        const char* name;
        sim::CartridgeModel cartridge;
        std::optional<std::uint32_t> given;
        BackupStatus status;
        // Compared for Written rows alone. The SizeUnknown row leaves the loop body earlier, so
        // its FlashChips is a filler.
        SizeSource source;
        std::vector<unsigned char> written;
    };
    // The first two rows reach the catalogue by different ways: a mask ROM has no identifier to
    // give, while the flash chip gives one that leads to no size.
    const Case cases[] = {
        {"mask ROM of a catalogued game", sim::CartridgeModel::mask_rom(pac_man), {}, BackupStatus::Written,
         SizeSource::Catalogue, pac_man},
        {"unknown chip of a catalogued game", sim::CartridgeModel::flash(pac_man, {0x01, 0x2F, 0x00, 0x83}), {},
         BackupStatus::Written, SizeSource::Catalogue, pac_man},
        {"mask ROM of no catalogued game", sim::CartridgeModel::mask_rom(unknown), {}, BackupStatus::SizeUnknown,
         SizeSource::FlashChips, {}},
        {"the same with its size given", sim::CartridgeModel::mask_rom(unknown), 0x100000, BackupStatus::Written,
         SizeSource::Option, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        insert(c.cartridge);
        // Besides avoiding FileExists, this clears the folder for the SizeUnknown row, which
        // expects it empty although the row before wrote an image.
        QFile::remove(path("image.ngc"));
        backup::BackupRequest request;
        request.size = c.given;
        const backup::BackupOutcome outcome = back_up(request);
        EXPECT_EQ(outcome.status, c.status);
        if (c.status != BackupStatus::Written) {
            EXPECT_TRUE(entries().isEmpty());
            EXPECT_EQ(outcome.passes, 0);
            continue;
        }
        EXPECT_EQ(outcome.size_source, c.source);
        EXPECT_EQ(contents("image.ngc"), bytes(c.written));
    }
    // The recorder was not reset, so this covers all four runs. A given size raises no warning
    // when no other source has a size to disagree with.
    EXPECT_TRUE(recorder.warnings.empty());
}

// The given size wins over the size found, and the difference is reported as a warning, not as a
// failure.
TEST_F(BackupRunTest, AGivenSizeThatDisagreesIsReadWithAWarning)
{
    const std::vector<unsigned char> image = cartridge_image(0x400000);
    insert(sim::CartridgeModel::flash(image));
    backup::BackupRequest request;
    // Half of the 0x400000 the chips tell, so the file must hold exactly the first 0x200000 bytes
    // of the image.
    request.size = 0x200000;
    const backup::BackupOutcome outcome = back_up(request);
    ASSERT_EQ(outcome.status, BackupStatus::Written);
    EXPECT_EQ(contents("image.ngc"), bytes(image).left(0x200000));
    // ASSERT, because the lines below index the first warning.
    ASSERT_EQ(recorder.warnings.size(), 1u);
    EXPECT_EQ(recorder.warnings[0].kind, BackupWarning::Kind::SizeDisagrees);
    EXPECT_EQ(recorder.warnings[0].given, 0x200000u);
    EXPECT_EQ(recorder.warnings[0].found, 0x400000u);
    EXPECT_EQ(recorder.warnings[0].found_from, SizeSource::FlashChips);
}

// A SHA-1 match saves the second pass. A match of CRC-32 alone counts as no match, costs two
// passes and adds a warning.
TEST_F(BackupRunTest, OnlyASha1MatchVerifiesAnImage)
{
    const std::vector<unsigned char> image = cartridge_image(0x100000, 0x1234, 0x10, "VERIFY");
    // Another image forged to the same CRC-32: a list entry for it matches the
    // cartridge's CRC-32 and size, but not its SHA-1.
    std::vector<unsigned char> forged = cartridge_image(0x100000, 0x4321, 0x10, "FORGED");
    // Must come before known_image(forged, ...) below, which has to describe the changed bytes.
    // The name "x" does not matter, as only the CRC-32 of that entry is used.
    force_crc32(forged, known_image(image, "x").crc32);
    const backup::KnownImage real = known_image(image, "The Real One");
    const backup::KnownImage lookalike = known_image(forged, "Lookalike");
    // The cases prove something only while the two images share a CRC-32 and differ in SHA-1, so
    // the test stops here if the forgery did not work.
    ASSERT_EQ(real.crc32, lookalike.crc32);
    ASSERT_NE(real.sha1, lookalike.sha1);

    struct Case {
        const char* name;
        std::vector<backup::KnownImage> known;
        std::optional<std::string> verified;
        int passes;
        std::size_t warnings;
    };
    // In the first row the lookalike stands before the real entry: the search must go on past a
    // CRC-32 match, and the later SHA-1 match must leave no warning behind.
    const Case cases[] = {
        {"on the list", {lookalike, real}, "The Real One", 1, 0},
        {"only its CRC-32 is", {lookalike}, std::nullopt, 2, 1},
        {"not on the list", {}, std::nullopt, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        insert(sim::CartridgeModel::flash(image, {0x98, 0x2C, 0x00, 0x83}));
        QFile::remove(path("image.ngc"));
        // Passes and warnings add up across runs. Without the reset the second case would count 1
        // + 2 = 3 passes where 2 are expected.
        recorder = {};
        backup::BackupRequest request;
        request.known = c.known;
        const backup::BackupOutcome outcome = back_up(request);
        ASSERT_EQ(outcome.status, BackupStatus::Written);
        EXPECT_EQ(outcome.sums->sha1, real.sha1);
        EXPECT_EQ(outcome.sums->crc32, real.crc32);
        // Reduces the matched entry to its name, or to nothing, so that it compares directly with
        // the row's expectation.
        EXPECT_EQ(outcome.verified ? std::optional<std::string>(outcome.verified->name) : std::nullopt, c.verified);
        EXPECT_EQ(outcome.passes, c.passes);
        // The observer must have seen as many passes begin as the outcome claims.
        EXPECT_EQ(recorder.passes.size(), static_cast<std::size_t>(c.passes));
        ASSERT_EQ(recorder.warnings.size(), c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(recorder.warnings[0].kind, BackupWarning::Kind::Crc32Only);
            EXPECT_EQ(recorder.warnings[0].image.name, "Lookalike");
        }
        EXPECT_EQ(contents("image.ngc"), bytes(image));
    }
}

TEST_F(BackupRunTest, ReadsThatDifferFailWithTheFirstOffset)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    // The second read of each byte flips a bit; the first differing one is named.
    insert(sim::CartridgeModel::flash(image), {{0x1F0001, 0x80, 1, 1}, {0x12345, 0x01, 1, 1}});
    const backup::BackupOutcome outcome = back_up();
    EXPECT_EQ(outcome.status, BackupStatus::ReadsDiffer);
    // The higher offset 0x1F0001 is listed first among the flips, so 0x12345 can only come from
    // comparing the data in address order.
    EXPECT_EQ(outcome.offset, 0x12345u);
    // The second pass counts although it was cut short.
    EXPECT_EQ(outcome.passes, 2);
    EXPECT_LT(recorder.last_progress, 0x200000u) << "the second read stops where it differs";
    EXPECT_TRUE(entries().isEmpty());
}

// The header read before the image names it and tells its size; the image's
// own header must be the same bytes, even where both whole reads agree and
// a list of known images vouches for the image.
TEST_F(BackupRunTest, AHeaderReadThatDiffersFromTheImageIsAnUnstableRead)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "a known image" : "read twice");
        // The reads that cover 0x24: the report's opening read, the identifier
        // read, then the header read, which alone flips.
        insert(sim::CartridgeModel::flash(image), {{0x24, 0x01, 2, 1}});
        backup::BackupRequest request;
        // The entry is made from the true image, and the flip hits the header read alone, so the
        // whole read matches this entry's SHA-1. The differing header must still win over that
        // match.
        if (known)
            request.known = {known_image(image, "Known")};
        const backup::BackupOutcome outcome = back_up(request);
        EXPECT_EQ(outcome.status, BackupStatus::ReadsDiffer);
        EXPECT_EQ(outcome.offset, 0x24u);
        EXPECT_EQ(outcome.passes, 1) << "said as soon as the first whole read is in";
        EXPECT_TRUE(entries().isEmpty());
    }
}

// Whatever ends the run, and however late, the folder must be empty afterwards: no image and no
// temporary file.
TEST_F(BackupRunTest, AnInterruptedBackupLeavesNothing)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    // The number of large reads in one pass. Read number chunks_per_read is the last of the first
    // pass, the next one opens the second, and 2 * chunks_per_read ends it.
    const std::uint32_t chunks_per_read = 0x200000 / device::kRangeChunk;
    struct Case {
        const char* name;
        std::vector<sim::Fault> faults;
        int unplug_after_reads;  // of DUMP.ROM's large reads; -1 for never
        int stop_after_reads;    // -1 for never
        std::optional<std::uint32_t> size;
        BackupStatus status;
    };
    // The stop after 2 * chunks_per_read reads comes when all data is in and has been compared,
    // and it must still keep the file from being written. The last row asks for 0x400000 from a
    // cartridge of 0x200000.
    const Case cases[] = {
        {"unplugged during the first read", {}, 1, -1, {}, BackupStatus::WindowUnreadable},
        {"unplugged during the second read", {}, static_cast<int>(chunks_per_read) + 1, -1, {},
         BackupStatus::WindowUnreadable},
        {"stopped during the first read", {}, -1, 1, {}, BackupStatus::Stopped},
        {"stopped after the last read", {}, -1, static_cast<int>(2 * chunks_per_read), {}, BackupStatus::Stopped},
        {"a read fails", {{sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM", 0, 6, 1}}, -1, -1, {},
         BackupStatus::WindowUnreadable},
        {"DUMP.ROM ends before the size given", {}, -1, -1, 0x400000, BackupStatus::WindowTooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own platform, so an unplugged drive, a leftover fault or a call hook
        // cannot reach the next case.
        sim::SimulatedPlatform os;
        platform::install(&os);
        sim::SimDrive drive;
        drive.label = "NGPREADER";
        sim::ReaderConfig config;
        config.cartridge = sim::CartridgeModel::flash(image);
        drive.reader = std::make_shared<sim::ReaderModel>(config);
        os.attach('E', drive);
        for (const sim::Fault& fault : c.faults)
            os.inject(fault);
        int large_reads = 0;
        os.set_after_call([&](const sim::Call& call) {
            // The counter moves on large reads alone, because && stops at the first false. It
            // starts at 1 when compared, so -1 does not match. The hook runs after the call, so
            // the read with that number still succeeds and a later one meets the missing drive.
            if (pass_read(call) && ++large_reads == c.unplug_after_reads)
                os.detach('E');
        });
        backup::BackupRequest request;
        request.size = c.size;
        // Uses >= so that the answer stays yes however often it is asked. The test for -1 is
        // needed because 0 >= -1 would stop at once. The lambda refers to locals of this
        // iteration, so it has to be set anew before each run.
        recorder.stop = [&] { return c.stop_after_reads >= 0 && large_reads >= c.stop_after_reads; };
        const backup::BackupOutcome outcome = back_up(request);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
        // The fixture's platform has to be back before os goes out of scope, or the installed
        // pointer would refer to a destroyed object.
        platform::install(&sim);
    }
}

TEST_F(BackupRunTest, AnExistingFileIsKeptUnlessItMayBeReplaced)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000);
    insert(sim::CartridgeModel::flash(image, {0x98, 0xAB, 0x00, 0x83}));
    QFile old(path("image.ngc"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older image");
    // Closing writes the buffered text out, so the backup and the comparison below see the whole
    // old content.
    old.close();

    // Left at its defaults, which must mean that an existing file is kept.
    backup::BackupRequest keep;
    const backup::BackupOutcome kept = back_up(keep);
    EXPECT_EQ(kept.status, BackupStatus::FileExists);
    EXPECT_EQ(kept.passes, 0) << "said before the cartridge is read";
    EXPECT_EQ(contents("image.ngc"), "an older image");

    backup::BackupRequest replace;
    replace.replace = true;
    EXPECT_EQ(back_up(replace).status, BackupStatus::Written);
    EXPECT_EQ(contents("image.ngc"), bytes(image));
    // The new image takes the old one's place, with no second file beside it.
    EXPECT_EQ(entries(), QStringList{"image.ngc"});
}

// The file is not there when the backup starts, so a check at the start cannot catch it. The
// refusal has to come when the finished image is put in place.
TEST_F(BackupRunTest, AFileThatAppearsDuringTheBackupIsKept)
{
    insert(sim::CartridgeModel::flash(cartridge_image(0x80000), {0x98, 0xAB, 0x00, 0x83}));
    sim.set_after_call([this](const sim::Call& call) {
        QFile late(path("image.ngc"));
        // The file appears after the first large read, and the exists() check keeps later reads
        // from writing it again.
        if (pass_read(call) && !late.exists() && late.open(QIODevice::WriteOnly))
            late.write("written by someone else meanwhile");
    });
    const backup::BackupOutcome outcome = back_up();
    EXPECT_EQ(outcome.status, BackupStatus::FileExists);
    EXPECT_EQ(contents("image.ngc"), "written by someone else meanwhile");
    EXPECT_EQ(entries(), QStringList{"image.ngc"}) << "no temporary left";
}

// Each case must end before any whole read, with its own status and an empty folder.
TEST_F(BackupRunTest, WhatStopsABackupBeforeItReads)
{
    struct Case {
        const char* name;
        bool reader;
        sim::CartridgeModel cartridge;
        std::vector<sim::Fault> faults;
        BackupStatus status;
    };
    const Case cases[] = {
        {"no reader", false, sim::CartridgeModel::empty_slot(), {}, BackupStatus::NoReader},
        {"an empty slot", true, sim::CartridgeModel::empty_slot(), {}, BackupStatus::NoHeader},
        {"a blank flash cartridge", true, sim::CartridgeModel::flash(std::vector<unsigned char>(0x200000, 0xFF)), {},
         BackupStatus::NoHeader},
        {"DUMP.ROM cannot be opened", true, sim::CartridgeModel::flash(cartridge_image(0x80000)),
         {{sim::Fault::Kind::OpenFails, 'E', "DUMP.ROM"}}, BackupStatus::WindowUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the reader of the case before, so that "no reader" really has none and the
        // others start with a fresh one.
        sim.detach('E');
        if (c.reader)
            insert(c.cartridge);
        for (const sim::Fault& fault : c.faults)
            sim.inject(fault);
        const backup::BackupOutcome outcome = back_up();
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.passes, 0);
        EXPECT_TRUE(entries().isEmpty());
    }
}

// Another process's run holds the reader: the backup says so, waits, and goes
// on once it is free.
TEST_F(BackupRunTest, AReaderHeldByAnotherRunIsWaitedFor)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000);
    ReaderHeldElsewhere other(insert(sim::CartridgeModel::flash(image, {0x98, 0xAB, 0x00, 0x83})));
    // Without the hold the backup would find the reader free and there would be no wait to test.
    ASSERT_TRUE(other.held());

    // Frees the reader from inside the backup's own report. The test has no second thread, so if
    // the backup waited without reporting first, nothing would release the reader.
    struct Releasing : Recorder {
        std::function<void()> release;
        void entry(const Entry& entry) override
        {
            // The base class counts the busy entry before the reader is released.
            Recorder::entry(entry);
            release();
        }
    } releasing;
    releasing.release = [&] { other.release(); };
    backup::BackupRequest request;
    request.file = path("image.ngc");
    // Called directly, since back_up() would report to the fixture's recorder and the release
    // would not happen. The file name is therefore set by hand above.
    const backup::BackupOutcome outcome = backup::run_backup(request, releasing);
    // However long the wait takes, it is reported once.
    EXPECT_EQ(releasing.busy, 1);
    ASSERT_EQ(outcome.status, BackupStatus::Written);
    EXPECT_EQ(contents("image.ngc"), bytes(image));
}

// A failed read of the window says why, as the system said it.
TEST_F(BackupRunTest, AFailedReadKeepsTheSystemsReason)
{
    insert(sim::CartridgeModel::flash(cartridge_image(0x80000), {0x98, 0xAB, 0x00, 0x83}));
    // The whole-cartridge read, after the report's three 1 KiB reads and the probe's.
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM", 0, 4, 1});
    const backup::BackupOutcome outcome = back_up();
    EXPECT_EQ(outcome.status, BackupStatus::WindowUnreadable);
    // The reason is the file's name followed by the system's own text for the error, not a wording
    // of the backup's.
    EXPECT_EQ(outcome.reason, "DUMP.ROM: Input/output error");
    EXPECT_EQ(entries(), QStringList{});
}

}  // namespace
}  // namespace orvik::test
