// What a run did, as the window says it when the run ends, and what the
// window knows of how it ended beyond the run's outcome.
#pragma once

#include <QString>

namespace orvik::manager {

struct RunResult {
    bool success = false;
    QString summary;  // one sentence: what happened
    QString details;  // what the run learned, or why it failed, the state it left and what to do
};

struct RunEnd {
    // How a question the run asked ended, when it was not answered.
    enum class Question { Answered, Stopped, ReaderGone, CartridgeChanged };
    bool reader_gone = false;  // no reader was there once the run had ended
    Question question = Question::Answered;
    bool backup_removed = false;  // nothing changed, and the window removed the backup again
};

}  // namespace orvik::manager
