// An entry in words, shared by every front end: the fixed texts, translated in
// the context of the class that reports the entry ("DumpThread" for the
// detection run, "Gui" for the cartridge report), and between them the value
// the run learned, kept apart so that each front end can show it as the
// characters it is.
#pragma once

#include <QString>

#include "log/entry.h"

namespace orvik {

struct EntryWords {
    QString lead;   // "Find: ", "Open device...", "SIZE: "
    QString value;  // "NGPREADER", "2048"; empty for a fixed text
    QString trail;  // "KB"
};

// A separator has no words: each front end draws its rule.
EntryWords entryWords(const Entry& entry);

}  // namespace orvik
