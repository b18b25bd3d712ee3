#include "manager/device_thread.h"

#include <chrono>
#include <condition_variable>
#include <memory>

#include "device/discovery.h"
#include "device/reader_lock.h"
#include "manager/cartridge_watch.h"
#include "manager/reader_presence.h"
#include "manager/relayed.h"
#include "platform/platform.h"

namespace orvik::manager {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the thread waits for the drives to change before it looks for a
// queued run: the most a run waits to start, or the window's closing to be
// seen. Longer than the platform's recheck of the folders ORVIK_DRIVES maps,
// so that those are looked at again too.
constexpr auto kWaitSlice = 300ms;
// How often it asks whether another run holds the reader, however often it
// looks at the drives meanwhile. Each time it takes the reader's lock for an
// instant, so it asks seldom.
constexpr auto kBusyCheck = 1s;
// Where the platform cannot tell of changes, how often it looks itself.
constexpr auto kUnwatchedLook = 1s;
// How often a run waiting for an answer asks whether it should stop.
constexpr auto kStopCheck = 50ms;
// How often it looks whether the reader and the cartridge are still there.
constexpr auto kQuestionLook = 250ms;

}  // namespace

// What the runs report, handed to the window's thread as signals; a stop
// request of the window, or the window closing, is the runs' stop request.
class DeviceThread::Reports : public EntrySink {
public:
    explicit Reports(DeviceThread& thread) : thread_(thread) {}

    void entry(const Entry& entry) override
    {
        if (entry.kind == EntryKind::ReaderBusy) {
            thread_.busy_seen_ = true;
            ReaderState busy = thread_.shown_;
            busy.status = ReaderState::Status::Busy;
            emit thread_.readerChanged(busy);
        }
        emit thread_.entryReported(entry);
    }
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        // Past a wait for the reader: the run has it now, whoever had it before.
        if (thread_.shown_.status == ReaderState::Status::Busy && thread_.shown_.detection.found) {
            thread_.shown_.status = ReaderState::Status::Found;
            emit thread_.readerChanged(thread_.shown_);
        } else if (thread_.busy_seen_ && thread_.shown_.status == ReaderState::Status::Found) {
            emit thread_.readerChanged(thread_.shown_);
        }
        thread_.busy_seen_ = false;
        emit thread_.progressed(phase, static_cast<qint64>(done), static_cast<qint64>(total),
                               std::chrono::steady_clock::now());
    }
    bool stop_requested() override { return thread_.stop_ || thread_.quitting_; }

private:
    DeviceThread& thread_;
};

DeviceThread::DeviceThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<ReaderState>();
    qRegisterMetaType<cartridge::CartridgeReport>();
    qRegisterMetaType<Entry>();
    qRegisterMetaType<RunPhase>();
    qRegisterMetaType<std::chrono::steady_clock::time_point>();
}

DeviceThread::~DeviceThread()
{
    quitting_ = true;
    wait();
}

bool DeviceThread::startRun(Run run, bool changes_cartridge)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (queued_ || running_)
        return false;
    stop_ = false;
    queued_ = Job{std::move(run), changes_cartridge};
    return true;
}

void DeviceThread::requestStop()
{
    stop_ = true;
}

void DeviceThread::lookAgain()
{
    look_again_ = true;
}

bool DeviceThread::ask(std::function<void(Answer)> show)
{
    // Shared: the question may outlive the wait, and the wait the question.
    struct Pending {
        std::mutex mutex;
        std::condition_variable given;
        std::optional<bool> answer;
    };
    const auto pending = std::make_shared<Pending>();
    QMetaObject::invokeMethod(this, [show = std::move(show), pending] {
        show([pending](bool yes) {
            {
                const std::lock_guard<std::mutex> lock(pending->mutex);
                if (!pending->answer)
                    pending->answer = yes;
            }
            pending->given.notify_all();
        });
    }, Qt::QueuedConnection);
    // What the run's drive and cartridge are as the question goes up: a
    // question about a cartridge that is no longer there has no answer.
    const CartridgeWatch watch;
    auto next_look = Clock::now() + kQuestionLook;
    std::unique_lock<std::mutex> lock(pending->mutex);
    last_question_end_ = RunEnd::Question::Answered;
    while (!pending->answer) {
        if (stop_ || quitting_) {
            last_question_end_ = RunEnd::Question::Stopped;
            return false;
        }
        if (Clock::now() >= next_look) {
            lock.unlock();
            const CartridgeWatch::Seen seen = watch.look();
            lock.lock();
            if (seen != CartridgeWatch::Seen::Same && !pending->answer) {
                last_question_end_ = seen == CartridgeWatch::Seen::ReaderGone ? RunEnd::Question::ReaderGone
                                                                             : RunEnd::Question::CartridgeChanged;
                return false;
            }
            next_look = Clock::now() + kQuestionLook;
        }
        pending->given.wait_for(lock, kStopCheck);
    }
    return *pending->answer;
}

