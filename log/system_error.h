// The system's reasons for what failed in a run: kept in the run's result for
// the JSON, and reported as entries that only --verbose shows.
#pragma once

#include <QString>
#include <QStringList>

#include "log/run_sink.h"
#include "platform/error.h"

namespace orvik {

// The reason as a person reads it; the system's texts come in the locale's encoding.
QString systemErrorText(const platform::Error& error);

// Adds a set error to errors, once however often it recurs, and reports it to
// the sink when it is new. An error that is not set changes nothing.
void noteSystemError(EntrySink& sink, QStringList& errors, const platform::Error& error);

// " (reason)" after a message, or nothing when there is no reason.
QString because(const QString& reason);

}  // namespace orvik
