// The terminal's sink: the log on standard output, the notes the window never
// showed on standard error, the system's reasons only when --verbose asks.
#include <gtest/gtest.h>

#include "cli/log_printer.h"
#include "tests/cli/cli_run.h"

namespace orvik::test {
namespace {

// Feeds one fixed list of entries and a verdict to LogPrinter in three modes, text, verbose text
// and JSON, and compares what landed in two temporary files that stand for the two streams.
TEST(LogPrinter, EachEntryGoesWhereItsAudienceIs)
{
    // Mixes log lines, notes and a system reason, so a kind sent to the wrong stream changes one
    // of the compared texts.
    const std::vector<Entry> entries = {
        {EntryKind::OpeningDevice},
        {EntryKind::WaitingForReader},
        {EntryKind::ReaderBusy},
        {EntryKind::SystemError, "O-DRIVER.DMP: Input/output error"},
        {EntryKind::NoDevice},
    };
    const QString log = "Open device...\nCan not open device.\n>Failure!\n\n" + QString(40, '-') + "\n\n\n";
    const QString notes = "Waiting for a reader...\nThe reader is busy with another run; waiting up to 10 seconds...\n";
    const struct {
        const char* name;
        bool json;
        bool verbose;
        QString out;
        QString err;
    } cases[] = {
        {"text", false, false, log, notes},
        {"text, verbose", false, true, log, notes + "O-DRIVER.DMP: Input/output error\n"},
        {"JSON", true, false, "", notes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        cli::Output output(out);
        // A null output is how JSON mode switches the log off; the notes still reach err.
        cli::LogPrinter printer(c.json ? nullptr : &output, err, c.verbose, nullptr);
        for (const Entry& entry : entries)
            printer.entry(entry);
        printer.verdict(0);
        // The printer remembers the verdict in JSON mode too, where it prints none.
        EXPECT_EQ(printer.last_verdict(), 0);
        EXPECT_EQ(drained(out), c.out);
        EXPECT_EQ(drained(err), c.err);
        EXPECT_EQ(output.error(), 0);
    }
}

}  // namespace
}  // namespace orvik::test
