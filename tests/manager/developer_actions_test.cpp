// The manager for people who make games, over the in-process simulated
// reader: a file that is no program written only after a second, explicit
// yes, through the open dialog and a drop alike; a save file dropped offered
// to Restore save… instead; a write that goes on whenever the file changes,
// a line in the log for each; a save to Mednafen and back, the image asked
// for once; and Mednafen started on the image just written.
#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include "manager/message_dialog.h"
#include "saves/mednafen_save.h"
#include "saves/save_file.h"
#include "tests/flash/flash_fixture.h"
#include "tests/manager/cartridge_change_fixture.h"
#include "tests/support/scoped_variable.h"

namespace orvik::test {
namespace {

constexpr std::uint32_t kBlock = 0x10000;

// What the window remembers stays in the fixture's settings folder.
class DeveloperActionsTest : public CartridgeChangeFixture {
protected:
    QString log() const { return window->findChild<QPlainTextEdit*>()->toPlainText(); }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QSaveFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        EXPECT_TRUE(file.commit());
        return file.fileName();
    }

    void drop(const QString& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the drop is taken";
        QDropEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    }

    // Answers the next question with its button of that name, keeps its
    // text in text, and then waits for the question after it with then.
    void answerBox(const QString& answer, QString* text = nullptr, std::function<void()> then = {})
    {
        answerNext<manager::MessageDialog>([answer, text, then](manager::MessageDialog* box) {
            if (text)
                *text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->accessibleName() == "Cancel") {
                    EXPECT_TRUE(qobject_cast<QPushButton*>(button)->isDefault()) << "Cancel is the default";
                }
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->accessibleName() == answer || button->text().remove('&') == answer)
                    button->click();
            }
            // Answered, the box is gone from the screen: the next one is another.
            if (then)
                then();
        });
    }
};

// A PNG handed to Write image, through the open dialog or dropped: a second
// question names what is wrong, with Cancel the default; only a yes goes on
// to the write's own question.
TEST_F(DeveloperActionsTest, NoProgramIsWrittenWithoutASecondYes)
{
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    png += QByteArray(0x200, 'x');
    const struct {
        const char* name;
        bool dropped;
        const char* answer;
    } cases[] = {
        {"open dialog, Cancel", false, "Cancel"},
        {"dropped, Cancel", true, "Cancel"},
        {"open dialog, Write anyway", false, "Write anyway"},
    };
    // Mostly erased, as a homebrew's cartridge is, so the write programs little.
    insertFlash(homebrew_image(0x80000), {}, k4Mbit);
    open();
    const QString image = writeFile("picture.png", png);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QTest::qWaitFor([this] { return button("Write image")->isEnabled(); }, kPatience));
        sim::FlashLog::Mark mark;
        changesSince(mark);
        QString asked;
        const bool yes = QString(c.answer) == "Write anyway";
        answerBox(c.answer, &asked, [this, yes] {
            if (yes)
                answerQuestion("Write");
        });
        if (c.dropped)
            drop(image);
        else
            chooseFile("Write image", image);
        ASSERT_TRUE(waitForRunEnd()) << run->progressLine().toStdString();

        EXPECT_EQ(asked, "picture.png does not look like a NEO GEO Pocket program: it does not begin with the licence "
                         "text the console checks at start-up (\"COPYRIGHT BY SNK CORPORATION\" or \" LICENSED BY SNK "
                         "CORPORATION\").\n\nWritten onto the cartridge, it will not start on the console. Write it "
                         "all the same?");
        if (yes) {
            EXPECT_EQ(run->summary(), "Written and verified.") << run->details().toStdString();
            const std::vector<unsigned char> written(png.begin(), png.end());
            EXPECT_TRUE(std::equal(written.begin(), written.end(), cartridgeNow().begin()));
        } else {
            EXPECT_EQ(run->summary(), "Nothing was written.");
            EXPECT_TRUE(run->details().contains("picture.png does not look like a NEO GEO Pocket program"))
                << run->details().toStdString();
            EXPECT_EQ(changesSince(mark), 0u);
            EXPECT_TRUE(QDir(folder.path()).entryList({"*-before-flash*"}).isEmpty()) << "asked before the backup";
        }
    }
}

