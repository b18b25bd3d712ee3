// backup-save's and restore-save's command lines as parse_arguments reads them.
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "cli/options.h"

namespace orvik::test {
namespace {

using Action = cli::ParsedArguments::Action;

// Puts the program's name in front, as in a real argument list, so the cases below list only what
// a user types after it.
cli::ParsedArguments parsed(const QStringList& arguments)
{
    return cli::parse_arguments(QStringList{"orvik-cart"} + arguments);
}

TEST(SaveArguments, FileCleanAndForce)
{
    // Options may stand before the command or after FILE, and a value may follow a space or an
    // equals sign. A lone "-" is kept as FILE and not taken for an option.
    const struct {
        QStringList arguments;
        QString file;
        QString clean;
        bool force;
    } cases[] = {
        {{"backup-save", "game.ngf"}, "game.ngf", {}, false},
        {{"backup-save", "game.ngf", "--clean", "game.ngc", "--force"}, "game.ngf", "game.ngc", true},
        {{"--clean=a b.ngc", "backup-save", "-"}, "-", "a b.ngc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const cli::ParsedArguments result = parsed(c.arguments);
        // Has to be an ASSERT: the next line follows the command pointer, which a failed parse
        // need not have set.
        ASSERT_EQ(result.action, Action::Run) << result.error.toStdString();
        // The name is a C string, so EXPECT_EQ would compare pointers and not text.
        EXPECT_STREQ(result.options.command->name, "backup-save");
        // Neither the command's name nor an option's value may be left among the arguments.
        EXPECT_EQ(result.options.arguments, QStringList{c.file});
        EXPECT_EQ(result.options.clean, c.clean);
        EXPECT_EQ(result.options.force, c.force);
    }
}

TEST(SaveArguments, RestoreFileAndBackup)
{
    const struct {
        QStringList arguments;
        QString backup;
    } cases[] = {
        {{"restore-save", "game.ngf"}, {}},
        {{"restore-save", "game.ngf", "--backup-to", "old.ngf"}, "old.ngf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const cli::ParsedArguments result = parsed(c.arguments);
        ASSERT_EQ(result.action, Action::Run) << result.error.toStdString();
        EXPECT_STREQ(result.options.command->name, "restore-save");
        EXPECT_EQ(result.options.arguments, QStringList{"game.ngf"});
        // Without --backup-to the option stays empty; the parser does not fill in a default name.
        EXPECT_EQ(result.options.backup_to, c.backup);
    }
}

// FILE may be left out for Mednafen's save of IMAGE.
TEST(SaveArguments, ForAnImage)
{
    for (const char* command : {"backup-save", "restore-save"}) {
        for (const QStringList& file : {QStringList{}, QStringList{"game.ngf"}}) {
            // The option takes exactly one value, so a file name after the image is still FILE.
            const cli::ParsedArguments result = parsed(QStringList{command, "--for", "game.ngc"} + file);
            ASSERT_EQ(result.action, Action::Run) << result.error.toStdString();
            EXPECT_EQ(result.options.mednafen_image, "game.ngc");
            // With no FILE the list stays empty: the parser passes the image on and does not work
            // out a path for Mednafen's save.
            EXPECT_EQ(result.options.arguments, file);
        }
    }
}

TEST(SaveArguments, UsageErrorsNameTheProblem)
{
    // An option given to the wrong command is answered with the commands that do take it, so these
    // texts change whenever another command gains the option. --clean and --for as last words have
    // no value to take.
    const std::pair<QStringList, QString> cases[] = {
        {{"backup-save", "a.ngf", "b.ngf"}, "Unexpected argument 'b.ngf'."},
        {{"backup", "--clean", "a.ngc"}, "--clean is an option of backup-save."},
        {{"backup-save", "a.ngf", "--size", "1M"}, "--size is an option of backup and verify."},
        {{"backup-save", "a.ngf", "--clean"}, "Missing value after '--clean'."},
        {{"restore-save", "a.ngf", "--clean", "a.ngc"}, "--clean is an option of backup-save."},
        {{"restore-save", "a.ngf", "--force"}, "--force is an option of backup, backup-save and diagnose."},
        {{"backup-save", "a.ngf", "--backup-to", "b.ngf"}, "--backup-to is an option of flash and restore-save."},
        {{"flash", "a.ngc", "--for", "a.ngc"}, "--for is an option of backup-save and restore-save."},
        {{"backup-save", "--for"}, "Missing value after '--for'."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const cli::ParsedArguments result = parsed(arguments);
        EXPECT_EQ(result.action, Action::UsageError);
        // The whole text is compared, so wording and the order of the commands named count as
        // well.
        EXPECT_EQ(result.error, error);
    }
}

}  // namespace
}  // namespace orvik::test
