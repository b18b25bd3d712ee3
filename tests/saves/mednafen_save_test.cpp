// Where Mednafen keeps a game's save, as Mednafen itself decides it (its base
// folder, its settings file, the name without the MD5 first), and
// backup-save and restore-save with --for against the in-process simulated
// reader: the save written and taken there, and what they refuse.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "saves/console_address.h"
#include "saves/mednafen_save.h"
#include "saves/save_file.h"
#include "tests/cli/cli_run.h"
#include "tests/flash/flash_fixture.h"
#include "tests/support/scoped_variable.h"

namespace orvik::test {
namespace {

// MD5 of "abc".
const QString kAbcMd5 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

// Missing parent folders are made and an existing file is emptied first. A failed ASSERT here
// leaves only this helper, so the calling test runs on with the failure recorded. The bytes are on
// disk once file goes out of scope, before the caller looks the save up.
void write_file(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each case starts from an empty Mednafen folder, lets its setup fill it, points the environment
// at it and compares what mednafen_save_for finds with a path given relative to dir.
TEST(MednafenSaveTest, WhereMednafenLooks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath("mednafen");
    // The second dot matters: only the last suffix may be dropped, so the save's name starts with
    // game.v2 and not with game.
    const QString image = dir.filePath("game.v2.ngc");
    write_file(image, "abc");
    const QString hashed = QStringLiteral("game.v2.%1.flash").arg(kAbcMd5);
    // The first 8 bytes of a save without records, which is its header alone. QByteArray copies
    // them, so the temporary they come from may end with the statement.
    const QByteArray save(reinterpret_cast<const char*>(saves::save_file_bytes({}).data()), 8);
    struct Case {
        const char* name;
        std::function<void()> setup;
        QByteArray mednafen_home;  // null: not set
        // Null keeps the HOME the test was started with.
        QByteArray user_home;
        QString path;              // expected, from dir
        bool exists;
    };
    // In the settings cases the file is part of the check: filesys.path_state stands first and
    // must not be taken for filesys.path_sav, and the relative folder's line ends in \r\n, neither
    // of which may end up in the path.
    const Case cases[] = {
        {"a new save", [] {}, home.toUtf8(), {}, "mednafen/sav/" + hashed, false},
        {"a save under the hashed name", [&] { write_file(home + "/sav/" + hashed, save); }, home.toUtf8(), {},
         "mednafen/sav/" + hashed, true},
        {"a save under the plain name, which Mednafen takes first",
         [&] { write_file(home + "/sav/game.v2.flash", save); }, home.toUtf8(), {}, "mednafen/sav/game.v2.flash", true},
        {"the save folder moved in Mednafen's settings",
         [&] { write_file(home + "/mednafen.cfg", "filesys.path_state mcs\nfilesys.path_sav " + dir.filePath("elsewhere").toUtf8() + "\n"); },
         home.toUtf8(), {}, "elsewhere/" + hashed, false},
        {"a save folder relative to Mednafen's", [&] { write_file(home + "/mednafen.cfg", "filesys.path_sav saves\r\n"); },
         home.toUtf8(), {}, "mednafen/saves/" + hashed, false},
        {"no MEDNAFEN_HOME: the user's .mednafen", [] {}, QByteArray(), dir.filePath("user").toUtf8(),
         "user/.mednafen/sav/" + hashed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before setup, which writes into this folder. Otherwise the settings or the
        // plain-named save of an earlier case would decide the path of the next one.
        QDir(home).removeRecursively();
        c.setup();
        const ScopedVariable mednafen_home("MEDNAFEN_HOME", c.mednafen_home);
        // Only the last case moves HOME. There MEDNAFEN_HOME is unset, so the lookup has to fall
        // back to .mednafen in the folder given here.
        const ScopedVariable user_home("HOME", c.user_home.isNull() ? qgetenv("HOME") : c.user_home);
        const saves::MednafenSave found = saves::mednafen_save_for(image);
        EXPECT_EQ(found.error, QString());
        EXPECT_EQ(found.path, dir.filePath(c.path));
        EXPECT_EQ(found.exists, c.exists);
        // The image has just these three bytes, so an image shorter than a full header gives what
        // there is and no error.
        EXPECT_EQ(found.header, QByteArray("abc"));
        // Both names are listed in the order they are tried, plain before hashed, also where no
        // save exists or the first one is found. ASSERT, since the next lines index the list.
        ASSERT_EQ(found.looked.size(), 2);
        EXPECT_TRUE(found.looked[0].endsWith("/game.v2.flash"));
        EXPECT_TRUE(found.looked[1].endsWith("/" + hashed));
    }
}

// A lookup that fails gives a whole sentence as its error and leaves the path empty, so no caller
// can go on with a guessed file name.
TEST(MednafenSaveTest, WhatCannotBeToldSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath("mednafen");
    const ScopedVariable mednafen_home("MEDNAFEN_HOME", home.toUtf8());
    write_file(dir.filePath("game.ngc"), "abc");
    // Eight bytes of header are enough for the lookup to tell a save file from an image, although
    // this one holds no record.
    write_file(dir.filePath("game.ngf"), QByteArray(reinterpret_cast<const char*>(saves::save_file_bytes({}).data()), 8));
    const struct {
        const char* name;
        QString image;
        QByteArray settings;
        QString error;
    } cases[] = {
        {"no image", dir.filePath("none.ngc"), {}, dir.filePath("none.ngc") + " could not be read: No such file or directory."},
        {"a save file for an image", dir.filePath("game.ngf"), {}, dir.filePath("game.ngf") + " is a save file, not the image Mednafen runs."},
        {"saves named otherwise", dir.filePath("game.ngc"), "filesys.fname_sav %f.%x\n",
         "Mednafen is set to name saves \"%f.%x\" (filesys.fname_sav in " + QDir::toNativeSeparators(home + "/mednafen.cfg")
             + "); only its default, %f.%M%x, is known here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home).removeRecursively();
        // Empty settings mean no mednafen.cfg at all, so the first two cases run with Mednafen's
        // defaults.
        if (!c.settings.isEmpty())
            write_file(home + "/mednafen.cfg", c.settings);
        const saves::MednafenSave found = saves::mednafen_save_for(c.image);
        EXPECT_EQ(found.error, c.error);
        EXPECT_TRUE(found.path.isEmpty());
    }
}

// Gives the command-line tests a Mednafen folder inside the fixture's own folder, so backup-save
// and restore-save with --for never reach the saves of whoever runs the tests.
class MednafenCliTest : public FlashFixture {
protected:
    void SetUp() override
    {
        FlashFixture::SetUp();
        mednafen_home.emplace("MEDNAFEN_HOME", path("mednafen").toUtf8());
    }
    // Undoes SetUp in reverse: the variable is put back before the base fixture is torn down.
    void TearDown() override
    {
        mednafen_home.reset();
        FlashFixture::TearDown();
    }

    // Asks the library instead of spelling out the MD5. The error is dropped, so a failed lookup
    // shows up as an empty path.
    QString mednafen_save(const QString& image) const { return saves::mednafen_save_for(image).path; }

    // Optional because its value needs path(), which is used only once the base fixture has been
    // set up.
    std::optional<ScopedVariable> mednafen_home;
};

// A round trip: the save is taken from a played cartridge, then put onto one that holds the game
// without it, which must end up byte for byte like the first.
TEST_F(MednafenCliTest, ASaveGoesWhereMednafenLooksAndComesBack)
{
    const std::vector<unsigned char> game = homebrew_image(0x80000);
    std::vector<unsigned char> played = game;
    // 256 changed bytes at the start of the 8 KiB block at 0x78000, which become the one record
    // that restore-save reports below.
    std::fill_n(played.begin() + 0x78000, 0x100, 0x42);
    auto reader = insert_cartridge({played, k4Mbit});
    // The file holds the unplayed game. It serves both as the image Mednafen would run, which
    // names the save, and as the clean image to compare with.
    const QString image = image_file(game, "game.ngc");

    const CliRun saved = run_cli({"backup-save", "--for", image, "--clean", image});
    EXPECT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.startsWith("File: " + mednafen_save(image) + "\n")) << saved.out.toStdString();
    EXPECT_TRUE(saved.out.endsWith("Mednafen loads it when it runs " + image + ".\n")) << saved.out.toStdString();
    // Nothing in the test makes the sav folder, so the file can only be there if backup-save made
    // its folder too.
    EXPECT_TRUE(QFile::exists(mednafen_save(image))) << "its folder made";
    const CliRun again = run_cli({"backup-save", "--for", image});
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(again.err, "orvik-cart: " + mednafen_save(image) + " exists; give --force to replace it.\n");
    // --clean is given again on purpose: without it the file would hold the three usual blocks
    // whole, and restore-save would not report 1 record.
    EXPECT_EQ(run_cli({"backup-save", "--for", image, "--clean", image, "--force"}).status, 0);

    // The reader with the played cartridge goes first, so that restore-save meets only the one
    // holding the unplayed game.
    sim.detach('E');
    reader = insert_cartridge({game, k4Mbit});
    const CliRun restored = run_cli({"restore-save", "--for", image, "--backup-to", path("before.ngf")});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.startsWith("Save file: " + mednafen_save(image) + ", Mednafen's layout, 1 record\n"))
        << restored.out.toStdString();
    // The whole image is compared, so the rest of the 8 KiB block around the 256 restored bytes
    // must have kept its contents.
    EXPECT_TRUE(cartridge_of(*reader) == played);
}

// Three refusals in order: no save to restore, a backup for an image of another game, and a
// restore of another game's save. The cartridge holds game throughout.
TEST_F(MednafenCliTest, RefusedWithWhereItLookedOrWhyNot)
{
    const std::vector<unsigned char> game = homebrew_image(0x80000);
    const std::vector<unsigned char> other_game = cartridge_image(0x80000, 0x0777);
    auto reader = insert_cartridge({game, k4Mbit});
    const QString image = image_file(game, "game.ngc");
    const QString other = image_file(other_game, "other.ngc");
    // Looked up before any save exists, for the two paths the message has to name.
    const saves::MednafenSave none = saves::mednafen_save_for(image);
    const CliRun missing = run_cli({"restore-save", "--for", image});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "orvik-cart: Mednafen has no save for " + image + ": looked for " + none.looked[0] +
                               " and " + none.looked[1] + ". See orvik-cart --help.\n");
    EXPECT_TRUE(sim.calls().empty()) << "nothing asked of the reader";

    const CliRun backed_up = run_cli({"backup-save", "--for", other});
    EXPECT_EQ(backed_up.status, 2);
    // Only the end is compared, as the reader's diagnostic may stand before it on standard error.
    EXPECT_TRUE(backed_up.err.endsWith("orvik-cart: The cartridge's header is not the image's: it holds another game "
                                       "or version than the image the save is for. Nothing was written.\n"))
        << backed_up.err.toStdString();
    EXPECT_FALSE(QFile::exists(mednafen_save(other)));

    // A well-formed save, so that only the differing header can be the reason for the refusal. Its
    // length is 8 bytes of file header, 8 of record header and 0x10 of data, 32 in all.
    write_file(mednafen_save(other), QByteArray(reinterpret_cast<const char*>(saves::save_file_bytes(
                                                    {{0x278000, std::vector<unsigned char>(0x10, 0x33)}}).data()),
                                                8 + 8 + 0x10));
    const CliRun restored = run_cli({"restore-save", "--for", other, "--backup-to", path("before.ngf")});
    EXPECT_EQ(restored.status, 2);
    EXPECT_TRUE(restored.err.contains("orvik-cart: The cartridge's header is not the image's: it holds another game "
                                        "or version than the one the save is for. Nothing was changed.\n"))
        << restored.err.toStdString();
    EXPECT_TRUE(cartridge_of(*reader) == game);
    // The headers are compared before the backup is written, so a refused restore leaves no
    // before.ngf behind.
    EXPECT_FALSE(QFile::exists(path("before.ngf")));
}

}  // namespace
}  // namespace orvik::test
