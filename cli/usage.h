// The texts of --help and --version.
#pragma once

#include <QString>

namespace orvik::cli {

// The help, its lines within columns: a terminal's 80, or the COLUMNS a
// caller gives (help2man takes it whole for a manual page).
QString usage_text(int columns = 80);
// "orvik-cart" and the project's version.
QString version_text();

}  // namespace orvik::cli
