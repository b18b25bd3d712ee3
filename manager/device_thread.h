// The one thread that talks to the reader. Between runs it watches the drives
// with the platform's wait, as --wait does, and when they change it looks
// for the reader with the detection run and the cartridge report; it carries
// out the runs the window starts, one at a time. Every device operation of
// the manager happens here, the wait for a reader busy with another run
// included, so the window never waits for the reader.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include <QThread>

#include "manager/reader_state.h"
#include "manager/run_result.h"

namespace orvik::manager {

class DeviceThread : public QThread {
    Q_OBJECT

public:
    // What the window does with a run's outcome, called on the window's thread.
    using Finish = std::function<void()>;
    // A run: carried out on the device thread, reporting to reports, which
    // also answers whether the run should stop.
    using Run = std::function<Finish(EntrySink& reports)>;

    explicit DeviceThread(QObject* parent = nullptr);
    // Asks the run in progress to stop and waits until it has ended.
    ~DeviceThread() override;

    // Queues run to start as soon as the thread is free of what it is doing;
    // changes_cartridge makes the thread look at the cartridge again after it.
    // False, and nothing queued, while another run is queued or under way.
    bool startRun(Run run, bool changes_cartridge);
    // The meaning Ctrl-C has on the command line: the run under way ends at
    // its next safe point and says how far it got.
    void requestStop();
    // Runs the detection run and the cartridge report again, as Detect does.
    void lookAgain();

    // Where the person's answer to a question goes, on the window's thread.
    using Answer = std::function<void(bool)>;
    // From a run, on the device thread: show puts a question to the person on
    // the window's thread and hands the answer to the Answer it is given; the
    // run waits for it. A stop request, the window closing, the reader going
    // or the cartridge changing in it end the wait as a no, so the window
    // takes down a question no run waits for any more when the run ends.
    bool ask(std::function<void(Answer)> show);
    // For a Finish, which is called after these are set: how the run's last
    // question ended, and whether a reader was there once the run had ended.
    RunEnd::Question lastQuestionEnd() const { return last_question_end_; }
    bool readerGoneAfterRun() const { return reader_gone_after_run_; }

signals:
    void readerChanged(orvik::manager::ReaderState state);
    void cartridgeChanged(orvik::cartridge::CartridgeReport report);
    void entryReported(orvik::Entry entry);
    // The detection run's verdict, 1 for success and 0 for failure.
    void verdictReported(int err);
    // at is when the run reported it: the pace a window shows must not
    // depend on how soon the window's thread got round to it.
    void progressed(orvik::RunPhase phase, qint64 done, qint64 total, std::chrono::steady_clock::time_point at);
    // After the run's Finish has been called.
    void runEnded();

protected:
    void run() override;

private:
    class Reports;
    struct Job {
        Run run;
        bool changes_cartridge;
    };

    std::optional<Job> takeJob();
    void carryOut(Job job);
    // The detection run and the cartridge report, their results to the window.
    void refresh();
    // Whether another run holds the reader the window shows; cheap, as it
    // sends the reader nothing.
    bool readerHeldElsewhere();

    std::mutex mutex_;
    std::optional<Job> queued_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> quitting_{false};
    std::atomic<bool> look_again_{false};
    std::atomic<RunEnd::Question> last_question_end_{RunEnd::Question::Answered};
    std::atomic<bool> reader_gone_after_run_{false};
    // Only the device thread touches these.
    ReaderState shown_;
    bool busy_seen_ = false;
};

}  // namespace orvik::manager

Q_DECLARE_METATYPE(std::chrono::steady_clock::time_point)
