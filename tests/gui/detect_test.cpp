// Detect pressed on the window against the simulated reader.
#include <QElapsedTimer>
#include <QTimer>

#include "sim/call_hold.h"
#include "tests/gui/window_fixture.h"
#include "tests/support/board_lines.h"

namespace orvik::test {
namespace {

// Presses Detect on the window and follows the run to the log, the progress bar and the button
// itself. The simulated platform supplies the reader, and its delay or a held call stretches a run
// so that its middle can be observed. The button is disabled for the length of a run, so the tests
// that click it directly wait for it to be enabled again as the sign that the run has ended.
class DetectTest : public WindowFixture {};

// The entries common to both outcomes with a reader, in order; each scenario appends its board
// lines and verdict. The empty string is an entry of its own, a blank line.
const QStringList kFound = {"Open device...", "Find: NGPREADER", "Firmware: NGP ORVIK v1.02", "",
                            "Read serial number...", "SN: 123456789abcdef"};

TEST_F(DetectTest, ThreeOutcomes)
{
    struct Scenario {
        const char* name;
        bool reader;
        std::map<std::uint32_t, std::uint16_t> words;
        QStringList entries;
        std::vector<int> values;  // every value the progress bar takes
    };
    // An identified board goes straight from 30 to 100, while an unidentified one also passes 35,
    // 40 and 45 as its words are listed. Those words are logged in hex without padding, so 0x0000
    // appears as "0".
    const Scenario scenarios[] = {
        {"no reader", false, {}, {"Open device...", "Can not open device.", "<p>>Failure!</p>", "<hr><br>"}, {1, 0}},
        {"board identified", true, sim::ReaderConfig::board_words_of_model(1),
         kFound + QStringList{kBoardLines[1], "<p>>Success!</p>", "<hr><br>"},
         {1, 9, 20, 30, 100, 0}},
        {"board not identified", true, sim::ReaderConfig::board_words(0xF747, 0x1115, 0x6F44, 0x0000),
         kFound + QStringList{"FW: ", "f747", "1115", "6f44", "0", "<p>>Success!</p>", "<hr><br>"},
         {1, 9, 20, 30, 35, 40, 45, 100, 0}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // GoogleTest renews the fixture only between tests, so the loop does it by hand. The log
        // is compared whole, and entries left from the previous scenario would fail the next.
        TearDown();
        SetUp();
        if (s.reader) {
            sim::ReaderConfig config;
            config.board_memory = s.words;
            attach_reader('E', config);
        }
        EXPECT_EQ(click_detect_and_wait(), s.values);
        EXPECT_EQ(console->toHtml(), log_after(s.entries));
        EXPECT_EQ(bar->maximum(), 1);
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(DetectTest, ASecondRunReportsTheDrivesAsTheyAreThen)
{
    attach_reader('E', {}, "FIRST");
    click_detect_and_wait();
    // The first drive is gone before the second appears, so a second run that relied on remembered
    // drives could not find SECOND.
    sim.detach('E');
    attach_reader('F', {}, "SECOND");
    const std::vector<int> values = click_detect_and_wait();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 1);
    const QString text = console->toPlainText();
    EXPECT_EQ(text.count("Open device..."), 2);
    // A missing SECOND gives -1, which fails here too.
    EXPECT_GT(text.indexOf("Find: SECOND"), text.indexOf("Find: FIRST"));
}

TEST_F(DetectTest, ASlowReaderKeepsTheWindowDrawingAndDetectDisabled)
{
    attach_reader('E');
    sim.set_delay(std::chrono::milliseconds(25));
    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            // Returning false lets the event through, so counting does not stop the view from
            // painting.
            return false;
        }
    } counter(&paints);
    console->viewport()->installEventFilter(&counter);
    QTimer ticker;
    // Each tick only requests a repaint; the paint event arrives only if the window's event loop
    // keeps turning.
    QObject::connect(&ticker, &QTimer::timeout, [this] { console->viewport()->update(); });
    ticker.start(20);

    bool disabled_throughout = true;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Samples stop counting once the verdict is in the log, as the button may be enabled from
        // then on.
        if (!console->toPlainText().contains(">Success!"))
            disabled_throughout = disabled_throughout && !detect->isEnabled();
    });
    watcher.start(10);
    QElapsedTimer clock;
    clock.start();
    {
        // The run is held where it reads the serial number's reply.
        sim::CallHold serial_number(sim, sim::CallHold::read_at("O-DRIVER.DMP", 0));
        QTest::mouseClick(detect, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return serial_number.reached(); }, kRunEndsWithin));
        EXPECT_TRUE(QTest::qWaitFor([this] { return console->toPlainText().contains("Read serial number..."); },
                                    kRunEndsWithin))
            << "lines arrive while the run is still going";
        // Taken while the run is held, so the paints counted from here cannot come from before or
        // after it.
        const int painted_before = paints;
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints > painted_before + 5; }, kRunEndsWithin))
            << "the window keeps painting during the run";
        EXPECT_FALSE(detect->isEnabled());
        EXPECT_FALSE(console->toPlainText().contains(">Success!"));
    }
    // The hold went out of scope with the block above, so the run can now go on to its end.
    ASSERT_TRUE(QTest::qWaitFor([this] { return detect->isEnabled(); }, kRunEndsWithin));
    EXPECT_GT(clock.elapsed(), 300);
    EXPECT_TRUE(disabled_throughout);
}

TEST_F(DetectTest, ASecondPressDuringARunDoesNothing)
{
    attach_reader('E');
    sim.set_delay(std::chrono::milliseconds(5));
    QTest::mouseClick(detect, Qt::LeftButton);
    QTest::mouseClick(detect, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return detect->isEnabled(); }, kRunEndsWithin));
    // Time for a wrongly started second run to write its first line, which would otherwise go
    // unseen.
    QTest::qWait(50);
    EXPECT_EQ(console->toPlainText().count("Open device..."), 1);
}

}  // namespace
}  // namespace orvik::test
