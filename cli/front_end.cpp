#include "cli/front_end.h"

#include <optional>

#include "cli/backup_command.h"
#include "cli/commands.h"
#include "cli/drive_explainer.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/usage.h"
#include "device/discovery.h"

namespace orvik::cli {

namespace {

// The label search's "FW:" line is a diagnostic, not part of the log the
// window shows, so it stays off standard output.
class DiagnosticsTo {
public:
    explicit DiagnosticsTo(std::FILE* stream) { device::set_diagnostic_stream(stream); }
    ~DiagnosticsTo() { device::set_diagnostic_stream(nullptr); }
    DiagnosticsTo(const DiagnosticsTo&) = delete;
    DiagnosticsTo& operator=(const DiagnosticsTo&) = delete;
};

}  // namespace

int run_front_end(const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    const ParsedArguments parsed = parse_arguments(arguments);
    switch (parsed.action) {
    case ParsedArguments::Action::Help:
        write_text(out, usage_text());
        return kExitSuccess;
    case ParsedArguments::Action::Version:
        write_text(out, version_text());
        return kExitSuccess;
    case ParsedArguments::Action::UsageError:
        write_line(err, QStringLiteral("orvik-cart: %1 See orvik-cart --help.").arg(parsed.error));
        return kExitUsage;
    case ParsedArguments::Action::Run:
        break;
    }

    const Options& options = parsed.options;
    DiagnosticsTo diagnostics(err);
    std::optional<DriveExplainer> explainer;
    if (options.verbose)
        explainer.emplace(err);
    const Streams streams{out, err};
    int status = kExitUnreadable;
    if (options.command == Command::Backup)
        status = run_backup(options, streams);
    else if (options.command == Command::Detect ? run_detect(options, streams) : run_cart(options, streams))
        status = kExitSuccess;
    if (explainer)
        explainer->summarise();
    return status;
}

}  // namespace orvik::cli