std::optional<DeviceThread::Job> DeviceThread::takeJob()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    std::optional<Job> job = std::move(queued_);
    queued_.reset();
    running_ = job.has_value();
    return job;
}

void DeviceThread::carryOut(Job job)
{
    Reports reports(*this);
    busy_seen_ = false;
    last_question_end_ = RunEnd::Question::Answered;
    const Finish finish = job.run(reports);
    if (busy_seen_)
        emit readerChanged(shown_);
    // A run that failed may have failed as the reader went: the window says so.
    reader_gone_after_run_ = !look_for_readers().any();
    {
        // Free for the next run before the window learns that this one ended.
        const std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        stop_ = false;
        if (job.changes_cartridge)
            look_again_ = true;
    }
    // Queued after every signal the run emitted, so the window sees them first.
    QMetaObject::invokeMethod(this, [this, finish] {
        if (finish)
            finish();
        emit runEnded();
    }, Qt::QueuedConnection);
}

void DeviceThread::refresh()
{
    Reports reports(*this);
    struct DetectionSink : Relayed<RunSink> {
        DetectionSink(EntrySink& reports, DeviceThread& thread) : Relayed(reports), thread_(thread) {}
        void verdict(int err) override { emit thread_.verdictReported(err); }
        DeviceThread& thread_;
    } detection(reports, *this);

    busy_seen_ = false;
    ReaderState state;
    state.detection = run_detection(detection);
    state.status = state.detection.found ? ReaderState::Status::Found
                   : busy_seen_          ? ReaderState::Status::Busy
                                         : ReaderState::Status::Absent;
    shown_ = state;
    busy_seen_ = false;
    emit readerChanged(state);
    // A reader another run keeps is looked at again once it is free.
    if (state.status == ReaderState::Status::Busy || quitting_)
        return;
    emit cartridgeChanged(cartridge::run_cartridge_report(reports));
}

bool DeviceThread::readerHeldElsewhere()
{
    const device::ReaderLock lock = device::lock_reader(device::DriveSide::Letter, 0ms);
    return lock.state() == device::ReaderLock::State::Busy;
}

void DeviceThread::run()
{
    // The label search's identity lines are for a terminal.
    device::set_diagnostic_printer([](const char*) {});
    ReaderPresence seen;
    bool first = true;
    bool look_due = true;
    bool watched = true;  // the platform tells of changes to the drives
    Clock::time_point next_look = Clock::now();
    Clock::time_point next_busy_check = Clock::now();
    while (!quitting_) {
        if (std::optional<Job> job = takeJob()) {
            carryOut(std::move(*job));
            // Its look after the run may have taken the news of a change: look again.
            look_due = true;
            continue;
        }
        const bool asked = look_again_.exchange(false);
        if (look_due || asked || (!watched && Clock::now() >= next_look)) {
            look_due = false;
            next_look = Clock::now() + kUnwatchedLook;
            const ReaderPresence now = look_for_readers();
            if (first || asked || now != seen || shown_.status == ReaderState::Status::Busy) {
                first = false;
                seen = now;
                if (now.any()) {
                    refresh();
                    // The runs of a refresh took the reader's lock themselves.
                    next_busy_check = Clock::now() + kBusyCheck;
                } else {
                    shown_ = {ReaderState::Status::Absent, {}};
                    emit readerChanged(shown_);
                    emit cartridgeChanged({});
                }
            }
        }
        if (shown_.status != ReaderState::Status::Absent && Clock::now() >= next_busy_check) {
            next_busy_check = Clock::now() + kBusyCheck;
            const bool held = readerHeldElsewhere();
            if (held && shown_.status == ReaderState::Status::Found) {
                shown_.status = ReaderState::Status::Busy;
                emit readerChanged(shown_);
            } else if (!held && shown_.status == ReaderState::Status::Busy) {
                look_due = true;
                continue;
            }
        }
        platform::Error error;
        switch (platform::current().wait_for_drive_change(kWaitSlice, &error)) {
        case platform::DriveSetWait::MayHaveChanged:
            look_due = true;
            break;
        case platform::DriveSetWait::Failed:
            // Nothing tells of changes: look now and then instead.
            watched = false;
            msleep(static_cast<unsigned long>(kWaitSlice.count()));
            break;
        case platform::DriveSetWait::TimedOut:
        case platform::DriveSetWait::Interrupted:
            break;
        }
    }
    device::set_diagnostic_printer(nullptr);
}

}  // namespace orvik::manager
