// A run's sink of any kind that hands the entries, the progress and the stop
// requests on to another sink: how a run's own observer (the detection run's
// verdict, a backup's warnings) joins the device thread's reports.
#pragma once

#include "log/run_sink.h"

namespace orvik::manager {

template <class Sink>
class Relayed : public Sink {
public:
    explicit Relayed(EntrySink& reports) : reports_(reports) {}

    void entry(const Entry& entry) override { reports_.entry(entry); }
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        reports_.progress(phase, done, total);
    }
    bool stop_requested() override { return reports_.stop_requested(); }

private:
    EntrySink& reports_;
};

}  // namespace orvik::manager
