// orvik-cart diagnose: the reader diagnosis, as a report on standard output
// (or one JSON object), and with --report FILE in that file too.
#pragma once

#include <QJsonObject>

#include "cli/commands.h"
#include "runs/diagnosis_run.h"

namespace orvik::cli {

// 0 when the reader answered and its window could be read (whatever the
// cartridge); 1 when no reader was found, another run kept it, the check was
// stopped or the reader failed; 2 for a --report FILE that is taken (without
// --force) or cannot be made; 3 when the report could not be written.
int run_diagnose(const Options& options, const Streams& streams);

// What the JSON object says of the diagnosis; report: the --report file, or empty.
QJsonObject diagnosis_json(const Diagnosis& diagnosis, const QString& report);

}  // namespace orvik::cli
