/*
 * Turns platform errors into text and collects them for a run's result.
 */
#include "log/system_error.h"

namespace orvik {

QString systemErrorText(const platform::Error& error)
{
    return QString::fromLocal8Bit(error.text().c_str());
}

void noteSystemError(EntrySink& sink, QStringList& errors, const platform::Error& error)
{
    if (!error.is_set())
        return;
    const QString text = systemErrorText(error);
    // Compared by text, so two errors that read the same count as one.
    if (errors.contains(text))
        return;
    errors << text;
    sink.entry({EntryKind::SystemError, text});
}

QString because(const QString& reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

}  // namespace orvik
