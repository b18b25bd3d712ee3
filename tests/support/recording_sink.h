// Records what a run reports, in order: the entries, and the lines the window
// shows for them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "log/run_sink.h"
#include "window/window_line.h"

namespace orvik::test {

class RecordingSink : public RunSink {
public:
    void entry(const Entry& entry) override
    {
        entries.push_back(entry);
        if (const auto line = windowLine(entry))
            lines << *line;
    }
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        phases.push_back(phase);
        progress_values.push_back(static_cast<int>(done));
        maxima.push_back(static_cast<int>(total));
    }
    bool stop_requested() override { return stop; }
    void verdict(int err) override
    {
        verdicts.push_back(err);
        verdict_after_entries = static_cast<int>(entries.size());
    }

    std::vector<Entry> entries;
    QStringList lines;
    std::vector<RunPhase> phases;
    std::vector<int> progress_values;
    std::vector<int> maxima;
    std::vector<int> verdicts;
    int verdict_after_entries = -1;
    bool stop = false;  // what stop_requested answers
};

}  // namespace orvik::test
