// The detection run against the simulated reader, as a recording sink sees it.
#include <QStringList>

#include <algorithm>
#include <functional>

#include "device/board_signature.h"
#include "tests/core/sim_fixture.h"
#include "tests/support/board_lines.h"
#include "tests/support/reader_drive.h"
#include "tests/support/reader_held_elsewhere.h"
#include "tests/support/recording_sink.h"
#include "runs/detection_run.h"

namespace orvik::test {
namespace {

// Runs the detection against simulated drives and compares the lines, progress, verdict and
// entries that a recording sink receives. A test attaches drives, calls the run, and reads the
// sink and the result kept in the fixture. The table test gives each scenario a platform of its
// own, while the other tests use the fixture's. The list below is what a run logs up to the serial
// number with a default reader; scenarios append to it or replace parts of it.
const QStringList kHead = {"Open device...", "Find: NGPREADER", "Firmware: NGP ORVIK v1.02", "",
                           "Read serial number...", "SN: 123456789abcdef"};

// One row of the table test: setup prepares the drives on a fresh platform, the rest is what the
// sink must hold afterwards. The verdict is 0 when no reader is found, and 1 even when the board
// matches no known row.
struct Scenario {
    const char* name;
    std::function<void(sim::SimulatedPlatform&)> setup;
    QStringList lines;
    std::vector<int> progress;
    int verdict;
};

// Identity and serial keep their defaults, so the opening lines stay those of kHead.
sim::ReaderConfig with_words(std::uint16_t w0, std::uint16_t w1, std::uint16_t w2, std::uint16_t w3)
{
    sim::ReaderConfig config;
    config.board_memory = sim::ReaderConfig::board_words(w0, w1, w2, w3);
    return config;
}

class DetectionRunTest : public SimFixture {
protected:
    // Letter 0 searches the drives; any other letter limits the run to that drive. The sink is
    // returned and the run's own result stays in last.
    RecordingSink run(char letter = 0)
    {
        RecordingSink sink;
        last = run_detection(sink, letter);
        return sink;
    }
    DetectionResult last;
};

TEST_F(DetectionRunTest, Scenarios)
{
    // A known board goes from 30 straight to 100. An unknown one reports once more per raw word,
    // at 30, 35, 40 and 45, so 30 appears twice.
    const std::vector<int> identified = {1, 9, 20, 30, 100};
    const std::vector<int> unidentified = {1, 9, 20, 30, 30, 35, 40, 45, 100};
    // Without a reader the run stops at progress 1 with verdict 0. That includes a reader attached
    // as C, which the search does not accept.
    std::vector<Scenario> scenarios = {
        {"no drives", [](sim::SimulatedPlatform&) {}, {"Open device...", "Can not open device."}, {1}, 0},
        {"reader only on C",
         [](sim::SimulatedPlatform& os) { test::attach_reader(os, 'C'); },
         {"Open device...", "Can not open device."},
         {1},
         0},
        {"fixed drive with an identity file",
         [](sim::SimulatedPlatform& os) {
             sim::SimDrive drive;
             // An NGP identity file does not make a fixed drive a reader.
             drive.type = platform::DriveType::Fixed;
             drive.files = {{"O-DRIVER.DMP", driver_file("NGP fixed")}};
             os.attach('D', drive);
         },
         {"Open device...", "Can not open device."},
         {1},
         0},
        {"identity file missing",
         [](sim::SimulatedPlatform& os) {
             // The test:: is needed: inside a fixture method the plain name finds the member
             // function, which hides the free one that takes a platform.
             test::attach_reader(os, 'E');
             os.inject({sim::Fault::Kind::OpenFails, 'E', "O-DRIVER.DMP"});
         },
         {"Open device...", "Can not open device."},
         {1},
         0},
        {"board words of row 4",
         [](sim::SimulatedPlatform& os) { test::attach_reader(os, 'E', with_words(0xEAA4, 0xF503, 0xD79E, 0xC7A3)); },
         kHead + QStringList{kBoardLines[3]}, identified, 1},
        {"third check word differs",
         [](sim::SimulatedPlatform& os) { test::attach_reader(os, 'E', with_words(0xF747, 0x1115, 0x6F44, 0x0000)); },
         kHead + QStringList{"FW: ", "f747", "1115", "6f44", "0"}, unidentified, 1},
        {"first word in no row",
         [](sim::SimulatedPlatform& os) { test::attach_reader(os, 'E', with_words(0x1234, 0x1115, 0x6F44, 0x02B1)); },
         kHead + QStringList{"FW: ", "1234", "1115", "6f44", "2b1"}, unidentified, 1},
        {"serial bytes with zeros and single digits",
         [](sim::SimulatedPlatform& os) {
             sim::ReaderConfig config;
             // Eight bytes are logged in hex without padding: 01 02 0A 0B 00 FF 10 20 becomes
             // 12ab0ff1020. The last two bytes do not appear.
             config.serial = {0x01, 0x02, 0x0A, 0x0B, 0x00, 0xFF, 0x10, 0x20, 0xAB, 0xCD};
             test::attach_reader(os, 'E', config);
         },
         QStringList{kHead.mid(0, 5)} + QStringList{"SN: 12ab0ff1020", kBoardLines[0]},
         identified, 1},
        {"serial read fails",
         [](sim::SimulatedPlatform& os) {
             // A failed serial read is logged as eight zeros, one digit per byte, and the run
             // still goes on to identify the board.
             test::attach_reader(os, 'E');
             // The identity read passes; the serial reply read fails once.
             os.inject({sim::Fault::Kind::ReadFails, 'E', "O-DRIVER.DMP", 0, 1, 1});
         },
         QStringList{kHead.mid(0, 5)} + QStringList{"SN: 00000000", kBoardLines[0]},
         identified, 1},
        {"every reply read fails after the identity",
         [](sim::SimulatedPlatform& os) {
             test::attach_reader(os, 'E');
             // With no limit on the number of failures, the serial and all four words come out as
             // 0. The verdict is 1 all the same.
             os.inject({sim::Fault::Kind::ReadFails, 'E', "O-DRIVER.DMP", 0, 1});
         },
         QStringList{kHead.mid(0, 5)} + QStringList{"SN: 00000000", "FW: ", "0", "0", "0", "0"}, unidentified, 1},
        {"sixteen-character identity without NUL",
         [](sim::SimulatedPlatform& os) {
             sim::ReaderConfig config;
             // The firmware text is cut after sixteen characters, which leaves NGP0123456789ABC.
             config.identity_block = sim::ReaderConfig::default_identity("NGP0123456789ABCDEFGH");
             test::attach_reader(os, 'E', config);
         },
         QStringList{"Open device...", "Find: NGPREADER", "Firmware: NGP0123456789ABC"} + kHead.mid(3)
             + QStringList{kBoardLines[0]},
         identified, 1},
        {"identity that begins with NUL",
         [](sim::SimulatedPlatform& os) {
             sim::ReaderConfig config;
             // The explicit length keeps the leading NUL and the three letters after it; from the
             // bare literal the string would be empty.
             config.identity_block = sim::ReaderConfig::default_identity(std::string("\0NGP", 4));
             test::attach_reader(os, 'E', config);
         },
         QStringList{"Open device...", "Find: NGPREADER", "Firmware: "} + kHead.mid(3)
             + QStringList{kBoardLines[0]},
         identified, 1},
        {"label and identity in UTF-8",
         [](sim::SimulatedPlatform& os) {
             sim::ReaderConfig config;
             // The bytes C3 A9 are one character in UTF-8, and must be shown as one in both the
             // label and the firmware line.
             config.identity_block = sim::ReaderConfig::default_identity("NGP r\xC3\xA9v");
             test::attach_reader(os, 'E', config, "LECTEUR \xC3\xA9");
         },
         QStringList{"Open device...", QString::fromUtf8("Find: LECTEUR \xC3\xA9"),
                     QString::fromUtf8("Firmware: NGP r\xC3\xA9v")}
             + kHead.mid(3) + QStringList{kBoardLines[0]},
         identified, 1},
    };
    // Adds a scenario for each known board. The signature table and kBoardLines are read with the
    // same index, so their rows must stay in the same order. The lambda captures model by value
    // because it runs after this loop has ended.
    for (int model = 0; model < device::kBoardModelCount; ++model) {
        scenarios.push_back({device::kBoardSignatures[model].model,
                             [model](sim::SimulatedPlatform& os) {
                                 sim::ReaderConfig config;
                                 config.board_memory = sim::ReaderConfig::board_words_of_model(model);
                                 test::attach_reader(os, 'E', config);
                             },
                             kHead + QStringList{kBoardLines[model]}, identified, 1});
    }

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        sim::SimulatedPlatform os;
        platform::install(&os);
        // The device context outlives a run, so it is put back to its defaults, lest one
        // scenario's drive reach the next.
        device::device_context() = device::DeviceContext{};
        s.setup(os);
        const RecordingSink sink = run();
        EXPECT_EQ(sink.lines, s.lines);
        EXPECT_EQ(sink.progress_values, s.progress);
        // Each progress report must come with a maximum of 100.
        EXPECT_EQ(sink.maxima, std::vector<int>(s.progress.size(), 100));
        EXPECT_EQ(sink.verdicts, std::vector<int>{s.verdict});
        EXPECT_EQ(sink.verdict_after_entries, static_cast<int>(sink.entries.size())) << "the verdict comes last";
        // The scenario's platform is destroyed at the end of this pass, so the fixture's has to be
        // installed again first. The checks above are EXPECTs, which cannot leave the loop before
        // this line.
        platform::install(&sim);
    }
}

TEST_F(DetectionRunTest, TheRunReadsSerialAndBoardWordsInOrder)
{
    auto model = attach_reader('E');
    run();
    const auto files = model->command_files();
    // One command file asks for the serial number and four ask for the board words.
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].sectors.at(0).code, 0x04F0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(files[1 + k].sectors.at(0).code, 0xE2F0);
        // The words are read 0x400 apart: 0x8000000, 0x8000400, 0x8000800 and 0x8000C00.
        EXPECT_EQ(files[1 + k].sectors.at(0).address32(), 0x8000000u + k * 0x400u);
    }
    EXPECT_TRUE(model->rejected_sectors().empty());
    EXPECT_EQ(last.drive, 'E');
    EXPECT_EQ(last.board, &device::kBoardSignatures[0]);
}

