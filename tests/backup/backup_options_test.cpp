// orvik-cart backup's command line as parse_arguments reads it.
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::test {
namespace {

using Action = cli::ParsedArguments::Action;

// Puts the program's name first, where parse_arguments expects it, so the cases list only what a
// user types after it.
cli::ParsedArguments parsed(const QStringList& arguments)
{
    return cli::parse_arguments(QStringList{"orvik-cart"} + arguments);
}

// Checks accepted command lines: options before or after the command, both ways of attaching a
// value, and a repeatable --known-list that keeps its order.
TEST(BackupArguments, FileSizeForceAndLists)
{
    struct Case {
        QStringList arguments;
        QString file;
        // Empty when --size is not given, which is distinct from any size.
        std::optional<std::uint32_t> size;
        bool force = false;
        QStringList lists = {};
    };
    // K stands for 1024 and M for 1048576, in either case: 1536k is 1536 * 1024 = 1572864 =
    // 0x180000. A bare number is in bytes, and 3072 passes as three times 1024.
    const Case cases[] = {
        {{"backup"}, {}, {}},
        {{"backup", "game.ngc"}, "game.ngc", {}},
        {{"--force", "backup", "a b.ngp", "--size", "512K"}, "a b.ngp", 0x80000, true},
        {{"backup", "--size", "1m"}, {}, 0x100000},
        {{"backup", "--size=2M"}, {}, 0x200000},
        {{"backup", "--size", "4M"}, {}, 0x400000},
        {{"backup", "--size", "3072"}, {}, 3072},
        {{"backup", "--size", "1K"}, {}, 1024},
        {{"backup", "--size", "3m"}, {}, 0x300000},
        {{"backup", "--size", "1536k"}, {}, 0x180000},
        {{"backup", "--known-list", "a.tsv", "--known-list", "b.tsv"}, {}, {}, false, {"a.tsv", "b.tsv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const cli::ParsedArguments result = parsed(c.arguments);
        ASSERT_EQ(result.action, Action::Run) << result.error.toStdString();
        // Stops the case here, as the next line dereferences the command.
        ASSERT_NE(result.options.command, nullptr);
        EXPECT_STREQ(result.options.command->name, "backup");
        // value(0) yields an empty string when there are no arguments, which equals the file of a
        // case that names none.
        EXPECT_EQ(result.options.arguments.value(0), c.file);
        EXPECT_EQ(result.options.size, c.size);
        EXPECT_EQ(result.options.force, c.force);
        EXPECT_EQ(result.options.known_lists, c.lists);
    }
}

// Compares the full error text, so a change to the list of commands or to the options a command
// takes must be made here too.
TEST(BackupArguments, UsageErrorsNameTheProblem)
{
    const QString bad_size = "Bad size '%1': expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M.";
    // The sizes cover each way to be wrong: 1000 is no multiple of 1024, 0 is empty, 8388608 is
    // above 4M, and the twenty-digit number exceeds 64 bits. "+1024" and " 1024" are refused
    // although common number parsers accept them.
    const std::pair<QStringList, QString> cases[] = {
        {{"backup", "a.ngc", "b.ngc"}, "Unexpected argument 'b.ngc'."},
        {{"detect", "a.ngc"}, "Unexpected argument 'a.ngc'."},
        {{"cart", "--size", "1M"}, "--size is an option of backup and verify."},
        {{"detect", "--force"}, "--force is an option of backup, backup-save and diagnose."},
        {{"cart", "--known-list", "a.tsv"}, "--known-list is an option of backup, flash, backup-save and verify."},
        {{"backup", "--size"}, "Missing value after '--size'."},
        {{"backup", "--size", "5M"}, bad_size.arg("5M")},
        {{"backup", "--size", "0K"}, bad_size.arg("0K")},
        {{"backup", "--size", "K"}, bad_size.arg("K")},
        {{"backup", "--size", "1.5M"}, bad_size.arg("1.5M")},
        {{"backup", "--size", "99999999999999999999M"}, bad_size.arg("99999999999999999999M")},
        {{"backup", "--size", "1000"}, bad_size.arg("1000")},
        {{"backup", "--size", "0"}, bad_size.arg("0")},
        {{"backup", "--size", "8M"}, bad_size.arg("8M")},
        {{"backup", "--size", "8388608"}, bad_size.arg("8388608")},
        {{"backup", "--size", "+1024"}, bad_size.arg("+1024")},
        {{"backup", "--size", " 1024"}, bad_size.arg(" 1024")},
        {{"backup", "--size", "512KB"}, bad_size.arg("512KB")},
        {{"backup", "--force=yes"}, "Unexpected value after '--force'."},
        {{}, "Missing command: detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
        {{"restore"}, "Unknown command 'restore': expected detect, cart, backup, flash, backup-save, restore-save, verify or diagnose."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const cli::ParsedArguments result = parsed(arguments);
        EXPECT_EQ(result.action, Action::UsageError);
        EXPECT_EQ(result.error, error);
    }
}

}  // namespace
}  // namespace orvik::test
