// The reader diagnosis in words, the same from every front end: a report a
// person attaches to a bug report as it is, and its verdict, a sentence a
// person can act on. Whatever the reader, the cartridge or the system gave is
// written with its control and format characters escaped. The report is in
// English, whatever the person's language, as it is read by whoever answers
// the bug report; its verdict is in the person's language too.
#pragma once

#include <QString>

#include "runs/diagnosis_run.h"

namespace orvik {

// "This reader is ready for backups and for writing.", in the person's language.
QString diagnosis_summary(const Diagnosis& diagnosis);
// The same in English, as the report gives it.
QString diagnosis_summary_in_english(const Diagnosis& diagnosis);

// The whole report, its verdict first, a line for each fact, ending with a
// newline.
QString diagnosis_report(const Diagnosis& diagnosis);

// "bare command" for 0x0108, and so on.
QString command_kind(std::uint16_t code);

}  // namespace orvik
