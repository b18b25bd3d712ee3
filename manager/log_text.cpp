#include "manager/log_text.h"

#include <QCoreApplication>

#include "log/entry_words.h"
#include "log/escaped_text.h"

namespace orvik::manager {

const QString kLogRule(40, QChar(0x2500));

QString logText(const Entry& entry)
{
    if (entry.kind == EntryKind::Separator)
        return kLogRule;
    const EntryWords words = entryWords(entry);
    QString text = words.lead + escape_controls(words.value) + words.trail;
    // A fixed text may end in a line break of its own; each entry is one line here.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The report says the same size for every flash chip it knows.
    if (entry.kind == EntryKind::FlashSize)
        text += QCoreApplication::translate("orvik::manager", " (the report's fixed words for any flash chip; this cartridge's "
                                                       "size is in the Cartridge panel)");
    return text;
}

}  // namespace orvik::manager
