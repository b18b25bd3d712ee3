// The command line as parse_arguments reads it.
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::test {
namespace {

using Action = cli::ParsedArguments::Action;

// Passes command lines to parse_arguments and checks the action, the options and the exact error
// text, without running a command. Each test walks a table of rows, and Case holds the rows for
// plain accepted lines, with defaults for whatever a row leaves out. The other tables cover the
// waiting options and the error messages, while single lines show how repeated options add up and
// what survives a usage error.
struct Case {
    QStringList arguments;  // after the program's name
    Action action;
    const char* command = "detect";
    bool json = false;
    bool verbose = false;
    // Upper case whatever was typed, and 0 when no drive was given.
    char drive = 0;
};

TEST(ParseArguments, AcceptedCommandLines)
{
    // Options may stand before or after the command, and short flags may be joined, as in -jv.
    // Help wins over both an unknown command and --version.
    const Case cases[] = {
        {{"detect"}, Action::Run},
        {{"cart"}, Action::Run, "cart"},
        {{"cart", "--json"}, Action::Run, "cart", true},
        {{"--json", "detect", "--verbose"}, Action::Run, "detect", true, true},
        {{"-jv", "cart"}, Action::Run, "cart", true, true},
        {{"detect", "--drive", "E"}, Action::Run, "detect", false, false, 'E'},
        {{"detect", "--drive=f"}, Action::Run, "detect", false, false, 'F'},
        {{"cart", "-d", "z"}, Action::Run, "cart", false, false, 'Z'},
        {{"cart", "-d", "A"}, Action::Run, "cart", false, false, 'A'},
        {{"--help"}, Action::Help},
        {{"-h", "detect"}, Action::Help},
        {{"frobnicate", "--help"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"--version", "--help"}, Action::Help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The program's name goes first because parse_arguments expects the full argument list and
        // not just what follows the name.
        const cli::ParsedArguments parsed = cli::parse_arguments(QStringList{"orvik-cart"} + c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_TRUE(parsed.error.isEmpty());
        // For help and version the options are not part of what is promised, so they are not
        // compared.
        if (c.action != Action::Run)
            continue;
        // Has to be an ASSERT, since the next line follows the pointer.
        ASSERT_NE(parsed.options.command, nullptr);
        EXPECT_STREQ(parsed.options.command->name, c.command);
        EXPECT_TRUE(parsed.options.arguments.isEmpty());
        EXPECT_EQ(parsed.options.json, c.json);
        EXPECT_EQ(parsed.options.verbose, c.verbose);
        EXPECT_EQ(parsed.options.drive, c.drive);
    }
}

// --wait takes a number of seconds only when one follows it.
TEST(ParseArguments, WaitWithAndWithoutSeconds)
{
    using std::chrono::seconds;
    // Three states are told apart: nullopt for no --wait, seconds(0) for a wait without a limit,
    // and a positive count for a limited one. In "backup --wait 10 game.ngc" the 10 is taken as
    // the limit and the file stays an argument; without a number, game.ngc is left alone. After
    // "--" even --wait is a plain argument.
    const struct {
        QStringList arguments;
        std::optional<seconds> wait;
        QStringList rest;  // the command's own arguments
    } cases[] = {
        {{"detect"}, std::nullopt, {}},
        {{"detect", "--wait"}, seconds(0), {}},
        {{"--wait", "detect"}, seconds(0), {}},
        {{"detect", "--wait", "30"}, seconds(30), {}},
        {{"detect", "--wait=5"}, seconds(5), {}},
        {{"cart", "--wait", "-v"}, seconds(0), {}},
        {{"backup", "--wait", "game.ngc"}, seconds(0), {"game.ngc"}},
        {{"backup", "--wait", "10", "game.ngc"}, seconds(10), {"game.ngc"}},
        {{"backup", "--", "--wait"}, std::nullopt, {"--wait"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const cli::ParsedArguments parsed = cli::parse_arguments(QStringList{"orvik-cart"} + c.arguments);
        ASSERT_EQ(parsed.action, Action::Run) << parsed.error.toStdString();
        EXPECT_EQ(parsed.options.wait, c.wait);
        EXPECT_EQ(parsed.options.arguments, c.rest);
    }
    const cli::ParsedArguments zero = cli::parse_arguments({"orvik-cart", "detect", "--wait", "0"});
    // An explicit 0 is refused, because in the parsed value it could not be told from a bare
    // --wait, which waits without a limit.
    EXPECT_EQ(zero.action, Action::UsageError);
    EXPECT_EQ(zero.error, "Bad wait '0': expected a number of seconds, or nothing to wait until a reader appears.");
}

// --busy-wait: how long a reader another run holds is waited for; 0 is not at all.
TEST(ParseArguments, BusyWait)
{
    using std::chrono::seconds;
    // Here 0 is a valid value and differs from nullopt, which means that the option was not given.
    // The upper end is inclusive: 3600 passes and 3601 does not. The -1 is read as the option's
    // value and refused by range, not taken for an unknown option.
    const struct {
        QStringList arguments;
        std::optional<seconds> busy_wait;
        QString error;
    } cases[] = {
        {{"detect"}, std::nullopt, {}},
        {{"backup", "--busy-wait", "60", "game.ngc"}, seconds(60), {}},
        {{"flash", "--busy-wait=0", "game.ngc"}, seconds(0), {}},
        {{"cart", "--busy-wait", "3600"}, seconds(3600), {}},
        {{"cart", "--busy-wait", "3601"}, std::nullopt, "Bad busy wait '3601': expected a number of seconds from 0 to 3600."},
        {{"cart", "--busy-wait", "-1"}, std::nullopt, "Bad busy wait '-1': expected a number of seconds from 0 to 3600."},
        {{"cart", "--busy-wait"}, std::nullopt, "Missing value after '--busy-wait'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const cli::ParsedArguments parsed = cli::parse_arguments(QStringList{"orvik-cart"} + c.arguments);
        // An empty error column marks a row that must be accepted, so one table serves both
        // outcomes.
        EXPECT_EQ(parsed.action, c.error.isEmpty() ? Action::Run : Action::UsageError);
        EXPECT_EQ(parsed.error, c.error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(parsed.options.busy_wait, c.busy_wait);
        }
    }
}

// A flag given twice says nothing new, and a list takes every value.
TEST(ParseArguments, RepeatsThatLoseNothing)
{
    // The short and long forms count as the same flag, and the lists keep the order in which they
    // were given.
    const cli::ParsedArguments parsed = cli::parse_arguments(
        {"orvik-cart", "backup", "-v", "--verbose", "--known-list", "a.tsv", "--known-list=b.tsv", "--size", "1k"});
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error.toStdString();
    EXPECT_TRUE(parsed.options.verbose);
    EXPECT_EQ(parsed.options.known_lists, (QStringList{"a.tsv", "b.tsv"}));
    // The suffix is accepted in lower case, and 1k is 1 * 1024 bytes.
    EXPECT_EQ(parsed.options.size, 1024u);
}

// What a usage error needs to be told as the line asked: with --json, as JSON.
TEST(ParseArguments, AUsageErrorKeepsTheCommandAndJson)
{
    // 8M is above the 4M limit, and -j comes after it: the flag must be picked up even though an
    // earlier value is already wrong.
    const cli::ParsedArguments bad_size = cli::parse_arguments({"orvik-cart", "backup", "--size", "8M", "-j"});
    EXPECT_EQ(bad_size.action, Action::UsageError);
    EXPECT_TRUE(bad_size.options.json);
    ASSERT_NE(bad_size.options.command, nullptr);
    EXPECT_STREQ(bad_size.options.command->name, "backup");
    const cli::ParsedArguments unknown = cli::parse_arguments({"orvik-cart", "--json", "--frob", "scan"});
    EXPECT_EQ(unknown.action, Action::UsageError);
    EXPECT_TRUE(unknown.options.json);
    // "scan" names no command, so the pointer stays null; whoever reports a usage error has to
    // allow for that.
    EXPECT_EQ(unknown.options.command, nullptr);
}

TEST(ParseArguments, UsageErrorsNameTheProblem)
{
    // Command names are case-sensitive, so "Detect" is unknown. An unknown option is an error even
    // next to --help, unlike an unknown command. Repeating an option that takes one value is
    // refused even when both values agree, as with 2M twice. And 1.5M would be 1572864 bytes, or
    // 1536 * 1024, a multiple of 1024, yet the fraction itself is not accepted.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "Missing command: detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"--json"}, "Missing command: detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"scan"}, "Unknown command 'scan': expected detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"Detect"}, "Unknown command 'Detect': expected detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"detect", "cart"}, "Unexpected argument 'cart'."},
        {{"detect", "--frob"}, "Unknown option 'frob'."},
        {{"--frob", "--help"}, "Unknown option 'frob'."},
        {{"detect", "--json=yes"}, "Unexpected value after '--json'."},
        {{"detect", "--drive"}, "Missing value after '--drive'."},
        {{"detect", "--drive", "EF"}, "Bad drive 'EF': expected one letter from A to Z."},
        {{"detect", "--drive", "E:"}, "Bad drive 'E:': expected one letter from A to Z."},
        {{"cart", "--drive", "1"}, "Bad drive '1': expected one letter from A to Z."},
        {{"cart", "--drive", ""}, "Bad drive '': expected one letter from A to Z."},
        {{"cart", "--drive", QString::fromUtf8("É")}, QString::fromUtf8("Bad drive 'É': expected one letter from A to Z.")},
        {{"detect", "-d", "E", "--drive", "F"}, "--drive is given more than once."},
        {{"backup", "--size", "2M", "--size=2M"}, "--size is given more than once."},
        {{"backup", "--wait", "--wait", "5"}, "--wait is given more than once."},
        {{"backup", ""}, "An empty argument ('') names nothing."},
        {{"backup", "--size", "1.5M"},
         "Bad size '1.5M': expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const cli::ParsedArguments parsed = cli::parse_arguments(QStringList{"orvik-cart"} + arguments);
        EXPECT_EQ(parsed.action, Action::UsageError);
        // Compares the whole message, so adding or renaming a command also means changing the
        // lists of names in the rows above.
        EXPECT_EQ(parsed.error, error);
    }
}

}  // namespace
}  // namespace orvik::test
