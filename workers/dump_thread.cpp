#include "workers/dump_thread.h"

#include "log/line_sink.h"
#include "workers/detection_run.h"

namespace {

// Hands the run's output to the worker's signals.
class SignalSink : public orvik::RunSink {
public:
    explicit SignalSink(DumpThread& thread) : thread_(thread) {}
    void line(const QString& text) override { emit thread_.show(text); }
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
