// The two workers: what their runs emit, from which thread, in which order.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include "tests/core/sim_fixture.h"
#include "tests/gui/window_fixture.h"
#include "window/dump_thread.h"
#include "window/flash_thread.h"

namespace orvik::test {
namespace {

// Records every signal of a worker on the main thread, as the window gets them.
template <typename Worker>
class Recorder : public QObject {
public:
    // Giving this as the context makes Qt queue a signal emitted on another thread and run the
    // lambda on the recorder's thread. Nothing is recorded until that thread processes its events.
    explicit Recorder(Worker& worker)
    {
        connect(&worker, &Worker::show, this, [this](const QString& text) { note("show " + text); });
        connect(&worker, &Worker::set_progress, this,
                [this](int ile, int max) { note(QString("progress %1/%2").arg(ile).arg(max)); });
        connect(&worker, &Worker::error, this, [this](int err) { note(QString("error %1").arg(err)); });
    }
    void note(const QString& what)
    {
        events << what;
        // Once false, the flag stays false, so one event noted on a wrong thread is enough to fail
        // a test.
        on_main_thread = on_main_thread && QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    QStringList events;
    bool on_main_thread = true;
};

class WorkersTest : public SimFixture {};

TEST_F(WorkersTest, DumpThreadSignalsArriveOnTheMainThreadInOrder)
{
    sim::ReaderConfig config;
    // 0x1234 begins no known board's words, so the run falls back to logging the four raw words.
    config.board_memory = sim::ReaderConfig::board_words(0x1234, 0, 0, 0);
    attach_reader('E', config);
    DumpThread worker;
    Recorder<DumpThread> recorder(worker);
    worker.start(QThread::NormalPriority);
    // wait() blocks without running the event loop, so the worker's signals stay queued until
    // processEvents() delivers them.
    ASSERT_TRUE(worker.wait(10000));
    QCoreApplication::processEvents();
    // The second progress 30 belongs to the first raw word; the other three words bring 35, 40 and
    // 45. The closing error 1 is the success verdict.
    const QStringList expected = {"show Open device...", "progress 1/100", "progress 9/100", "show Find: NGPREADER",
                                  "show Firmware: NGP ORVIK v1.02", "show ", "show Read serial number...",
                                  "progress 20/100", "show SN: 123456789abcdef", "progress 30/100", "show FW: ",
                                  "show 1234", "progress 30/100", "show 0", "progress 35/100", "show 0",
                                  "progress 40/100", "show 0", "progress 45/100", "progress 100/100", "error 1"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_TRUE(recorder.on_main_thread);
}

TEST_F(WorkersTest, DumpThreadRunsAgainFromTheStart)
{
    attach_reader('E');
    DumpThread worker;
    Recorder<DumpThread> recorder(worker);
    for (int run = 0; run < 2; ++run) {
        worker.start(QThread::NormalPriority);
        // start() does nothing on a thread that is still running, so the first run has to end
        // before the second begins.
        ASSERT_TRUE(worker.wait(10000));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(recorder.events.count("error 1"), 2);
    // indexOf finds the first verdict, and the event after it opens the second run. The count
    // checked above rules out a result of -1.
    const int second = recorder.events.indexOf("error 1") + 1;
    EXPECT_EQ(recorder.events.mid(second, 2), (QStringList{"show Open device...", "progress 1/100"}));
}

TEST_F(WorkersTest, FlashThreadReportsCompletionAtOnce)
{
    FlashThread worker;
    Recorder<FlashThread> recorder(worker);
    worker.start(QThread::NormalPriority);
    ASSERT_TRUE(worker.wait(10000));
    QCoreApplication::processEvents();
    // The whole flash run is full progress and the success verdict, without a single device call.
    EXPECT_EQ(recorder.events, (QStringList{"progress 100/100", "error 1"}));
    EXPECT_TRUE(sim.calls().empty());
}

TEST_F(WorkersTest, CancelRequestsAreAcceptedByName)
{
    // Neither thread is started: the test shows only that the slot can be called by name on an
    // idle worker.
    DumpThread dump;
    FlashThread flash;
    EXPECT_TRUE(QMetaObject::invokeMethod(&dump, "canceled"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&flash, "canceled"));
}

}  // namespace
}  // namespace orvik::test
