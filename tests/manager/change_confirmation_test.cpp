// The question before a run changes the cartridge: it names the cartridge,
// what changes and the backup, and Cancel is what Enter and Escape answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "manager/change_confirmation.h"

namespace orvik::manager {
namespace {

PlannedChange writing(int blocks, std::uint64_t bytes)
{
    return {"Write image", "Write", "&Write", "/home/ann/homebrew.ngc", "Cool Cool Jam (Jpn)", blocks, bytes,
            "/home/ann/Cool Cool Jam (Jpn)-before-flash.ngc"};
}

TEST(ChangeConfirmationTest, NamesTheCartridgeWhatChangesAndTheBackup)
{
    EXPECT_EQ(changeQuestion(writing(3, 0x30000)).toStdString(),
              "Write homebrew.ngc onto the cartridge Cool Cool Jam (Jpn)?");
    EXPECT_EQ(changeDetails(writing(3, 0x30000)).toStdString(),
              "3 blocks will be erased and 192 KiB written. What the cartridge holds now is saved in "
              "/home/ann/Cool Cool Jam (Jpn)-before-flash.ngc first, from which it can be put back.");
    EXPECT_TRUE(changeDetails(writing(1, 0x800)).startsWith("1 block will be erased and 2 KiB written."));
    EXPECT_TRUE(changeDetails(writing(0, 0)).startsWith("The cartridge already holds these bytes"));
    PlannedChange hostile = writing(1, 1024);
    hostile.cartridge = QString::fromUtf8("GAME\u202e\n>yes");
    EXPECT_EQ(changeQuestion(hostile).toStdString(), "Write homebrew.ngc onto the cartridge GAME\\u202e\\x0a>yes?");
}

// Calls answer with the question once it shows.
void whenShown(const std::function<void(QMessageBox*)>& answer)
{
    QTimer::singleShot(20, [answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(box);
        else
            whenShown(answer);
    });
}

TEST(ChangeConfirmationTest, CancelIsTheDefaultAnswer)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QString text, default_button;
        whenShown([&](QMessageBox* box) {
            text = box->text();
            default_button = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        EXPECT_FALSE(confirmChange(nullptr, writing(2, 4096)));
        EXPECT_TRUE(text.contains("Cool Cool Jam (Jpn)"));
        EXPECT_EQ(default_button.remove('&').toStdString(), "Cancel");
    }
}

TEST(ChangeConfirmationTest, TheActionsButtonGoesOn)
{
    whenShown([](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->accessibleName() == "Write")
                button->click();
        }
    });
    EXPECT_TRUE(confirmChange(nullptr, writing(2, 4096)));
}

}  // namespace
}  // namespace orvik::manager
