// orvik-cart's front end against the simulated reader: exit statuses, usage
// errors, --drive, --verbose, what goes to which stream, the progress bar,
// and control characters from the device.
#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/front_end.h"
#include "cli/options.h"
#include "tests/cli/cli_run.h"
#include "tests/core/sim_fixture.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

// Runs the front end inside the test process through run_cli, with a simulated platform in place
// of real drives. A test first attaches readers or plain drives by letter, label and identity,
// then runs a command line and checks the status and the two streams it gets back. The simulation
// also records the calls made to it, which lets tests prove that a drive was not touched or that
// no search took place. The help test takes its expectations from the program's own command and
// option tables.
sim::ReaderConfig identified_as(const std::string& identity)
{
    sim::ReaderConfig config;
    config.identity_block = sim::ReaderConfig::default_identity(identity);
    return config;
}

// Adds nothing to SimFixture but a suite name. GoogleTest builds a new fixture object for each
// test, so drives attached in one test are not seen by the next.
class FrontEndTest : public SimFixture {};

TEST_F(FrontEndTest, UsageErrorsExitWithTwoAndOneLineOnStandardError)
{
    // With a reader present, a bad line that slipped through as a valid detect or cart would
    // succeed and be noticed.
    attach_reader('E');
    // In turn: no command, unknown options, an unknown command, a surplus argument, two bad drive
    // values, and --json without a command.
    const QStringList cases[] = {
        {}, {"--frob"}, {"detect", "--frob"}, {"scan"}, {"cart", "extra"}, {"detect", "--drive", "EE"},
        {"cart", "--drive", "9"}, {"--json"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun run = run_cli(arguments);
        EXPECT_EQ(run.status, cli::kExitUsage);
        // With --json, the error is also the one JSON object.
        EXPECT_EQ(run.out.isEmpty(), !arguments.contains("--json")) << run.out.toStdString();
        EXPECT_TRUE(run.err.startsWith("orvik-cart: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(" See orvik-cart --help.\n")) << run.err.toStdString();
        // Together with the check of the ending, one newline means that the message is exactly one
        // line.
        EXPECT_EQ(run.err.count('\n'), 1);
    }
    // The recorded calls are not cleared between the cases, so this one check after the loop
    // covers them all.
    EXPECT_TRUE(calls_of(sim::Operation::LogicalDrives).empty()) << "no search on a usage error";
}

TEST_F(FrontEndTest, HelpAndVersionGoToStandardOutput)
{
    // As a terminal of 80 columns has it.
    qunsetenv("COLUMNS");
    const CliRun help = run_cli({"--help"});
    EXPECT_EQ(help.status, cli::kExitSuccess);
    EXPECT_TRUE(help.out.startsWith("Usage: orvik-cart [options] <command>\n"));
    for (const char* word : {"detect", "cart", "--drive", "--json", "--verbose", "--version"})
        EXPECT_TRUE(help.out.contains(word)) << word;
    EXPECT_EQ(help.err, "");
    // Each command and option is listed on a line of its own, with what it
    // does, wrapped onto lines of its own below it; no line is wider than 79.
    const QStringList lines = help.out.split('\n');
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 79) << line.toStdString();
    // Tells whether some entry starts with typed and ends with description. It glues the deeper
    // indented lines that follow back on with single spaces, so a description wrapped over three
    // lines compares equal to the unwrapped text in the table.
    const auto listed = [&lines](const QString& typed, const QString& description) {
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].trimmed().startsWith(typed))
                continue;
            QString entry = lines[i];
            // A wrapped description goes on under the first line, indented past the names.
            for (int next = i + 1; next < lines.size() && lines[next].startsWith("                "); ++next)
                entry += ' ' + lines[next].trimmed();
            // A mismatch does not end the search, because one name can begin another: "backup"
            // also matches the line of "backup-save", whose description differs, and the loop must
            // go on to the right entry. The space before the description makes it start at a word.
            if (entry.endsWith(' ' + description))
                return true;
        }
        return false;
    };
    // Walks the program's own table, so a newly added command is checked here without a change to
    // the test.
    for (const cli::Command& command : cli::commands())
        EXPECT_TRUE(listed(command.name, command.summary)) << command.name;
    for (const cli::OptionSpec& spec : cli::option_specs()) {
        // Relies on the long name being the last one in names(), and on the short one, if there is
        // any, being the first. An option specified the other way round would be looked up wrongly
        // here.
        const QString long_name = "--" + spec.option.names().constLast();
        EXPECT_TRUE(help.out.contains(long_name + (spec.option.valueName().isEmpty() ? "" : ' ' + spec.option.valueName())))
            << long_name.toStdString();
        // An entry starts with its short form if it has one: the drive option, named d and drive,
        // is looked up as "-d", while an option without a short name is looked up by "--" and its
        // long name.
        EXPECT_TRUE(listed(spec.option.names().size() > 1 ? '-' + spec.option.names().constFirst() : long_name,
                           spec.option.description()))
            << long_name.toStdString();
    }

    const CliRun version = run_cli({"--version"});
    EXPECT_EQ(version.status, cli::kExitSuccess);
    // The macro is joined to its neighbours as adjacent string literals, so it has to expand to a
    // string literal itself.
    EXPECT_EQ(version.out, "orvik-cart " ORVIK_PROJECT_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST_F(FrontEndTest, ALetterWithNoDriveIsNoReader)
{
    // A working reader at E shows that the failures below come from the letter asked for, and that
    // the search does not fall back to another drive.
    attach_reader('E');
    // The two commands word the missing reader differently. The lower-case q is accepted as a
    // letter and so ends here and not as a usage error.
    const struct {
        QStringList arguments;
        QString out;
    } cases[] = {
        {{"detect", "--drive", "Q"}, "Open device...\nCan not open device.\n>Failure!\n"},
        {{"cart", "--drive", "q"}, "Can not found device.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, cli::kExitUnreadable);
        EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.toStdString();
    }
}

TEST_F(FrontEndTest, DriveExaminesOnlyThatLetter)
{
    // Both labels carry the NGP tag, so either drive could be taken. Without --drive the lower
    // letter E wins, which makes the F rows prove that the option had an effect.
    attach_reader('E', identified_as("NGP FIRST"), "NGPFIRST");
    attach_reader('F', identified_as("NGP SECOND"), "NGPSECOND");
    const struct {
        QStringList arguments;
        const char* line;
    } cases[] = {
        {{"detect"}, "Firmware: NGP FIRST\n"},
        {{"detect", "--drive", "f"}, "Firmware: NGP SECOND\n"},
        {{"cart"}, "Device: NGP FIRST\n"},
        {{"cart", "--drive", "F"}, "Device: NGP SECOND\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Clearing before each run leaves only the last run's calls for the loop after this one.
        // The last row must therefore stay one that uses --drive F; a row without it at the end
        // would have looked at E.
        sim.clear_calls();
        const CliRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, cli::kExitSuccess);
        EXPECT_TRUE(run.out.contains(c.line)) << run.out.toStdString();
        // Compares addresses: after each run the current platform must be this very simulation
        // again, or the next run would work on another backend.
        EXPECT_EQ(&platform::current(), &sim) << "the backend is given back";
    }
    // With --drive F, the label search never looked at E.
    for (const sim::Call& call : sim.calls())
        EXPECT_NE(call.path.rfind("E:", 0), 0u) << call.path;
}

TEST_F(FrontEndTest, VerboseSaysWhyEachDriveWasPassedOver)
{
    // Each drive gets one step further in the label search than the one before: C is not
    // removable, D has no tag in its label, E has the tag but no identity file, F has an identity
    // without the tag, and G passes.
    attach_plain('C', platform::DriveType::Fixed, "SYSTEM");
    attach_plain('D', platform::DriveType::Removable, "DATA");
    attach_plain('E', platform::DriveType::Removable, "NGPSTICK");
    attach_reader('F', identified_as("XYZ READER"), "NGPOTHER");
    attach_reader('G');
    // An FW line appears as soon as an identity was read, so it comes before the judgement on that
    // drive. For detect, F is good enough with its untagged identity, so G is never reached. The
    // empty last string is what split leaves after the final newline.
    const struct {
        const char* command;
        QStringList err;
    } cases[] = {
        {"cart",
         {"drive C: passed over: not a removable drive",
          "drive D: passed over: its volume label \"DATA\" lacks the reader's tag (NGP or GEN)",
          "drive E: passed over: no identity file (O-DRIVER.DMP: No such file or directory)", "FW:XYZ READER",
          "drive F: passed over: its identity file lacks the reader's tag (NGP or GEN)", "FW:NGP ORVIK v1.02",
          "drive G: taken as the reader", ""}},
        // The letter scan starts at D and asks for no tag.
        {"detect",
         {"drive D: passed over: no identity file (O-DRIVER.DMP: No such file or directory)",
          "drive E: passed over: no identity file (O-DRIVER.DMP: No such file or directory)", "drive F: taken as the reader",
          ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const CliRun run = run_cli({c.command, "--verbose"});
        EXPECT_EQ(run.status, cli::kExitSuccess);
        EXPECT_EQ(run.err.split('\n'), c.err);
        EXPECT_FALSE(run.out.contains("drive ")) << "explanations stay off standard output";
        // Looks for "drive " and does not ask for an empty stream, because cart writes its FW
        // lines even without --verbose.
        EXPECT_EQ(run_cli({c.command}).err.contains("drive "), false) << "only while --verbose asks";
    }
}

TEST_F(FrontEndTest, VerboseSaysWhenThereWasNoDriveToExamine)
{
    // No drive is attached in this test, so neither search has a letter to explain. The line must
    // be the only one on standard error.
    for (const char* command : {"detect", "cart"}) {
        SCOPED_TRACE(command);
        const CliRun run = run_cli({command, "-v"});
        EXPECT_EQ(run.status, cli::kExitUnreadable);
        EXPECT_EQ(run.err, "no drive was there to examine\n");
    }
}

TEST_F(FrontEndTest, JsonModeKeepsStandardOutputForTheObject)
{
    attach_reader('E');
    for (const char* command : {"detect", "cart"}) {
        SCOPED_TRACE(command);
        const CliRun run = run_cli({command, "--json"});
        EXPECT_EQ(run.status, cli::kExitSuccess);
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        // fromJson also reports an error for text after the object, so a log line that strays into
        // standard output on either side of it fails here.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        EXPECT_EQ(json.object().value("command").toString(), command);
        EXPECT_EQ(json.object().value("verdict").toString(), "success");
    }
    // The same single line is expected with and without --json: the mode changes standard output
    // only.
    EXPECT_EQ(run_cli({"cart", "--json"}).err, "FW:NGP ORVIK v1.02\n") << "the label search's line";
    EXPECT_EQ(run_cli({"cart"}).err, "FW:NGP ORVIK v1.02\n") << "a diagnostic, not part of the log";
}

// Control characters from the device or the cartridge, and how the terminal is
// shown them: a label that would clear the screen, an identity that would
// retitle the terminal and write over its own line, a title that would flip the
// direction of its line.
TEST_F(FrontEndTest, DeviceTextsReachTheTerminalEscaped)
{
    const std::string label = "NGP\x1b[2J";
    const std::string identity = "NGP\x1b]0;x\x07\r>ok\x08";
    sim::ReaderConfig config = identified_as(identity);
    // The literals are split because a hex escape takes in every hex digit that follows: in one
    // piece, "\x1bB" would be read as a single longer escape. The first three bytes are the UTF-8
    // form of U+202E.
    std::vector<unsigned char> image = header_block({" LICENSED BY SNK", 0x1234, 0x10, "\xe2\x80\xae" "A\x1b" "B"});
    // Pads the header to 0x80000 bytes, which is 512 KiB, with 0xFF.
    image.resize(0x80000, 0xFF);
    config.cartridge = sim::CartridgeModel::mask_rom(image);
    attach_reader('E', config, label);

    const CliRun detect = run_cli({"detect"});
    // Only the control character is replaced: the one byte 0x1b is shown as the four characters
    // \x1b, and the printable "[2J" after it stays as it is.
    EXPECT_TRUE(detect.out.contains("Find: NGP\\x1b[2J\n")) << detect.out.toStdString();
    EXPECT_TRUE(detect.out.contains("Firmware: NGP\\x1b]0;x\\x07\\x0d>ok\\x08\n")) << detect.out.toStdString();
    const CliRun cart = run_cli({"cart"});
    EXPECT_TRUE(cart.out.contains("Device: NGP\\x1b]0;x\\x07\\x0d>ok\\x08\n")) << cart.out.toStdString();
    EXPECT_TRUE(cart.out.contains("Title: \\u202eA\\x1bB\n")) << cart.out.toStdString();
    EXPECT_EQ(cart.err, "FW:NGP\\x1b]0;x\\x07\\x0d>ok\\x08\n");
    // Checks every character and not just the known texts. Newline is the one control character
    // allowed; the escape character falls under Other_Control and U+202E under Other_Format, so
    // both categories are needed.
    for (const QString& text : {detect.out, cart.out, cart.err}) {
        for (const QChar c : text)
            EXPECT_TRUE(c == '\n' || (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format))
                << "U+" << std::hex << c.unicode();
    }

    // JSON carries the texts as they are: its escapes are its own.
    const QJsonObject detected = QJsonDocument::fromJson(run_cli({"detect", "--json"}).out.toUtf8()).object();
    // Compared as bytes with the raw label: the escaping for the terminal must not have been
    // applied before the text went into the JSON.
    EXPECT_EQ(detected.value("volume_label").toString().toStdString(), label);
    EXPECT_EQ(detected.value("firmware").toString().toStdString(), identity);
    const QJsonObject reported = QJsonDocument::fromJson(run_cli({"cart", "--json"}).out.toUtf8()).object();
    EXPECT_EQ(reported.value("game").toObject().value("header_title").toString(), QString::fromUtf8("\u202e" "A\x1b" "B"));
}

TEST_F(FrontEndTest, NoProgressBarWhenStandardErrorIsAFile)
{
    attach_reader('E');
    const CliRun run = run_cli({"detect"});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    EXPECT_EQ(run.err, "");
}

#ifndef _WIN32
TEST_F(FrontEndTest, ProgressBarOnATerminal)
{
    attach_reader('E');
    const CliRun run = run_cli_on_terminal({"detect"});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    const QString& text = run.err;
    // The number is right-aligned in three columns after the closing bracket, so 1% is looked for
    // as "]", three spaces and "1%".
    for (const char* percent : {"  1%", "  9%", " 20%", " 30%", "100%"})
        EXPECT_TRUE(text.contains(QStringLiteral("] ") + percent)) << percent;
    // The bar is wiped by going back to the line's start, writing 37 blanks over it and going back
    // once more. If the bar gets wider, this count has to follow, or its end would stay visible.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r") + QString(37, ' ') + QStringLiteral("\r")))
        << "the bar is gone once the run has ended";
    // The bar is drawn on standard error, so standard output reads the same as in a run without a
    // terminal.
    EXPECT_TRUE(run.out.startsWith("Open device...\n")) << "the log itself is unchanged";
}
#endif

}  // namespace
}  // namespace orvik::test
