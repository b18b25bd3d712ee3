// What a person expects of the window beyond its runs: a result that stays
// with its cartridge, Show in folder, the run in the title, Escape as
// Cancel, folders remembered across sessions, and --help and --version.
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QUrl>

#include "tests/manager/manager_fixture.h"
#include "sim/call_hold.h"

namespace orvik::test {
namespace {

class WindowHabitsTest : public ManagerFixture {
protected:
    void backUpTo(const QString& file)
    {
        answerNext<QFileDialog>([file](QFileDialog* dialog) {
            typeFileName(*dialog, file);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    }
};

// The result shown belongs to the cartridge it is about: another cartridge
// in the reader makes it one of the past; the same one back leaves it be.
TEST_F(WindowHabitsTest, AResultStaysWithItsCartridge)
{
    const std::vector<unsigned char> first = cartridge_image(0x80000, 0x1234, 0x10, "FIRST");
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "another cartridge" : "the same cartridge again");
        insert(sim::CartridgeModel::flash(first, {0x98, 0xAB, 0x00, 0x83}));
        open();
        ASSERT_TRUE(waitForReader());
        backUpTo(path("first.ngc"));
        ASSERT_TRUE(waitForRunEnd());
        const QString backed_up = run->summary();
        ASSERT_TRUE(backed_up.startsWith("Backed up to ")) << backed_up.toStdString();

        sim.detach('E');
        ASSERT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("No reader"); }, kPatience));
        EXPECT_EQ(run->summary(), backed_up) << "an unplug alone changes nothing of it";
        const QString title = another ? "SECOND" : "FIRST";
        insert(sim::CartridgeModel::flash(cartridge_image(0x80000, another ? 0x4321 : 0x1234, 0x10, title.toStdString()),
                                          {0x98, 0xAB, 0x00, 0x83}));
        ASSERT_TRUE(QTest::qWaitFor([this, title] { return cartridge->heading() == title; }, kPatience));
        if (another)
            EXPECT_EQ(run->summary(), "Earlier, with another cartridge: " + backed_up);
        else
            EXPECT_EQ(run->summary(), backed_up);
        window.reset();
        sim.detach('E');
        QFile::remove(path("first.ngc"));
    }
}

class FolderOpened : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

TEST_F(WindowHabitsTest, ShowInFolderOpensTheBackupsFolder)
{
    attach_reader('E');
    open();
    ASSERT_TRUE(waitForReader());
    EXPECT_FALSE(run->showFolderButton()->isVisible());
    QDir().mkpath(path("images"));
    backUpTo(path("images/cool.ngc"));
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_TRUE(run->showFolderButton()->isVisible());
    FolderOpened files;
    QDesktopServices::setUrlHandler("file", &files, "open");
    QTest::mouseClick(run->showFolderButton(), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(files.opened, QList<QUrl>{QUrl::fromLocalFile(path("images"))});
}

// Held in its read: the title says how far the backup is; Escape cancels it.
TEST_F(WindowHabitsTest, TheTitleFollowsARunAndEscapeCancelsIt)
{
    attach_reader('E');
    open();
    ASSERT_TRUE(waitForReader());
    EXPECT_EQ(window->windowTitle(), "Orvik Cart Manager");
    sim::CallHold hold(sim, sim::CallHold::read_at("DUMP.ROM", 0, 1024));
    backUpTo(path("held.ngc"));
    ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.reached(); }, kPatience));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->windowTitle().startsWith("Reading the cartridge, "); }, kPatience))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith(" % – Orvik Cart Manager")) << window->windowTitle().toStdString();
    // A shortcut is the active window's.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(run->cancelButton()->isEnabled()) << "as Cancel pressed";
    hold.release();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Backup stopped.");
    EXPECT_EQ(window->windowTitle(), "Orvik Cart Manager");
}

// The folder of the last file chosen is where the next session's dialogs open.
TEST_F(WindowHabitsTest, TheLastFolderIsRememberedAcrossSessions)
{
    attach_reader('E');
    QDir().mkpath(path("kept here"));
    open();
    ASSERT_TRUE(waitForReader());
    backUpTo(path("kept here/first.ngc"));
    ASSERT_TRUE(waitForRunEnd());
    window.reset();

    open();
    ASSERT_TRUE(waitForReader());
    QString opened_in;
    answerNext<QFileDialog>([&opened_in](QFileDialog* dialog) {
        opened_in = dialog->directory().absolutePath();
        dialog->reject();
    });
    QTest::mouseClick(button("Write image"), Qt::LeftButton);
    EXPECT_EQ(opened_in, path("kept here"));
}

// --help and --version answer on standard output, with no display to open a window on.
TEST(ManagerProgramTest, HelpAndVersionNeedNoWindow)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    struct Case {
        const char* option;
        const char* says;
    };
    for (const Case& c : {Case{"--help", "Usage: "}, Case{"--version", "orvik-cart-manager " ORVIK_VERSION}}) {
        SCOPED_TRACE(c.option);
        QProcess manager;
        manager.setProcessEnvironment(environment);
        manager.start(ORVIK_MANAGER_EXECUTABLE, {c.option});
        ASSERT_TRUE(manager.waitForFinished(kPatience));
        EXPECT_EQ(manager.exitCode(), 0) << manager.readAllStandardError().toStdString();
        EXPECT_TRUE(manager.readAllStandardOutput().startsWith(c.says));
    }
}

}  // namespace
}  // namespace orvik::test

#include "window_habits_test.moc"