// A save file dropped, or chosen to be written, is offered to Restore save…
// instead, and is never written as an image.
TEST_F(DeveloperActionsTest, ASaveFileIsOfferedToRestoreSave)
{
    const std::vector<unsigned char> bytes = saves::save_file_bytes({{0x27a000, std::vector<unsigned char>(16, 0x5a)}});
    const QString save = writeFile("game.ngf", QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    insertFlash(homebrew_image(0x80000), {}, k4Mbit);
    open();
    for (const bool dropped : {true, false}) {
        SCOPED_TRACE(dropped ? "dropped" : "open dialog");
        ASSERT_TRUE(QTest::qWaitFor([this] { return button("Restore save")->isEnabled(); }, kPatience));
        QString offered;
        // Declined first, then taken.
        answerBox("Cancel", &offered);
        dropped ? drop(save) : chooseFile("Write image", save);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty() && !QApplication::activeModalWidget(); }, kPatience));
        EXPECT_EQ(offered, "game.ngf is a save file, not an image: written as one, it would overwrite the game's first "
                           "block.\n\nRestore it onto the cartridge as a save instead?");
        EXPECT_FALSE(window->runActive()) << "nothing started";

        answerBox("Restore save", nullptr, [this] { answerQuestion("Restore"); });
        dropped ? drop(save) : chooseFile("Write image", save);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->runActive(); }, kPatience));
        ASSERT_TRUE(waitForRunEnd());
        EXPECT_TRUE(question.startsWith("Restore game.ngf onto the cartridge")) << question.toStdString();
        EXPECT_EQ(run->summary(), "Save restored and verified.") << run->details().toStdString();
        std::vector<unsigned char> expected = before;
        std::fill_n(expected.begin() + 0x7a000, 16, 0x5a);
        EXPECT_TRUE(cartridgeNow() == expected) << "the save, and nothing else";
    }
}

// On a cartridge without a game there is no save to restore: a save file
// handed over to write says so, and nothing starts.
TEST_F(DeveloperActionsTest, ASaveFileForABlankCartridgeSaysWhyNot)
{
    insertFlash(std::vector<unsigned char>(0x80000, 0xFF), {}, k4Mbit);
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return button("Write image")->isEnabled(); }, kPatience));
    const std::vector<unsigned char> bytes = saves::save_file_bytes({{0x3fa000, std::vector<unsigned char>(16, 0x5a)}});
    drop(writeFile("game.ngf", QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    EXPECT_FALSE(window->runActive());
    EXPECT_EQ(run->summary(), "Nothing was written.");
    EXPECT_EQ(run->details(), "game.ngf is a save file, not an image. Restore save… puts a save onto a cartridge that "
                              "holds its game.");
}

// Ticked in the write's question, each new build of the image is written as
// it is saved, with a line in the log, until Cancel.
TEST_F(DeveloperActionsTest, WriteAgainWheneverTheFileChanges)
{
    insertFlash(cartridge_image(0x80000), {}, k4Mbit);
    open();
    ASSERT_TRUE(waitForReader());
    const std::vector<unsigned char> one = homebrew_image(3 * kBlock);
    std::vector<unsigned char> two = one;
    two[kBlock + 0x10] = static_cast<unsigned char>(~two[kBlock + 0x10]);
    const QString image = writeFile("homebrew.ngc", bytes(one));
    bool offered = false;
    answerNext<manager::ChangeQuestion>([&](manager::ChangeQuestion* box) {
        QCheckBox* option = box->watchBox();
        ASSERT_TRUE(option);
        EXPECT_EQ(option->accessibleName(), "Write again whenever the file changes");
        offered = !option->isChecked();
        option->setChecked(true);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == "&Write")
                button->click();
        }
    });
    chooseFile("Write image", image);
    ASSERT_TRUE(QTest::qWaitFor([this] { return run->progressLine().startsWith("Watching homebrew.ngc"); }, kPatience))
        << run->progressLine().toStdString();
    EXPECT_TRUE(offered) << "offered, off unless ticked";
    EXPECT_TRUE(window->runActive());
    EXPECT_TRUE(log().contains("Written and verified.")) << log().toStdString();

    sim::FlashLog::Mark mark;
    changesSince(mark);
    writeFile("homebrew.ngc", bytes(two));
    ASSERT_TRUE(QTest::qWaitFor([this] { return log().contains("homebrew.ngc written again and verified"); }, kPatience))
        << log().toStdString();
    EXPECT_TRUE(log().contains("written again and verified. Blocks: 1 erased and programmed, 0 programmed alone, 2 "
                               "already as the image;"))
        << log().toStdString();
    EXPECT_TRUE(std::equal(two.begin(), two.end(), cartridgeNow().begin()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return run->progressLine().startsWith("Watching homebrew.ngc"); }, kPatience));
    QTest::mouseClick(run->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Watch ended; the cartridge holds the last build, written and verified.");
    EXPECT_TRUE(run->details().startsWith("1 new build was written after the first write.")) << run->details().toStdString();
    EXPECT_EQ(log().count("written again and verified"), 1);
}

