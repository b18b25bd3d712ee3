// The manager's lists of known images, Save report… and Compare with image…,
// offscreen over the in-process simulated reader.
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

#include "manager/known_lists.h"
#include "tests/backup/known_list_fixtures.h"
#include "tests/manager/manager_fixture.h"

namespace orvik::test {
namespace {

// Exercises what the window does with files besides the backup itself: lists chosen in a dialog
// are kept in the settings, name the image a later backup reads, and appear in the saved report;
// an image file can also be compared with the cartridge. The settings are pointed at a temporary
// directory before anything is stored. Answers to choosers and message boxes are set up ahead of
// the action that opens them, and results are read from the run panel once the run has ended.
class ListActionsTest : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // The settings of this test alone, never the person's who runs it.
        ASSERT_TRUE(settings.isValid());
        // Has to come before the list is cleared: setPath affects QSettings objects created
        // afterwards, so clearing first would touch the real settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        manager::setKnownListFiles({});
    }
    void TearDown() override
    {
        manager::setKnownListFiles({});
        ManagerFixture::TearDown();
    }

    // The file is closed when the QFile goes out of scope on return, so its bytes are written out
    // by the time the caller uses the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Returns without waiting for the run, so a caller that needs the result calls waitForRunEnd()
    // next.
    void backUpTo(const QString& name)
    {
        answerNext<QFileDialog>([this, name](QFileDialog* dialog) {
            typeFileName(*dialog, path(name));
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    }

    // The text of the next message box, which is then closed.
    void answerNextBox(QString& text)
    {
        // The box's text goes into the caller's string by reference, so that string must live
        // until the box has been answered.
        answerNext<QMessageBox>([&text](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
    }

    QTemporaryDir settings;
};

TEST_F(ListActionsTest, ListsChosenAreKeptVerifyTheBackupAndGoIntoItsReport)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000, 0x1234, 0x10, "BACKUP TEST");
    insert(sim::CartridgeModel::flash(image, {0x98, 0xAB, 0x00, 0x83}));
    // Made from the same bytes as the cartridge, so the hashes of the backup match this entry.
    backup::KnownImage known = known_image(image, "Manager Test (Japan)");
    known.rom = "Manager Test (Japan).ngc";
    const QString dat = write("list.zip", zip_of("list.dat", logiqx_dat({known}, "Fixture")));
    const QString broken = write("broken.dat", "<datafile><game>");
    {
        manager::KnownListsDialog dialog;
        dialog.addList(dat);
        QString warning;
        // Set up after the good list was added, so the box it answers belongs to the broken one.
        answerNextBox(warning);
        dialog.addList(broken);
        EXPECT_TRUE(warning.contains("line 1: <game> without a name")) << warning.toStdString();
    }
    EXPECT_EQ(manager::knownListFiles(), QStringList{dat}) << "kept in the settings; the broken list refused";

    open();
    ASSERT_TRUE(waitForReader());
    EXPECT_FALSE(action("Save re&port…")->isEnabled()) << "no backup to report yet";
    backUpTo("image.ngc");
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_TRUE(run->details().contains("Verified: the image is \"Manager Test (Japan)\" of the Fixture list."))
        << run->details().toStdString();
    EXPECT_TRUE(run->details().contains(QString::fromStdString(known.sha256)));

    ASSERT_TRUE(action("Save re&port…")->isEnabled());
    // The name is read before another is typed over it: the backup image.ngc gives
    // image-report.txt.
    QString suggested;
    answerNext<QFileDialog>([this, &suggested](QFileDialog* dialog) {
        suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        typeFileName(*dialog, path("report.txt"));
        static_cast<QDialog*>(dialog)->accept();
    });
    action("Save re&port…")->trigger();
    EXPECT_EQ(suggested, "image-report.txt");
    const QString report = QString::fromUtf8(contents("report.txt"));
    // The line breaks around a value pin the whole line, so "Passes: 1" cannot match "Passes: 10".
    // Program and Board are left open at the end because more text follows on their lines.
    for (const QString& line : {QStringLiteral("  Program: Orvik Cart Manager "), QStringLiteral("\n  Volume label: NGPREADER\n"),
                                QStringLiteral("\n  Board: Varnel V2 (words "),
                                "\n  MD5: " + QString::fromStdString(known.md5) + "\n",
                                "\n  SHA-256: " + QString::fromStdString(known.sha256) + "\n",
                                "\n  List: " + dat + "\n", QStringLiteral("\n  Passes: 1\n")})
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << report.toStdString();

    // A list that went away since it was chosen stops the next backup, saying which.
    QFile::remove(dat);
    QString warning;
    answerNext<QFileDialog>([this](QFileDialog* dialog) {
        typeFileName(*dialog, path("again.ngc"));
        static_cast<QDialog*>(dialog)->accept();
    });
    answerNextBox(warning);
    QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    // An empty string means that no box has been answered yet.
    EXPECT_TRUE(QTest::qWaitFor([&warning] { return !warning.isEmpty(); }, kPatience));
    EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(dat))) << warning.toStdString();
    EXPECT_FALSE(window->runActive());
    // The refusal comes before anything is written: the name was chosen, yet no file stands under
    // it.
    EXPECT_FALSE(QFile::exists(path("again.ngc")));
}

TEST_F(ListActionsTest, CompareWithImageSaysTheSameOrTheBlocksThatDiffer)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000, 0x1234, 0x10, "BACKUP TEST");
    insert(sim::CartridgeModel::flash(image, {0x98, 0xAB, 0x00, 0x83}));
    QByteArray changed = bytes(image);
    // Flipping the lowest bit changes the byte whatever its value was. With blocks of 0x10000,
    // offset 0x20005 lies in block 2, at 0x020000-0x02ffff, which is what the details must say
    // below.
    changed[0x20005] = static_cast<char>(changed[0x20005] ^ 1);
    const QString same = write("same.ngc", bytes(image));
    const QString other = write("other.ngc", changed);
    open();
    ASSERT_TRUE(waitForReader());

    window->compareWithImageFile(same);
    // The run has to be active as soon as the call returns, so that the wait below is for this
    // comparison.
    ASSERT_TRUE(window->runActive());
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "The cartridge holds " + QDir::toNativeSeparators(same) + ", byte for byte.");

    window->compareWithImageFile(other);
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "The cartridge does not hold " + QDir::toNativeSeparators(other) + ".");
    EXPECT_TRUE(run->details().startsWith("1 block differs:\nchip 0 block 2 (0x020000-0x02ffff): 1 byte differs, at "
                                          "0x020005\n"))
        << run->details().toStdString();
}

}  // namespace
}  // namespace orvik::test
