// Records what a run reports, in order.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "log/line_sink.h"

namespace orvik::test {

class RecordingSink : public RunSink {
public:
    void line(const QString& text) override { lines << text; }
    void progress(int ile, int max) override
    {
        progress_values.push_back(ile);
        maxima.push_back(max);
    }
    void verdict(int err) override
    {
        verdicts.push_back(err);
        verdict_after_lines = lines.size();
    }

    QStringList lines;
    std::vector<int> progress_values;
    std::vector<int> maxima;
    std::vector<int> verdicts;
    int verdict_after_lines = -1;
};

}  // namespace orvik::test
