// orvik-cart from its arguments to its exit status.
#pragma once

#include <cstdio>

#include <QStringList>

namespace orvik::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUnreadable = 1;  // the reader or the cartridge could not be read
inline constexpr int kExitUsage = 2;
inline constexpr int kExitUnwritten = 3;  // the log, the JSON or the usage text could not be written

// arguments as main receives them, the program's name first. The log or the
// JSON object goes to out; the FW: diagnostic line, --verbose, the progress
// bar, usage errors and a failure to write out go to err.
int run_front_end(const QStringList& arguments, std::FILE* out, std::FILE* err);

}  // namespace orvik::cli
