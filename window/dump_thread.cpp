#include "window/dump_thread.h"

#include "log/run_sink.h"
#include "window/window_line.h"
#include "runs/detection_run.h"

namespace {

// Hands the run's output to the worker's signals, each entry as the line the
// window shows for it.
class SignalSink : public orvik::RunSink {
public:
    explicit SignalSink(DumpThread& thread) : thread_(thread) {}
    void entry(const orvik::Entry& entry) override
    {
        if (const auto line = orvik::windowLine(entry))
            emit thread_.show(*line);
    }
    // The run counts its steps out of 100, which is what the bar shows.
    void progress(orvik::RunPhase, std::uint64_t done, std::uint64_t total) override
    {
        emit thread_.set_progress(static_cast<int>(done), static_cast<int>(total));
    }
    void verdict(int err) override { emit thread_.error(err); }

private:
    DumpThread& thread_;
};

}  // namespace

DumpThread::DumpThread(QObject* parent) : QThread(parent) {}

void DumpThread::canceled()
{
    cancel_requested_ = 1;
}

void DumpThread::run()
{
    cancel_requested_ = 0;
    SignalSink sink(*this);
    orvik::run_detection(sink);
}
