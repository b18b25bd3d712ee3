#include "workers/dump_thread.h"

#include "log/run_sink.h"
#include "log/window_line.h"
#include "workers/detection_run.h"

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
    void progress(int ile, int max) override { emit thread_.set_progress(ile, max); }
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
