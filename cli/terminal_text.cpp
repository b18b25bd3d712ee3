#include "cli/terminal_text.h"

#include "log/entry_words.h"

namespace orvik::cli {

const QString kRuleLine(40, QLatin1Char('-'));

QString because(const QString& reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

QString terminal_text(const Entry& entry)
{
    // The window draws a separator as an empty line, the rule, and the break's two lines.
    if (entry.kind == EntryKind::Separator)
        return QLatin1Char('\n') + kRuleLine + QStringLiteral("\n\n");
    const EntryWords words = entryWords(entry);
    return words.lead + escape_controls(words.value) + words.trail;
}

}  // namespace orvik::cli