TEST_F(DetectionRunTest, MarkupInDeviceTextsIsShownAsText)
{
    sim::ReaderConfig config;
    // The text already contains an entity, so its ampersand must be escaped again, giving
    // &amp;amp; in the line.
    config.identity_block = sim::ReaderConfig::default_identity("NGP<b>&amp;");
    attach_reader('E', config, "A&B <i>x</i>");
    const RecordingSink sink = run();
    ASSERT_GE(sink.lines.size(), 3);
    EXPECT_EQ(sink.lines[1], "<p style=\"white-space:pre-wrap\">Find: A&amp;B &lt;i&gt;x&lt;/i&gt;</p>");
    EXPECT_EQ(sink.lines[2], "<p style=\"white-space:pre-wrap\">Firmware: NGP&lt;b&gt;&amp;amp;</p>");
    // The entries carry the texts as the device gave them; only the window's line escapes them.
    ASSERT_GE(sink.entries.size(), 3u);
    EXPECT_EQ(sink.entries[1].kind, EntryKind::VolumeLabel);
    EXPECT_EQ(sink.entries[1].text, "A&B <i>x</i>");
    EXPECT_EQ(sink.entries[2].kind, EntryKind::Firmware);
    EXPECT_EQ(sink.entries[2].text, "NGP<b>&amp;");
}

