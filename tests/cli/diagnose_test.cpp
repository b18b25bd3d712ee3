// orvik-cart diagnose against the in-process simulated reader: what it tells
// of each kind of reader and cartridge, that it changes nothing on the
// cartridge, and its report on standard output, in JSON and in a file.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

#include "cli/front_end.h"
#include "runs/diagnosis_run.h"
#include "tests/cli/cli_run.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using Kind = sim::FlashEvent::Kind;

// Text that is no JSON object gives an empty object here, so a broken report shows up as failed
// comparisons in the calling test.
QJsonObject json_of(const CliRun& run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

class DiagnoseTest : public SimFixture {
protected:
    // The simulated platform is set up by the base class first. A folder that could not be made
    // ends the test before its body runs.
    void SetUp() override
    {
        SimFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    // Report files go here; the folder and its contents are removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(DiagnoseTest, WhatEachReaderAndCartridgeIsReadyFor)
{
    // Each case starts from a default configuration, which shape then changes, and lists what the
    // JSON report must say about it.
    struct Case {
        const char* name;
        std::function<void(sim::ReaderConfig&)> shape;
        std::string label;
        QString readiness;
        QJsonValue second_base;  // null: no cartridge examined
        int status;
    };
    // The default configuration already holds the demo flash cartridge, so the plain case and the
    // wrongly labelled one need no change.
    const auto none = [](sim::ReaderConfig&) {};
    std::vector<unsigned char> four_mib = sim::ReaderConfig::demo_cartridge_image();
    // The demo image is padded with 0x5A to 4 MiB, so there is content on both sides of 0x200000,
    // where a second chip would start.
    four_mib.resize(0x400000, 0x5A);
    const Case cases[] = {
        {"a flash cartridge", none, kReaderLabel, "ready", "nothing", cli::kExitSuccess},
        {"a bus that shows chip 0 again at chip 1's base",
         [](sim::ReaderConfig& c) { c.mirroring_bus = true; }, kReaderLabel, "ready", "mirror", cli::kExitSuccess},
        {"two chips", [&](sim::ReaderConfig& c) { c.cartridge = sim::CartridgeModel::flash(four_mib); }, kReaderLabel,
         "ready", "chip", cli::kExitSuccess},
        {"something after chip 0 that names no chip",
         [&](sim::ReaderConfig& c) {
             // The size is the same as in the case before; only the identifier differs, and that
             // alone turns the expected answer from chip to no_chip.
             c.cartridge = sim::CartridgeModel::flash(four_mib, {}, sim::FlashIdentifier{0x01, 0x2F, 0x00, 0x84});
         },
         kReaderLabel, "ready", "no_chip", cli::kExitSuccess},
        {"a mask ROM",
         [](sim::ReaderConfig& c) {
             // The contents are the same as on the demo flash cartridge, but there is no flash to
             // identify: backups remain possible and the second base is not asked.
             c.cartridge = sim::CartridgeModel::mask_rom(sim::ReaderConfig::demo_cartridge_image());
         },
         kReaderLabel, "backups_only", "not_asked", cli::kExitSuccess},
        {"an empty slot", [](sim::ReaderConfig& c) { c.cartridge = sim::CartridgeModel::empty_slot(); }, kReaderLabel,
         "no_header", "not_asked", cli::kExitSuccess},
        {"a reader that takes only new command files",
         [](sim::ReaderConfig& c) { c.ignores_rewritten_sectors = true; }, kReaderLabel, "rewrite_refused",
         "nothing", cli::kExitSuccess},
        {"a label without the reader's tag", none, "USBSTICK", "not_labelled", QJsonValue(),
         cli::kExitUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::ReaderConfig config;
        c.shape(config);
        auto reader = attach_reader('E', config, c.label);
        // Taken before the run, so that the comparison after it shows whether the diagnosis
        // changed a byte.
        const std::vector<unsigned char> before = reader->cartridge_contents();

        const CliRun run = run_cli({"diagnose", "--json"});
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const QJsonObject json = json_of(run);
        EXPECT_EQ(json["readiness"], c.readiness);
        // This holds for the USBSTICK label too: Detect goes by the identity alone, while the
        // cartridge commands also want the tag in the label.
        EXPECT_EQ(json["reader"]["found_by_detect"], true);
        EXPECT_EQ(json["reader"]["serial"], "0123456789abcdef0000");
        EXPECT_EQ(json["reader"]["board"], "Varnel V2");
        // A null in the table means the check ended before the cartridge, and the report then has
        // null there instead of an object. Where there is an object, its keys come back sorted, so
        // the expected list must stay in alphabetical order and a new key must be added to it.
        if (c.second_base.isNull()) {
            EXPECT_EQ(json["cartridge"], QJsonValue());
        } else {
            EXPECT_EQ(json["cartridge"]["second_base"], c.second_base);
            // Each says what this check found; none is there for show.
            EXPECT_EQ(json["cartridge"].toObject().keys(),
                      (QStringList{"at_second_base", "flash_size", "game_number", "header", "header_parsed",
                                   "identifier", "rewritten_command_file_carried_out", "second_base", "title"}));
        }
        EXPECT_EQ(json["errors"], QJsonArray());

        // Only the identifier read and the reset reached the cartridge, and
        // every sector was a command of the reader's contract.
        const sim::FlashLog log = reader->flash_log();
        for (const sim::FlashEvent& event : log.events())
            EXPECT_TRUE(event.kind == Kind::IdentifierRead || event.kind == Kind::Reset) << sim::flash_log_line(event);
        EXPECT_TRUE(reader->cartridge_contents() == before);
        // A chip left in identifier mode would answer later reads with its identifier instead of
        // the cartridge's data.
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
        EXPECT_EQ(reader->non_command_sectors(), 0u);
        // The next case attaches its own reader under the same letter.
        sim.detach('E');
    }
}

TEST_F(DiagnoseTest, TheReportSaysWhatWasFoundAndWhatToDo)
{
    sim::ReaderConfig config;
    // The mirrored chip must show in two places: in the verdict and in the line for the identifier
    // read at 0x200000.
    config.mirroring_bus = true;
    // The reader's own text is shown as the characters it is.
    config.identity_block = sim::ReaderConfig::default_identity("NGP \x1b[2Jv1");
    attach_reader('E', config);
    const CliRun run = run_cli({"diagnose"});
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    const QStringList lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], "Verdict: This reader is ready for backups and for writing. Its bus shows chip 0 again at "
                        "0x200000, which the tool tells from a second chip.");
    // Each entry must match a whole line, whatever the order. The figures agree with each other:
    // 2048 KiB from the identifier is the 2 MiB of the size line, and game number 256 is 0x0100.
    // The row of 16 bytes starts with 20, the space before LICENSED.
    for (const char* line :
         {"  Drive: E: (removable), found by Detect and by the cartridge commands", "  Identity: \"NGP \\x1b[2Jv1\"",
          "  Serial number: 01 23 45 67 89 ab cd ef 00 00", "  Board words: f747 1115 6f44 02b1 (Varnel V2)",
          "  Identifier read at 0x000000: 98 2f 00 83 (Toshiba, 2048 KiB)",
          "  Identifier read at 0x200000: 98 2f 00 83: chip 0 again, through a bus that mirrors it there; no second "
          "chip",
          "  Size from the flash chips: 2 MiB",
          "    00  20 4c 49 43 45 4e 53 45 44 20 42 59 20 53 4e 4b  | LICENSED BY SNK|",
          "  Game: Cool Cool Jam (Jpn), game number 256 (0x0100)", "  none",
          "With a bug report, send this whole report."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << run.out.toStdString();
    // Timings differ from run to run, so only the label and the first digit after it are checked,
    // and that each label has exactly one line. The labels contain parentheses, which is why they
    // are escaped for the expression.
    for (const char* kind : {"  0x04f0 serial number and its reply: ", "  0xe2f0 board word and its reply: ",
                             "  0x0108 bare command: ", "  0x0208 cartridge byte write (the reset's three files): ",
                             "  1 KiB: ", "  1 MiB: "}) {
        EXPECT_EQ(lines.filter(QRegularExpression("^" + QRegularExpression::escape(kind) + "[0-9]")).size(), 1)
            << kind;
    }
    EXPECT_FALSE(run.out.contains('\x1b'));
}

TEST_F(DiagnoseTest, FailuresEndInAVerdictThatSaysWhy)
{
    {
        // No reader is attached yet, so the JSON has a null reader and the text form opens with
        // the verdict.
        const CliRun run = run_cli({"diagnose", "--json"});
        EXPECT_EQ(run.status, cli::kExitUnreadable);
        EXPECT_EQ(json_of(run)["readiness"], "no_reader");
        EXPECT_EQ(json_of(run)["reader"], QJsonValue());
        EXPECT_TRUE(run_cli({"diagnose"}).out.startsWith(
            "Orvik Cart Driver: reader diagnosis\nVerdict: No reader was found: check that it is plugged in"));
    }
    {
        // Detect takes the first drive with an identity, the cartridge commands
        // the first whose label has the tag too.
        attach_reader('D', {}, "USBSTICK");
        // Both drives have an identity, but only E has the tag in its label. Detect therefore
        // settles on D and the cartridge commands on E, which is what same_drive false reports.
        attach_reader('E');
        const CliRun run = run_cli({"diagnose", "--json"});
        EXPECT_EQ(run.status, cli::kExitUnreadable);
        const QJsonObject json = json_of(run);
        EXPECT_EQ(json["readiness"], "not_labelled");
        EXPECT_EQ(json["reader"]["drive"], "D");
        EXPECT_EQ(json["reader"]["same_drive"], false);
        EXPECT_TRUE(json["summary"].toString().contains("find another drive first")) << run.out.toStdString();
        // Naming E makes both searches end at the same drive, and the mismatch is gone.
        EXPECT_EQ(run_cli({"diagnose", "--json", "--drive", "E"}).status, cli::kExitSuccess);
        sim.detach('D');
        sim.detach('E');
    }
    auto reader = attach_reader('E');
    // Only DUMP.ROM fails, while the command files still work. The verdict must therefore blame
    // the window and not say that the reader does not answer.
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM"});
    const CliRun run = run_cli({"diagnose", "--json"});
    EXPECT_EQ(run.status, cli::kExitUnreadable);
    const QJsonObject json = json_of(run);
    EXPECT_EQ(json["readiness"], "window_unreadable");
    EXPECT_EQ(json["summary"], "The reader answers its commands, but DUMP.ROM could not be read (the errors below "
                               "say why): backups would fail.");
    EXPECT_EQ(json["errors"], QJsonArray{"DUMP.ROM: Input/output error"});
    EXPECT_FALSE(reader->cartridge_in_identifier_mode());
}

// Whichever read of the window fails, the verdict says the window could not
// be read, never what the failed read made the cartridge look like, and the
// chips are left in array read.
TEST_F(DiagnoseTest, AnyFailedReadOfTheWindowIsSaidAndLeavesTheChipsInArrayRead)
{
    // Counts the reads of DUMP.ROM in the platform's record of calls; each comparison adds 1 or 0.
    const auto window_reads = [](const sim::SimulatedPlatform& os) {
        std::size_t reads = 0;
        for (const sim::Call& call : os.calls())
            reads += call.op == sim::Operation::Read && call.path == "E:/DUMP.ROM";
        return reads;
    };
    attach_reader('E');
    ASSERT_EQ(json_of(run_cli({"diagnose", "--json"}))["readiness"], "ready");
    // The undisturbed run tells how many reads there are, so the loop follows by itself when the
    // diagnosis gains or loses one.
    const std::size_t reads = window_reads(sim);
    ASSERT_GT(reads, 20u) << "the timed reads, the chips asked, the header";
    for (std::size_t failing = 0; failing < reads; ++failing) {
        SCOPED_TRACE(failing);
        // Every pass has a platform of its own, in use until the end of the pass, so neither call
        // counts nor faults carry over from one pass to the next.
        sim::SimulatedPlatform os;
        const platform::ScopedBackend use(os);
        // Qualified because the fixture has a function of the same name, which would attach the
        // reader to the fixture's platform instead of this one.
        auto reader = test::attach_reader(os, 'E', {}, kReaderLabel);
        // The last two numbers let that many reads succeed and then fail a single one: with
        // failing at 0 it is the first read, with reads - 1 the last. Later reads work again, so
        // the verdict has to remember the failure.
        os.inject({sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM", 0, static_cast<int>(failing), 1});
        const CliRun run = run_cli({"diagnose", "--json"});
        EXPECT_EQ(run.status, cli::kExitUnreadable);
        const QJsonObject json = json_of(run);
        EXPECT_EQ(json["readiness"], "window_unreadable");
        EXPECT_EQ(json["errors"], QJsonArray{"DUMP.ROM: Input/output error"});
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
    }
}

// The same for a command file that cannot be written once the chips are
// asked: the identifier read's three sectors come first, after the timed
// commands of one sector each.
TEST_F(DiagnoseTest, AnyCommandFileThatFailsWhileTheChipsAreAskedIsSaidAndLeavesThemInArrayRead)
{
    // Collects the sizes of the command file writes in order, so that an index in the list is also
    // the number of writes before it. The length is tested first because size() - 7 would wrap
    // round on a shorter path.
    const auto command_writes = [](const sim::SimulatedPlatform& os) {
        std::vector<std::uint32_t> sizes;
        for (const sim::Call& call : os.calls()) {
            if (call.op == sim::Operation::Write && call.path.size() >= 7
                && call.path.compare(call.path.size() - 7, 7, "CMD.CMD") == 0)
                sizes.push_back(call.size);
        }
        return sizes;
    };
    attach_reader('E');
    ASSERT_EQ(json_of(run_cli({"diagnose", "--json"}))["readiness"], "ready");
    const std::vector<std::uint32_t> writes = command_writes(sim);
    // Three sectors are 3 * 512 = 1536 bytes. The first write of that size marks where the chips
    // begin to be asked; the timed commands before it write 512 bytes each.
    const auto first = std::find(writes.begin(), writes.end(), 3 * 512u);
    // Without such a write the loop below would run no pass at all and the test would prove
    // nothing.
    ASSERT_NE(first, writes.end());
    for (auto failing = static_cast<std::size_t>(first - writes.begin()); failing < writes.size(); ++failing) {
        SCOPED_TRACE(failing);
        sim::SimulatedPlatform os;
        const platform::ScopedBackend use(os);
        auto reader = test::attach_reader(os, 'E', {}, kReaderLabel);
        // The position in the list serves as the number of writes to let through, so this pass
        // fails exactly the write found there.
        os.inject({sim::Fault::Kind::WriteFails, 'E', "CMD.CMD", 0, static_cast<int>(failing), 1});
        const CliRun run = run_cli({"diagnose", "--json"});
        EXPECT_EQ(run.status, cli::kExitUnreadable);
        const QJsonObject json = json_of(run);
        EXPECT_EQ(json["readiness"], "not_answering");
        EXPECT_EQ(json["errors"], QJsonArray{"CMD.CMD: Input/output error"});
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
    }
}

// A stop asked during the reads of 1 MiB, each of which takes a slow reader
// about a second, ends the check after the read in flight.
TEST_F(DiagnoseTest, AStopDuringTheTimedReadsEndsTheCheckAfterTheReadInFlight)
{
    // A sink that drops all output and only answers whether to stop; the hook below sets its flag.
    struct Stopper : EntrySink {
        void entry(const Entry&) override {}
        void progress(RunPhase, std::uint64_t, std::uint64_t) override {}
        bool stop_requested() override { return stop; }
        bool stop = false;
    } sink;
    auto reader = attach_reader('E');
    int whole_reads = 0;
    // The counter moves only for reads of 1024 * 1024 bytes, since the conditions before it must
    // hold first. It keeps counting after the stop is asked, so a second whole read would show as
    // 2.
    sim.set_after_call([&](const sim::Call& call) {
        if (call.op == sim::Operation::Read && call.size == 1024 * 1024 && ++whole_reads == 1)
            sink.stop = true;
    });
    const Diagnosis found = run_diagnosis({QStringLiteral("test"), 0}, sink);
    EXPECT_EQ(diagnosis_verdict(found), DiagnosisVerdict::Stopped);
    EXPECT_EQ(whole_reads, 1);
    EXPECT_FALSE(found.cartridge_examined);
    // The stop came during the timed reads, so the chips must not have been asked for their
    // identifier.
    EXPECT_EQ(reader->flash_log().count(Kind::IdentifierRead), 0u);
}

// A stop asked at any step ends the check there, the cartridge in array read.
TEST_F(DiagnoseTest, AStopEndsTheCheckAtItsNextStep)
{
    // Remembers the last step reported and asks for a stop from the chosen one on. With step 4,
    // progress sets reached to 4 and the next question is answered yes; had the check gone on to
    // step 5, reached would be 5 and the comparison below would fail.
    struct StopAtStep : EntrySink {
        explicit StopAtStep(std::uint64_t step) : step(step) {}
        void entry(const Entry&) override {}
        void progress(RunPhase, std::uint64_t done, std::uint64_t) override { reached = done; }
        bool stop_requested() override { return reached >= step; }
        std::uint64_t step;
        std::uint64_t reached = 0;
    };
    // One reader serves all the passes, so each stopped check also has to leave it fit for the
    // next.
    auto reader = attach_reader('E');
    for (const std::uint64_t step : {1, 4, 8, 12, 15}) {
        SCOPED_TRACE(step);
        StopAtStep sink(step);
        const Diagnosis found = run_diagnosis({QStringLiteral("test"), 0}, sink);
        EXPECT_TRUE(found.stopped);
        EXPECT_EQ(diagnosis_verdict(found), DiagnosisVerdict::Stopped);
        EXPECT_EQ(sink.reached, step) << "no step after the one that asked";
        EXPECT_FALSE(reader->cartridge_in_identifier_mode());
    }
}

TEST_F(DiagnoseTest, AReportFileHoldsWhatStandardOutputShows)
{
    attach_reader('E');
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "text");
        // Each form has its own file name, since a file that exists is refused without --force.
        const QString file = path(json ? "report.json" : "report.txt");
        QStringList arguments{"diagnose", "--report", file};
        if (json)
            arguments << "--json";
        const CliRun run = run_cli(arguments);
        ASSERT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()), run.out);
        if (json) {
            // The JSON report also names the file it was saved to, and the file and standard
            // output agree on that as well.
            EXPECT_EQ(json_of(run)["report"], file);
        }
    }

    // A file of that name is kept, and the reader is asked nothing.
    QFile mine(path("mine.txt"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    // Drops the calls of the runs above, so that the empty list of creates further down speaks for
    // the refused run alone.
    sim.clear_calls();
    const CliRun kept = run_cli({"diagnose", "--report", path("mine.txt")});
    EXPECT_EQ(kept.status, cli::kExitUsage);
    EXPECT_EQ(kept.err, "orvik-cart: " + path("mine.txt") + " exists; give --force to replace it.\n");
    EXPECT_TRUE(calls_of(sim::Operation::Create).empty());
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    // Closed so that the same object can open the file again after it has been replaced.
    mine.close();
    const CliRun replaced = run_cli({"diagnose", "--report", path("mine.txt"), "--force"});
    EXPECT_EQ(replaced.status, cli::kExitSuccess);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    // The file must equal the new report exactly, so nothing of the old contents may remain.
    EXPECT_EQ(QString::fromUtf8(mine.readAll()), replaced.out);
}

}  // namespace
}  // namespace orvik::test
