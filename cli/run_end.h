// What a run that writes the cartridge says when it ends, made sure to reach
// a person: standard output as asked; standard error too where standard
// output could not take it (a closed pipe, a full disk); and, where standard
// error could not take it either (the terminal was closed, an SSH session
// dropped), a log file beside the run's backup, so the state of the
// cartridge and the command that puts it back are never lost.
#pragma once

#include <QString>
#include <QStringList>

#include "cli/commands.h"

namespace orvik::cli {

struct RunEnd {
    QString json;       // --json: the object, for standard output
    QString text;       // without --json, an end written and verified: for standard output
    QStringList lines;  // without --json, for standard error: notices, why it failed, the state it left
    // lines as a log keeps them, with the text after them: the backup's path
    // whole, so its command runs wherever the log is read.
    QStringList log_lines;
    QString backup;  // the backup, once written: the log goes beside it; none without
};

void say_run_end(const Options& options, const Streams& streams, const RunEnd& end);

}  // namespace orvik::cli
