// Help > Reader diagnostics…: the check runs on the device thread like every
// run, and its report shows in a window of its own, to be saved or copied.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>

#include "manager/diagnosis_dialog.h"
#include "tests/manager/manager_fixture.h"

namespace orvik::test {
namespace {

using Kind = sim::FlashEvent::Kind;

// Drives the diagnosis through the window's own menu entry, then reads the report from the dialog
// that appears and presses its buttons. The two helpers find things by their visible words, one by
// the menu text and the other by the accessible name. One test has a reader with a cartridge model
// behind it and follows the report to a file, to the clipboard and to the dialog's end; the other
// has none and checks the advice. A dialog can be there before its run has ended, so the first
// test waits for both.
class DiagnosisTest : public ManagerFixture {
protected:
    // The text is compared whole, mnemonic ampersand and ellipsis included, so a new wording or
    // key in the menu has to be repeated here.
    QAction* diagnostics() const
    {
        for (QAction* menu : window->menuBar()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == QStringLiteral("Reader &diagnostics…"))
                    return action;
            }
        }
        ADD_FAILURE() << "no Reader diagnostics… in the menus";
        return nullptr;
    }
    // Polls for the dialog as a child of the window and gives null when none came within
    // kPatience, which is why callers assert the pointer before using it.
    manager::DiagnosisDialog* checkTheReader()
    {
        diagnostics()->trigger();
        manager::DiagnosisDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (dialog = window->findChild<manager::DiagnosisDialog*>()) != nullptr; }, kPatience));
        return dialog;
    }
    QPushButton* dialogButton(QWidget* dialog, const QString& name) const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->accessibleName() == name)
                return button;
        }
        ADD_FAILURE() << "no button named " << name.toStdString();
        return nullptr;
    }
};

TEST_F(DiagnosisTest, TheReportIsShownSavedAndCopied)
{
    auto model = attach_reader('E');
    open();
    ASSERT_TRUE(waitForReader());
    manager::DiagnosisDialog* dialog = checkTheReader();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForRunEnd());
    const QStringList lines = dialog->reportText().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], "Verdict: This reader is ready for backups and for writing.");
    EXPECT_TRUE(lines.contains("  Drive: E: (removable), found by Detect and by the cartridge commands"));
    EXPECT_EQ(run->summary(), "This reader is ready for backups and for writing.");
    EXPECT_TRUE(diagnostics()->isEnabled()) << "again, once the run has ended";
    const sim::FlashLog log = model->flash_log();
    // The check must leave the cartridge as it was: an erase or program event in the flash log
    // would fail here, with its log line as the message.
    for (const sim::FlashEvent& event : log.events())
        EXPECT_TRUE(event.kind == Kind::IdentifierRead || event.kind == Kind::Reset) << sim::flash_log_line(event);

    const QString file = path("report.txt");
    // The answer has to be in place before the click, as the click is what brings up the chooser.
    answerNext<QFileDialog>([file](QFileDialog* chooser) {
        typeFileName(*chooser, file);
        static_cast<QDialog*>(chooser)->accept();
    });
    QTest::mouseClick(dialogButton(dialog, "Save"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, kPatience));
    EXPECT_EQ(QString::fromUtf8(contents("report.txt")), dialog->reportText());

    QTest::mouseClick(dialogButton(dialog, "Copy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog->reportText());
    QTest::mouseClick(dialogButton(dialog, "Close"), Qt::LeftButton);
    // A dialog that was merely hidden would still be found as a child, so this waits until it is
    // gone from the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChild<manager::DiagnosisDialog*>() == nullptr; }, kPatience));
}

TEST_F(DiagnosisTest, WithoutAReaderTheReportSaysWhatToDo)
{
    open();
    // Waits for the panel to say there is no reader, so that the check starts from a settled
    // window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("No reader"); }, kPatience));
    manager::DiagnosisDialog* dialog = checkTheReader();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->reportText().contains("\nVerdict: No reader was found: check that it is plugged in"));
    EXPECT_TRUE(dialog->reportText().contains("\nReader: none found\n"));
}

}  // namespace
}  // namespace orvik::test
