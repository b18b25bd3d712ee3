// The question before a run changes the cartridge: it names the cartridge,
// what changes and the backup, Cancel is what Enter and Escape answer, the
// backup can be moved and kept, and a long name wraps in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include "manager/change_confirmation.h"
#include "tests/support/cut_text.h"
#include "tests/support/file_dialog.h"

namespace orvik::manager {
namespace {

// The change the tests here start from, altering single fields where a case needs it. move_backup
// is left unset; only the test that moves the backup fills it.
PlannedChange writing(int blocks, std::uint64_t bytes)
{
    PlannedChange change;
    change.title = "Write image";
    change.verb = "Write";
    // The & marks the mnemonic. Buttons are looked up by accessible name, which is plain "Write".
    change.action = "&Write";
    change.source = "/home/ann/homebrew.ngc";
    change.cartridge = "Cool Cool Jam (Jpn)";
    change.blocks_to_erase = blocks;
    change.bytes_to_write = bytes;
    change.backup = "/home/ann/Cool Cool Jam (Jpn)-before-flash.ngc";
    return change;
}

TEST(ChangeConfirmationTest, NamesTheCartridgeWhatChangesAndTheBackup)
{
    EXPECT_EQ(changeQuestion(writing(3, 0x30000)).toStdString(),
              "Write homebrew.ngc onto the cartridge Cool Cool Jam (Jpn)?");
    // 0x30000 is 196608 bytes, or 192 * 1024. The backup is named by its full path here, while the
    // question names the source by file name alone.
    EXPECT_EQ(changeDetails(writing(3, 0x30000)).toStdString(),
              "3 blocks will be erased and 192 KiB written. What the cartridge holds now has been saved in "
              "/home/ann/Cool Cool Jam (Jpn)-before-flash.ngc, from which it can be put back.");
    // One block takes the singular, and 0x800 is 2048 bytes, so 2 KiB. Below 1024 the count stays
    // in bytes, and with nothing to erase or write the sentence is a different one.
    EXPECT_TRUE(changeDetails(writing(1, 0x800)).startsWith("1 block will be erased and 2 KiB written."));
    EXPECT_TRUE(changeDetails(writing(0, 16)).startsWith("Nothing will be erased, and 16 bytes written."));
    EXPECT_TRUE(changeDetails(writing(0, 0)).startsWith("The cartridge already holds these bytes"));
    PlannedChange hostile = writing(1, 1024);
    // U+202E reverses the direction of the text after it and the newline would break the line, so
    // a name holding them could disguise the question. Both must appear as visible escapes, while
    // the plain > stays as it is.
    hostile.cartridge = QString::fromUtf8("GAME\u202e\n>yes");
    EXPECT_EQ(changeQuestion(hostile).toStdString(), "Write homebrew.ngc onto the cartridge GAME\\u202e\\x0a>yes?");
}

// A cartridge without a header is named by what it is, not by the panel's heading.
TEST(ChangeConfirmationTest, ACartridgeWithoutAHeaderIsNamedForWhatItIs)
{
    // With the name empty, the blank flag alone chooses between the two wordings.
    PlannedChange blank = writing(1, 1024);
    blank.cartridge.clear();
    blank.blank = true;
    EXPECT_EQ(changeQuestion(blank).toStdString(), "Write homebrew.ngc onto the blank cartridge?");
    blank.blank = false;
    EXPECT_EQ(changeQuestion(blank).toStdString(), "Write homebrew.ngc onto the cartridge, whose header could not be read?");
}

// Shows the question for change, has act act on it, and returns the answer given.
std::optional<ChangeAnswer> askAndAnswer(const std::function<void(ChangeQuestion*)>& act,
                                         PlannedChange change = writing(2, 4096))
{
    // The callback writes here by reference, so this function waits for the answer before it
    // returns.
    std::optional<ChangeAnswer> answered;
    ChangeQuestion* question = askChange(nullptr, change, [&answered](const ChangeAnswer& given) { answered = given; });
    // act sends keys and clicks, so the question has to be on screen first.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(question));
    act(question);
    // The answer may arrive only after act has returned. If none comes within 5 seconds the result
    // is empty, which is why callers assert it before reading it.
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered.has_value(); }, 5000));
    return answered;
}

