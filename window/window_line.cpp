/*
 * Turns a log entry into the text of its window line, or nothing when its audience is not the log.
 * Separators and board models take their own branches; other kinds join lead, value and trail.
 */
#include "window/window_line.h"

#include "log/device_text.h"
#include "log/entry_words.h"
#include "log/run_lines.h"

namespace orvik {

std::optional<QString> windowLine(const Entry& entry)
{
    if (audience(entry.kind) != Audience::Log)
        return std::nullopt;
    // Returns before entryWords, so a separator needs no words.
    if (entry.kind == EntryKind::Separator)
        return separatorLine();
    const EntryWords words = entryWords(entry);
    if (entry.kind == EntryKind::BoardModel) {
        // The model's name, from the board table, in bold and green.
        return words.lead + QStringLiteral("<strong><span style=\"color: #00ff00;\">") + words.value
               + QStringLiteral("</span></strong>");
    }
    return withDeviceText(words.lead, words.value) + words.trail;
}

}  // namespace orvik
