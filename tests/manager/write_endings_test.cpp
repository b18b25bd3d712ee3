// How a write ends when the reader or the cartridge does not stay as it was:
// pulled or swapped while the question is open (the question goes, nothing
// is written, the backup goes too), unplugged or failing during the writing
// (plain words, what to do, the system's reason kept), and where its backup
// goes when the image's folder cannot take it.
#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QProcess>

#include <unistd.h>

#include "tests/flash/flash_fixture.h"
#include "tests/manager/cartridge_change_fixture.h"
#include "sim/call_hold.h"

namespace orvik::test {
namespace {

constexpr std::uint32_t kBlock = 0x10000;

class WriteEndingsTest : public CartridgeChangeFixture {
protected:
    QString imageFile(const std::vector<unsigned char>& image, const QString& in)
    {
        QFile file(QDir(in).filePath("homebrew.ngc"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(image));
        return file.fileName();
    }
    QStringList backups(const QString& in) const
    {
        return QDir(in).entryList({QStringLiteral("*-before-flash*")});
    }
};

// Pulled, or swapped for another, while the question is open: the question
// goes by itself, and the run ends with nothing written.
TEST_F(WriteEndingsTest, TheQuestionGoesWhenTheReaderOrTheCartridgeDoes)
{
    struct Case {
        const char* what;
        bool swap;
        const char* summary;
        const char* next;
    };
    const Case cases[] = {
        {"the reader pulled", false, "Not written: the reader was unplugged while the question was open.",
         "The cartridge is unchanged. Plug the reader back in and start again."},
        {"the cartridge swapped", true, "Not written: the cartridge was taken out or changed while the question was open.",
         "The cartridge in the reader is not the one that was backed up, so nothing was written to it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        insertFlash();
        open();
        ASSERT_TRUE(waitForReader());
        bool asked = false;
        answerNext<manager::ChangeQuestion>([&](manager::ChangeQuestion*) {
            asked = true;
            sim.detach('E');
            if (c.swap)
                insert(sim::CartridgeModel::flash(cartridge_image(0x200000, 0x4321, 0x10, "ANOTHER")));
        });
        chooseFile("Write image", imageFile(homebrew_image(kBlock), folder.path()));
        ASSERT_TRUE(waitForRunEnd());
        EXPECT_TRUE(asked);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kPatience))
            << "the question is gone with the run";
        EXPECT_EQ(run->summary(), c.summary);
        EXPECT_TRUE(run->details().startsWith(c.next)) << run->details().toStdString();
        EXPECT_EQ(backups(folder.path()), QStringList()) << "a backup of nothing written is not kept";
        if (c.swap)
            EXPECT_TRUE(QTest::qWaitFor([this] { return cartridge->heading() == "ANOTHER"; }, kPatience));
        else
            EXPECT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("No reader"); }, kPatience));
        window.reset();
        sim.detach('E');
    }
}

// During the writing: the reader unplugged, or a command it does not take.
// The words say what happened and what to do; the system's reason is kept.
TEST_F(WriteEndingsTest, AReaderThatGoesOrFailsDuringTheWritingIsSaidInPlainWords)
{
    struct Case {
        const char* what;
        bool unplug;
        const char* summary;
        const char* next;
    };
    const Case cases[] = {
        {"unplugged", true, "The reader was unplugged during the writing.", "Plug the reader back in, then put the "
                                                                            "cartridge back as below or write again."},
        {"a command not taken", false, "The reader stopped answering during the writing.",
         "Unplug the reader and plug it back in, then put the cartridge back as below or write again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        insertFlash(cartridge_image(0x200000));
        open();
        ASSERT_TRUE(waitForReader());
        // Held once the first block's erase is in.
        sim::CallHold hold(sim, sim::CallHold::nth_erase(*reader_, 1));
        answerNext<manager::ChangeQuestion>([](manager::ChangeQuestion* question) {
            for (QAbstractButton* button : question->buttons()) {
                if (button->accessibleName() == "Write")
                    button->click();
            }
        });
        chooseFile("Write image", imageFile(homebrew_image(4 * kBlock), folder.path()));
        ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.reached(); }, kPatience));
        if (c.unplug)
            sim.detach('E');
        else
            sim.inject({sim::Fault::Kind::WriteFails, 'E', "CMD.CMD"});
        hold.release();
        ASSERT_TRUE(waitForRunEnd());

        EXPECT_EQ(run->summary(), c.summary);
        const QString details = run->details();
        EXPECT_TRUE(details.startsWith(c.next)) << details.toStdString();
        EXPECT_TRUE(details.contains(" The system said: ")) << details.toStdString();
        EXPECT_TRUE(details.contains("To put the cartridge back as it was: Write image… with ")) << details.toStdString();
        EXPECT_EQ(backups(folder.path()).size(), 1) << "the backup of a write that changed something is kept";
        window.reset();
        sim.detach('E');
        for (const QString& backup : backups(folder.path()))
            QFile::remove(path(backup));
    }
}

