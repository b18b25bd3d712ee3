// The window's side of the entries: each as the line its log shows, exactly
// as DumpThread's show signal carries it or the cartridge report appends it.
#pragma once

#include <optional>

#include <QString>

#include "log/entry.h"

namespace orvik {

// Nothing for an entry the window does not show.
std::optional<QString> windowLine(const Entry& entry);

}  // namespace orvik
