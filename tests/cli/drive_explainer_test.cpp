// --verbose's line for each drive a search passed over, with the system's
// reason where one made the drive fail.
#include <cerrno>
#include <cstring>

#include "cli/drive_explainer.h"
#include "tests/cli/cli_run.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::DriveVerdict;

// The line is built from the verdict, label and reason alone, so no drive is needed. A reason is
// added in parentheses, and nothing is added when it is empty.
TEST(DriveExplanation, EachVerdictWithAndWithoutAReason)
{
    struct Case {
        DriveVerdict verdict;
        const char* label;
        const char* reason;
        const char* line;
    };
    // LabelWithoutTag appears twice because the reason changes its meaning: without one the label
    // is quoted as lacking the tag, with one it is said to be unreadable.
    const Case cases[] = {
        {DriveVerdict::NotRemovable, "", "", "drive E: passed over: not a removable drive"},
        {DriveVerdict::NoRoot, "", "ORVIK_DRIVES: folder \"/x\": No such file or directory",
         "drive E: passed over: nothing is there (ORVIK_DRIVES: folder \"/x\": No such file or directory)"},
        {DriveVerdict::LabelWithoutTag, "DATA", "",
         "drive E: passed over: its volume label \"DATA\" lacks the reader's tag (NGP or GEN)"},
        {DriveVerdict::LabelWithoutTag, "", ".windows-label: not a regular file",
         "drive E: passed over: its volume label could not be read (.windows-label: not a regular file)"},
        {DriveVerdict::NoIdentity, "", "O-DRIVER.DMP: Permission denied",
         "drive E: passed over: no identity file (O-DRIVER.DMP: Permission denied)"},
        {DriveVerdict::IdentityWithoutTag, "", "",
         "drive E: passed over: its identity file lacks the reader's tag (NGP or GEN)"},
        {DriveVerdict::Accepted, "", "", "drive E: taken as the reader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(cli::drive_explanation('E', c.verdict, c.label, c.reason), c.line);
    }
}

// A suite of its own, since GoogleTest does not let TEST and TEST_F share a suite name.
class DriveExplainerTest : public SimFixture {};

TEST_F(DriveExplainerTest, ReasonsAndLabelsReachTheTerminalAsText)
{
    sim::SimDrive broken;
    broken.label = "NGP";
    broken.reader = std::make_shared<sim::ReaderModel>();
    sim.attach('D', broken);
    // D's label has the tag, so the search gets as far as the identity file and fails there.
    sim.inject({sim::Fault::Kind::ReadFails, 'D', "O-DRIVER.DMP"});
    // A label that would clear the screen and ring the bell.
    attach_plain('E', platform::DriveType::Removable, "\x1b[2J\x07STICK");
    // The search passes over D and E and ends here, so the command succeeds and both explanations
    // are printed.
    attach_reader('F');
    const CliRun run = run_cli({"cart", "--verbose"});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    // The system's own wording is asked for, because it differs between platforms.
    EXPECT_TRUE(run.err.contains("drive D: passed over: no identity file (O-DRIVER.DMP: " + QString::fromLocal8Bit(std::strerror(EIO)) + ")"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("STICK\" lacks"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QChar(0x1b)));
    EXPECT_FALSE(run.err.contains(QChar(0x07)));
}

}  // namespace
}  // namespace orvik::test
