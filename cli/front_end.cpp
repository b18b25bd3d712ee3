#include "cli/front_end.h"

#include <cstring>
#include <optional>

#include "cli/commands.h"
#include "cli/drive_explainer.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/reader_wait.h"
#include "cli/refusal.h"
#include "cli/stop_signals.h"
#include "cli/terminal_text.h"
#include "cli/usage.h"
#include "cli/words.h"
#include "device/discovery.h"
#include "device/reader_lock.h"

namespace orvik::cli {

namespace {

// The label search's "FW:" line is a diagnostic, not part of the log the
// window shows, so it stays off standard output. It carries the device's own
// text, so that is escaped as the log's is.
class IdentityLinesTo {
public:
    explicit IdentityLinesTo(std::FILE* stream)
    {
        device::set_diagnostic_printer([stream](const char* identity) {
            write_line(stream, QStringLiteral("FW:") + escape_controls(QString::fromUtf8(identity)));
        });
    }
    ~IdentityLinesTo() { device::set_diagnostic_printer(nullptr); }
    IdentityLinesTo(const IdentityLinesTo&) = delete;
    IdentityLinesTo& operator=(const IdentityLinesTo&) = delete;
};

// The columns --help fills: COLUMNS where it is set, as for other tools,
// else a terminal's 80.
int help_columns()
{
    bool number = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &number);
    return number && columns >= 40 ? columns : 80;
}

int run(const ParsedArguments& parsed, Output& out, std::FILE* err)
{
    switch (parsed.action) {
    case ParsedArguments::Action::Help:
        out.text(usage_text(help_columns()));
        return kExitSuccess;
    case ParsedArguments::Action::Version:
        out.text(version_text());
        return kExitSuccess;
    case ParsedArguments::Action::UsageError:
        return refuse(parsed.options, out, err, kExitUsage, parsed.error, CommandLine::tr(" See orvik-cart --help."));
    case ParsedArguments::Action::Run:
        break;
    }

    const Options& options = parsed.options;
    const StopSignals stop;
    if (options.busy_wait)
        device::set_reader_busy_wait(*options.busy_wait);
    if (options.wait && wait_for_reader(options, stop, err) == ReaderWait::Interrupted)
        return refuse(options, out, err, kExitUnreadable, CommandLine::tr("stopped while waiting for a reader."));
    IdentityLinesTo identity_lines(err);
    DriveExplainer explainer(options.verbose ? err : nullptr);
    const int status = options.command->run(options, Streams{&out, err, &explainer, &stop});
    explainer.summarise();
    return status;
}

}  // namespace

int run_front_end(const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    Output output(out);
    const int status = run(parse_arguments(arguments), output, err);
    if (output.error() == 0)
        return status;
    write_line(err, CommandLine::tr("orvik-cart: could not write the output: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(output.error()))));
    return kExitUnwritten;
}

}  // namespace orvik::cli
