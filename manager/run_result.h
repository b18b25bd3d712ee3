// What a run did, as the window says it when the run ends.
#pragma once

#include <QString>

namespace orvik::manager {

struct RunResult {
    bool success = false;
    QString summary;  // one sentence: what happened
    QString details;  // what the run learned, or why it failed and the state it left
};

}  // namespace orvik::manager
