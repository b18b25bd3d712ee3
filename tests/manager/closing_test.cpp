// Closing the window while a write changes the cartridge: the window asks
// first, with Cancel the default; on a yes the write stops as Cancel stops it
// and what it left is shown before the window goes, block for block as the
// cartridge holds it. The session's end stops it the same way and logs what
// it left where no window can show it.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include "manager/message_dialog.h"
#include "tests/flash/flash_fixture.h"
#include "tests/manager/cartridge_change_fixture.h"
#include "sim/call_hold.h"

namespace orvik::test {
namespace {

constexpr std::uint32_t kBlock = 0x10000;
constexpr int kBlocks = 4;

class ClosingTest : public CartridgeChangeFixture {
protected:
    // A write of kBlocks blocks, each needing an erase, held once its first
    // erase went out after the yes: the cartridge is changing.
    void startAHeldWrite()
    {
        insertFlash(cartridge_image(0x200000));
        open();
        ASSERT_TRUE(waitForReader());
        hold = std::make_unique<sim::CallHold>(sim, sim::CallHold::nth_erase(*reader_, 1));
        image = homebrew_image(kBlocks * kBlock);
        QFile file(path("homebrew.ngc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(image));
        file.close();
        answerNext<manager::ChangeQuestion>([](manager::ChangeQuestion* question) {
            for (QAbstractButton* button : question->buttons()) {
                if (button->accessibleName() == "Write")
                    button->click();
            }
        });
        chooseFile("Write image", path("homebrew.ngc"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return hold->reached(); }, kPatience)) << "the write began";
    }

    // The next message the window shows, once it shows.
    manager::MessageDialog* nextMessage()
    {
        manager::MessageDialog* shown = nullptr;
        const bool came = QTest::qWaitFor([&shown] {
            shown = qobject_cast<manager::MessageDialog*>(QApplication::activeModalWidget());
            return shown != nullptr;
        }, kPatience);
        return came ? shown : nullptr;
    }

    static QAbstractButton* buttonOf(manager::MessageDialog* dialog, const QString& name)
    {
        for (QAbstractButton* button : dialog->buttons()) {
            if (button->accessibleName() == name)
                return button;
        }
        return nullptr;
    }

    // Each block of the image's range holds the image or what it held, as
    // details say: a block is named as written exactly when it holds the image.
    void expectTheCartridgeAsSaid(const QString& details)
    {
        const std::vector<unsigned char> now = cartridgeNow();
        int written = 0;
        for (std::uint32_t block = 0; block < kBlocks * kBlock; block += kBlock) {
            const bool as_image = std::equal(image.begin() + block, image.begin() + block + kBlock, now.begin() + block);
            const bool as_before = std::equal(before.begin() + block, before.begin() + block + kBlock, now.begin() + block);
            EXPECT_TRUE(as_image || as_before) << "block at " << block;
            EXPECT_EQ(as_image, details.contains(QStringLiteral("chip 0 block %1 (").arg(block / kBlock)))
                << "block at " << block << ": " << details.toStdString();
            written += as_image ? 1 : 0;
        }
        EXPECT_GE(written, 1) << "the block in progress was finished";
        EXPECT_LT(written, kBlocks) << "and the write stopped after it";
        EXPECT_TRUE(std::equal(before.begin() + kBlocks * kBlock, before.end(), now.begin() + kBlocks * kBlock));
    }

    std::vector<unsigned char> image;
    std::unique_ptr<sim::CallHold> hold;
};

TEST_F(ClosingTest, ACloseDuringAWriteAsksStopsAndShowsWhatItLeft)
{
    struct Case {
        const char* how;
        std::function<void(QWidget&)> close;
    };
    const Case cases[] = {
        {"the window's close", [](QWidget& window) { window.close(); }},
        {"Ctrl+Q",
         [](QWidget& window) {
             // A shortcut is the active window's.
             QApplication::setActiveWindow(&window);
             QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        startAHeldWrite();
        if (HasFatalFailure())
            return;

        c.close(*window);
        manager::MessageDialog* question = nextMessage();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->heading(), "A write is in progress: stop it and close?");
        auto* cancel = qobject_cast<QPushButton*>(buttonOf(question, "Cancel"));
        ASSERT_TRUE(cancel);
        EXPECT_TRUE(cancel->isDefault());
        QTest::keyClick(question, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kPatience));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->runActive()) << "Cancel: the write goes on";

        c.close(*window);
        question = nextMessage();
        ASSERT_TRUE(question);
        buttonOf(question, "Stop and close")->click();
        hold->release();
        manager::MessageDialog* result = nextMessage();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->heading(), "Writing stopped.");
        EXPECT_TRUE(window->isVisible()) << "until what the write left has been seen";
        EXPECT_FALSE(window->runActive());
        const QString details = result->details();
        EXPECT_TRUE(details.contains("To put the cartridge back as it was: Write image… with ")) << details.toStdString();
        expectTheCartridgeAsSaid(details);
        buttonOf(result, "Close the window")->click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, kPatience));

        hold.reset();
        window.reset();
        sim.detach('E');
        for (const QString& backup : QDir(folder.path()).entryList({"*-before-flash*"}))
            QFile::remove(path(backup));
    }
}

// The session ends, or a signal comes: no window is left to show anything,
// so the write stops at its next safe point and what it left is logged.
TEST_F(ClosingTest, TheSessionsEndStopsAWriteAndLogsWhatItLeft)
{
    const QByteArray data_home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    startAHeldWrite();
    // Let go once the stop has been asked for, from inside the wait for the run's end.
    QTimer::singleShot(0, window.get(), [this] { hold->release(); });
    window->stopForExit("the session ended");
    EXPECT_FALSE(window->runActive());
    EXPECT_FALSE(QApplication::activeModalWidget()) << "nothing waits for a person";

    QFile log(manager::ManagerWindow::exitLogPath());
    EXPECT_TRUE(log.fileName().startsWith(path("data")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(": the session ended during a run. Writing stopped.\n")) << logged.toStdString();
    EXPECT_TRUE(logged.contains(run->details())) << logged.toStdString();
    expectTheCartridgeAsSaid(run->details());
    if (data_home.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", data_home);
}

}  // namespace
}  // namespace orvik::test