// The image Mednafen runs is asked for once and remembered with the
// cartridge's title; the save goes where Mednafen looks for it, and comes back.
TEST_F(DeveloperActionsTest, ASaveGoesToMednafenAndBack)
{
    const ScopedVariable home("MEDNAFEN_HOME", QFile::encodeName(path("mednafen")));
    insertFlash(homebrew_image(0x80000), {}, k4Mbit);
    open();
    ASSERT_TRUE(waitForReader());
    const QString image = writeFile("homebrew.ngc", bytes(before));
    const QString mednafen_save = saves::mednafen_save_for(image).path;

    answerNext<QFileDialog>([image](QFileDialog* dialog) {
        typeFileName(*dialog, image);
        static_cast<QDialog*>(dialog)->accept();
    });
    action("Restore &from Mednafen…")->trigger();
    EXPECT_EQ(run->summary(), "Nothing was restored from Mednafen.");
    EXPECT_EQ(run->details(), "Mednafen keeps no save for homebrew.ngc: looked for "
                                  + QDir::toNativeSeparators(path("mednafen/sav/homebrew.flash")) + " and "
                                  + QDir::toNativeSeparators(mednafen_save) + ".");

    // Asked no more: remembered.
    action("Save &to Mednafen…")->trigger();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Save backed up to " + QDir::toNativeSeparators(mednafen_save) + ".");
    EXPECT_TRUE(run->details().endsWith("Mednafen loads it when it runs " + QDir::toNativeSeparators(image) + "."))
        << run->details().toStdString();
    ASSERT_TRUE(QFile::exists(mednafen_save));

    // Mednafen's save changed, as a game in Mednafen saves.
    const std::vector<unsigned char> played = saves::save_file_bytes({{0x27a000, std::vector<unsigned char>(32, 0x77)}});
    QFile::remove(mednafen_save);
    {
        QFile file(mednafen_save);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(played.data()), static_cast<qint64>(played.size()));
    }
    answerQuestion("Restore");
    ASSERT_TRUE(QTest::qWaitFor([this] { return action("Restore &from Mednafen…")->isEnabled(); }, kPatience));
    action("Restore &from Mednafen…")->trigger();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Save restored and verified.") << run->details().toStdString();
    std::vector<unsigned char> expected = before;
    std::fill_n(expected.begin() + 0x7a000, 32, 0x77);
    EXPECT_TRUE(cartridgeNow() == expected);
    EXPECT_TRUE(QFile::exists(path("homebrew-before-restore.ngf"))) << "beside the image, not in Mednafen's folder";

    // Again: Mednafen keeps a save, so a second question, Cancel its default.
    QString replace;
    answerBox("Cancel", &replace);
    ASSERT_TRUE(QTest::qWaitFor([this] { return action("Save &to Mednafen…")->isEnabled(); }, kPatience));
    action("Save &to Mednafen…")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !replace.isEmpty() && !QApplication::activeModalWidget(); }, kPatience));
    EXPECT_EQ(replace, "Mednafen already keeps a save for homebrew.ngc in " + QDir::toNativeSeparators(mednafen_save)
                           + ". Replace it with the cartridge's?");
    EXPECT_FALSE(window->runActive());
}

// Open in Mednafen starts Mednafen, where it is on the PATH, on the image
// just backed up, and is not offered where it is not.
TEST_F(DeveloperActionsTest, OpenInMednafenWhereItIsThere)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    {
        ScopedVariable path_variable("PATH", QFile::encodeName(bin.path()));
        insertFlash();
        open();
        ASSERT_TRUE(waitForReader());
        EXPECT_FALSE(action("&Open in Mednafen")->isVisible()) << "no mednafen on the PATH";
        window.reset();
    }
    // A Mednafen that says what it was started on.
    QFile program(QDir(bin.path()).filePath("mednafen"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(("#!/bin/sh\nprintf '%s' \"$*\" >'" + path("started").toUtf8() + "'\n"));
    program.close();
    ASSERT_TRUE(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const ScopedVariable path_variable("PATH", QFile::encodeName(bin.path()));
    window.reset();
    sim.detach('E');
    insertFlash(cartridge_image(0x80000), {}, k4Mbit);
    open();
    ASSERT_TRUE(waitForReader());
    EXPECT_TRUE(action("&Open in Mednafen")->isVisible());
    EXPECT_FALSE(action("&Open in Mednafen")->isEnabled()) << "nothing written or backed up yet";
    chooseFile("Back up cartridge", path("backup.ngc"));
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_TRUE(QTest::qWaitFor([this] { return action("&Open in Mednafen")->isEnabled(); }, kPatience));
    action("&Open in Mednafen")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(path("started")); }, kPatience));
    ASSERT_TRUE(QTest::qWaitFor([this] { return contents("started") == path("backup.ngc").toUtf8(); }, kPatience))
        << contents("started").toStdString();
    EXPECT_TRUE(log().contains("Mednafen started on " + QDir::toNativeSeparators(path("backup.ngc")) + "."));
}

}  // namespace
}  // namespace orvik::test