TEST_F(DetectionRunTest, BoardWordsAreEntriesOfTheirOwn)
{
    attach_reader('E', with_words(0x1234, 0x1115, 0x6F44, 0x02B1));
    const RecordingSink sink = run();
    std::vector<std::int64_t> words;
    for (const Entry& entry : sink.entries) {
        if (entry.kind == EntryKind::BoardWord)
            words.push_back(entry.number);
    }
    // The entries carry whole numbers, where the log shows 0x02B1 as 2b1 without its leading zero.
    EXPECT_EQ(words, (std::vector<std::int64_t>{0x1234, 0x1115, 0x6F44, 0x02B1}));
}

TEST_F(DetectionRunTest, TwoRunsInARowEachSearchAfresh)
{
    attach_reader('E', {}, "FIRST");
    EXPECT_EQ(run().lines.value(1), "Find: FIRST");
    // With E gone, a run that remembered the first drive would find nothing, and G shows up only
    // in a new search.
    sim.detach('E');
    attach_reader('G', {}, "SECOND");
    const RecordingSink second = run();
    EXPECT_EQ(second.lines.value(1), "Find: SECOND");
    EXPECT_EQ(second.progress_values.front(), 1);
    EXPECT_EQ(last.drive, 'G');
}

TEST_F(DetectionRunTest, AGivenLetterExaminesOnlyThatDrive)
{
    attach_reader('E', {}, "ON-E");
    attach_reader('F', {}, "ON-F");
    EXPECT_EQ(run('F').lines.value(1), "Find: ON-F");
    // No drive H is attached, and the run must not fall back on the readers at E and F.
    EXPECT_EQ(run('H').verdicts, std::vector<int>{0});
}

