// The manager's log: each entry a run reports, in the words every front end
// shares, with what the device or the cartridge gave made visible as it is.
#pragma once

#include <QString>

#include "log/entry.h"

namespace orvik::manager {

// The rule that closes a run's entries.
extern const QString kLogRule;

// The line (or lines) for the entry; an empty line for a gap.
QString logText(const Entry& entry);

}  // namespace orvik::manager
