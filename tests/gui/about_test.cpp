// The About dialog and the window's about slot.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "tests/gui/window_fixture.h"
#include "window/about.h"

namespace orvik::test {
namespace {

// Takes the About dialog apart on its own, first its widget tree and texts, then its geometry when
// a text is long or has to wrap, and after that drives it through the window's about slot. The
// slot is called by name and returns only once the dialog has closed. Whatever a test does to the
// open dialog is therefore queued beforehand on a zero timer, which fires inside the dialog's own
// event loop.
TEST(AboutDialog, TextsAndLayout)
{
    QWidget parent;
    About dialog(&parent);
    EXPECT_STREQ(dialog.metaObject()->className(), "About");
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(dialog.parentWidget(), &parent);

    auto* main_layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    ASSERT_NE(main_layout, nullptr);
    ASSERT_EQ(main_layout->count(), 2);
    auto* group = qobject_cast<QGroupBox*>(main_layout->itemAt(0)->widget());
    auto* close = qobject_cast<QPushButton*>(main_layout->itemAt(1)->widget());
    ASSERT_TRUE(group && close);
    EXPECT_EQ(group->title(), "Orvik Driver Series");
    EXPECT_EQ(group->minimumWidth(), 400);
    EXPECT_EQ(group->maximumWidth(), 400);
    EXPECT_EQ(close->text(), "Close");

    ASSERT_EQ(group->layout()->count(), 4);
    QLabel* labels[4];
    for (int i = 0; i < 4; ++i) {
        labels[i] = qobject_cast<QLabel*>(group->layout()->itemAt(i)->widget());
        ASSERT_NE(labels[i], nullptr);
        EXPECT_EQ(labels[i]->parentWidget(), group);
    }
    EXPECT_EQ(labels[0]->text(), "Orvik Cart Driver");
    EXPECT_FALSE(labels[1]->text().contains('\n'));
    EXPECT_TRUE(labels[1]->text().contains("2026"));
    EXPECT_TRUE(labels[2]->text().startsWith("Web site: <a href=\""));
    EXPECT_TRUE(labels[2]->openExternalLinks());
    EXPECT_EQ(labels[3]->text(),
              "This program and device, called set, enables to:\n"
              "- make game backups from owned cartridges and play them on PC,\n"
              "- test written by yourself games directly on console \n"
              "  (rewritable cartridge required).\n");
    // A QLabel guesses its text format by default. Taken for rich text, the description would lose
    // its line feeds and the list would run together.
    EXPECT_FALSE(Qt::mightBeRichText(labels[3]->text()));
}

TEST(AboutDialog, GroupKeepsItsWidthWithLongTexts)
{
    About dialog;
    auto* group = dialog.findChild<QGroupBox*>();
    // A run of 300 letters without a space has no place to wrap, so the label asks for far more
    // than the group's 400 pixels.
    group->findChildren<QLabel*>().first()->setText(QString(300, 'W'));
    dialog.show();
    dialog.adjustSize();
    EXPECT_EQ(group->width(), 400);
}

TEST(AboutDialog, DescriptionWrapsInsideTheGroupsFixedWidth)
{
    About dialog;
    dialog.show();
    auto* group = dialog.findChild<QGroupBox*>();
    auto* description = qobject_cast<QLabel*>(group->layout()->itemAt(3)->widget());
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->wordWrap());
    // The label is a child of the group, so its geometry is already in the group's coordinates and
    // the two right edges compare directly.
    EXPECT_LE(description->geometry().right(), group->contentsRect().right());
    EXPECT_LE(description->minimumSizeHint().width(), description->width()) << "no line runs past the edge";
    EXPECT_GE(description->height(), description->heightForWidth(description->width())) << "no line is cut off";
}

class AboutSlotTest : public WindowFixture {};

TEST_F(AboutSlotTest, EveryWayOfClosingEndsTheSlot)
{
    const std::pair<const char*, std::function<void(QDialog*)>> ways[] = {
        {"Close", [](QDialog* d) { QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Escape", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"window close", [](QDialog* d) { d->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        bool seen_modal = false;
        bool window_blocked = false;
        // Must be queued before the slot is called, as nothing after that call runs until the
        // dialog is closed. The init capture copies the closing function because a structured
        // binding cannot be captured by name before C++20.
        QTimer::singleShot(0, [&, close = close] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen_modal = dialog && dialog->windowTitle() == "About" && dialog->parentWidget() == window.get();
            window_blocked = QApplication::activeModalWidget() != window.get();
            if (dialog)
                close(dialog);
        });
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "about"));
        EXPECT_TRUE(seen_modal);
        EXPECT_TRUE(window_blocked);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(window->findChild<About*>(), nullptr) << "the dialog is gone once the slot returns";
    }
}

TEST_F(AboutSlotTest, QueuedRunSignalsReachTheLogWhileTheDialogIsOpen)
{
    attach_reader('E');
    sim.set_delay(std::chrono::milliseconds(5));
    QTest::mouseClick(detect, Qt::LeftButton);
    // Waiting here spins the event loop inside the dialog's, which is where the run's queued
    // signals get delivered. The checks are EXPECT so that a timeout still goes on to close the
    // dialog; an ASSERT would leave the lambda early and the slot would never return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return detect->isEnabled(); }, kRunEndsWithin));
        EXPECT_TRUE(console->toPlainText().contains(">Success!")) << "the log changed behind the dialog";
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->close();
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "about"));
}

}  // namespace
}  // namespace orvik::test
