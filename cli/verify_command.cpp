/*
 * Runs the verify command: checks the arguments, loads the known images, reads and compares the
 * cartridge, then reports and returns the status. Problems with the arguments or the known lists
 * return before the CartridgeCommand is made. The report takes one of three ways: JSON for
 * whatever outcome, text for a finished comparison, or one error line.
 */
#include "cli/verify_command.h"

#include "cli/backup_printer.h"
#include "cli/cartridge_command.h"
#include "cli/front_end.h"
#include "cli/json_report.h"
#include "cli/known_lists.h"
#include "cli/output.h"
#include "cli/refusal.h"
#include "cli/terminal_text.h"
#include "cli/verify_report.h"
#include "cli/words.h"

namespace orvik::cli {

namespace {

// A cartridge that differs and one that could not be read both give 1; only the report tells them
// apart.
int exit_status(const VerifyOutcome& outcome)
{
    switch (outcome.status) {
    case VerifyStatus::Same:
        return kExitSuccess;
    case VerifyStatus::Different:
        return kExitUnreadable;
    case VerifyStatus::ImageUnreadable:
        return kExitUsage;
    case VerifyStatus::Unread:
        break;
    }
    // A size that could not be told counts as a usage error.
    return outcome.read.status == backup::BackupStatus::SizeUnknown ? kExitUsage : kExitUnreadable;
}

}  // namespace

int run_verify(const Options& options, const Streams& streams)
{
    if (options.arguments.isEmpty())
        return refuse(options, *streams.out, streams.err, kExitUsage,
                      CommandLine::tr("Missing IMAGE: the image file to compare the cartridge with."),
                      CommandLine::tr(" See orvik-cart --help."));
    std::vector<backup::KnownImage> known;
    // On failure, refused holds the exit status to pass on.
    if (int refused = 0; !known_images(options, streams, known, refused))
        return refused;
    CartridgeCommand command(options, streams.err);
    BackupPrinter printer(streams.err, command.bar(), options.json, *streams.stop);
    const VerifyRequest request{options.arguments.value(0), options.size, known};
    // The overload that takes a request, not a call back into this function.
    const VerifyOutcome outcome = run_verify(request, printer);
    command.run_over();

    // verify_text needs a finished comparison, as it reads the sums unconditionally.
    const bool compared = outcome.status == VerifyStatus::Same || outcome.status == VerifyStatus::Different;
    if (options.json)
        write_json(*streams.out, verify_json(outcome, printer.warnings()));
    else if (compared)
        streams.out->text(verify_text(outcome));
    else
        write_line(streams.err, escape_controls(QStringLiteral("orvik-cart: ") + verify_failure_text(outcome)));
    return exit_status(outcome);
}

}  // namespace orvik::cli
