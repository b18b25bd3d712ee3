#include "cli/refusal.h"

#include "cli/json_report.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

int refuse(const Options& options, Output& out, std::FILE* err, int status, const QString& reason,
           const QString& advice)
{
    // The reason may quote what was typed, which any text can be.
    write_line(err, escape_controls(QStringLiteral("orvik-cart: ") + reason + advice));
    if (options.json)
        write_json(out, refusal_json(options.command, reason));
    return status;
}

}  // namespace orvik::cli