// A name that matches no button clicks nothing, and the question then stays unanswered.
void click(ChangeQuestion* question, const QString& name)
{
    for (QAbstractButton* button : question->buttons()) {
        if (button->accessibleName() == name)
            button->click();
    }
}

TEST(ChangeConfirmationTest, CancelIsTheDefaultAnswer)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QString text;
        const std::optional<ChangeAnswer> answered = askAndAnswer([&](ChangeQuestion* question) {
            // Copied while the question is still open, before the key answers it.
            text = question->text();
            QTest::keyClick(question, static_cast<Qt::Key>(key));
        });
        ASSERT_TRUE(answered);
        EXPECT_FALSE(answered->go);
        EXPECT_FALSE(answered->keep_backup) << "a backup of nothing written is not kept unless asked";
        EXPECT_TRUE(text.contains("Cool Cool Jam (Jpn)"));
    }
}

TEST(ChangeConfirmationTest, TheActionsButtonGoesOn)
{
    const std::optional<ChangeAnswer> answered = askAndAnswer([](ChangeQuestion* question) { click(question, "Write"); });
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered->go);
}

TEST(ChangeConfirmationTest, AQuestionTheProgramClosesIsANo)
{
    // No button is pressed here, yet the callback must still be given an answer.
    const std::optional<ChangeAnswer> answered = askAndAnswer([](ChangeQuestion* question) { question->reject(); });
    ASSERT_TRUE(answered);
    EXPECT_FALSE(answered->go);
}

// Move backup… puts the backup where the person says: the question names it
// there from then on, and it is kept whatever the answer.
TEST(ChangeConfirmationTest, TheBackupCanBeMovedAndIsThenKept)
{
    QTemporaryDir kept;
    const QString target = kept.filePath("old.ngc");
    PlannedChange change = writing(2, 4096);
    QString moved_to;
    // Only records the path and moves no file, which is enough to see what was asked for.
    change.move_backup = [&moved_to](const QString& to) {
        moved_to = to;
        return QString();
    };
    const std::optional<ChangeAnswer> answered = askAndAnswer(
        [&target](ChangeQuestion* question) {
            // Queued before the click, because the click does not return until the file dialog is
            // done; the timer fires inside the dialog's own event loop.
            QTimer::singleShot(0, question, [&target] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog);
                test::typeFileName(*dialog, target);
                // accept() is protected in QFileDialog but public in QDialog. It is virtual, so
                // the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            });
            click(question, "Move backup…");
            // The dialog has closed by now, so the new place must already be in the text.
            EXPECT_TRUE(question->details().contains("saved in " + target)) << question->details().toStdString();
            EXPECT_TRUE(question->keepBox()->isChecked());
            // Answering no shows that the moved backup is kept even when nothing is written.
            QTest::keyClick(question, Qt::Key_Escape);
        },
        change);
    EXPECT_EQ(moved_to, target);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(answered->go);
    EXPECT_TRUE(answered->keep_backup);
    EXPECT_EQ(answered->backup, target);
}

// Names of 250 characters wrap in the question, which stays within a 1280
// pixel screen with nothing cut.
TEST(ChangeConfirmationTest, LongNamesWrap)
{
    PlannedChange change = writing(2, 4096);
    // 246 letters and the 4 of ".ngc" make 250 characters, with no space to wrap at.
    change.source = "/home/ann/" + QString(246, 'i') + ".ngc";
    change.backup = "/home/ann/" + QString(246, 'b') + ".ngc";
    const std::optional<ChangeAnswer> answered = askAndAnswer([](ChangeQuestion* question) {
        // Width and cut text mean something only once the layout has settled.
        test::settleLayout(*question);
        EXPECT_LE(question->width(), 1280);
        // Joined into one string so that a failure prints the texts that were cut.
        EXPECT_EQ(test::cutText(*question).join('\n').toStdString(), "");
        question->reject();
    }, change);
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace orvik::manager