// An image in a folder that cannot be written: its backup goes to the
// documents folder, and the image is written.
TEST_F(WriteEndingsTest, AnImageInAReadOnlyFolderIsWrittenWithItsBackupElsewhere)
{
    const QString locked = path("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const std::vector<unsigned char> image = homebrew_image(kBlock);
    const QString image_path = imageFile(image, locked);
    // Root writes into any folder it may not write by its modes: a
    // read-only mount of it, then. Undone however the test ends.
    struct ReadOnly {
        QString folder;
        bool mounted = false;
        ~ReadOnly()
        {
            if (mounted)
                QProcess::execute("umount", {folder});
            else
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } read_only{locked};
    if (::geteuid() == 0) {
        read_only.mounted = QProcess::execute("mount", {"--bind", locked, locked}) == 0;
        if (!read_only.mounted || QProcess::execute("mount", {"-o", "remount,bind,ro", locked}) != 0)
            GTEST_SKIP() << "no read-only mount could be made here";
    } else {
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    }
    struct Home {
        QByteArray was = qgetenv("HOME");
        ~Home() { qputenv("HOME", was); }
    } home;
    qputenv("HOME", QFile::encodeName(path("home")));
    QDir().mkpath(path("home/Documents"));

    insertFlash();
    open();
    ASSERT_TRUE(waitForReader());
    answerQuestion("Write");
    chooseFile("Write image", image_path);
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Written and verified.") << run->details().toStdString();
    EXPECT_TRUE(question.contains(path("home/Documents/Cool Cool Jam (Jpn)-before-flash.ngc"))) << question.toStdString();
    EXPECT_EQ(contents("home/Documents/Cool Cool Jam (Jpn)-before-flash.ngc"), bytes(before));
}

// Moved through the question, the backup is where the person put it, kept
// though nothing was written, and named there in the result.
TEST_F(WriteEndingsTest, ABackupMovedInTheQuestionIsKeptThere)
{
    insertFlash();
    open();
    ASSERT_TRUE(waitForReader());
    const QString moved = path("kept/old cartridge.ngc");
    QDir().mkpath(path("kept"));
    answerNext<manager::ChangeQuestion>([this, moved](manager::ChangeQuestion* question) {
        answerNext<QFileDialog>([moved](QFileDialog* dialog) {
            typeFileName(*dialog, moved);
            static_cast<QDialog*>(dialog)->accept();
        });
        for (QAbstractButton* button : question->buttons()) {
            if (button->accessibleName() == "Move backup…")
                button->click();
        }
        question->reject();
    });
    chooseFile("Write image", imageFile(homebrew_image(kBlock), folder.path()));
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Not written: you chose Cancel.");
    EXPECT_EQ(run->details(), "The cartridge is unchanged.\nThe backup is in " + moved + ".");
    EXPECT_EQ(contents("kept/old cartridge.ngc"), bytes(before));
    EXPECT_EQ(backups(folder.path()), QStringList()) << "moved, not copied";
}

}  // namespace
}  // namespace orvik::test