// Another process's run holds the reader, and lets go once this run has said
// it is waiting.
TEST_F(DetectionRunTest, AReaderHeldByAnotherRunIsWaitedFor)
{
    ReaderHeldElsewhere other(attach_reader('E'));
    ASSERT_TRUE(other.held());

    struct ReleasingSink : RecordingSink {
        std::function<void()> on_busy;
        void entry(const Entry& entry) override
        {
            // The entry is recorded before the reader is released. A release any earlier could let
            // the run find the reader free and never report it busy.
            RecordingSink::entry(entry);
            if (entry.kind == EntryKind::ReaderBusy)
                on_busy();
        }
    } sink;
    // Must be set before the run starts, since calling an empty std::function throws.
    sink.on_busy = [&] { other.release(); };
    last = run_detection(sink);

    // The wait is announced once, not at each attempt.
    EXPECT_EQ(std::count_if(sink.entries.begin(), sink.entries.end(),
                            [](const Entry& e) { return e.kind == EntryKind::ReaderBusy; }),
              1);
    EXPECT_EQ(sink.lines, kHead + QStringList{kBoardLines[0]}) << "the window's log is as ever";
    EXPECT_EQ(sink.verdicts, std::vector<int>{1});
}

// The system's reason for each failed step: once in the result, as an entry
// the window does not show.
TEST_F(DetectionRunTest, ReasonsOfFailedStepsAreKeptOnce)
{
    sim::SimDrive drive;
    drive.label = kReaderLabel;
    drive.reader = std::make_shared<sim::ReaderModel>();
    // The identity can still be read, but no command can be written, so the serial and the four
    // words are logged as zeros.
    drive.read_only = true;
    sim.attach('E', drive);
    const RecordingSink sink = run();
    // Serial and board words all need a command file, yet the same reason is kept a single time.
    EXPECT_EQ(last.errors, QStringList{"CMD.CMD: Read-only file system"});
    std::vector<QString> reported;
    for (const Entry& entry : sink.entries) {
        if (entry.kind == EntryKind::SystemError)
            reported.push_back(entry.text);
    }
    EXPECT_EQ(reported, std::vector<QString>{"CMD.CMD: Read-only file system"});
    EXPECT_EQ(sink.lines, (QStringList{"Open device...", "Find: NGPREADER", "Firmware: NGP ORVIK v1.02", "",
                                       "Read serial number...", "SN: 00000000", "FW: ", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace orvik::test
