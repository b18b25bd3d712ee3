// Back up save… and Restore save… over the in-process simulated reader with
// a rewritable cartridge: a save restored after the question and read back
// from the cartridge, then backed up and found in the save file; a backup
// compared with a clean image; a declined restore with the cartridge and its
// chips untouched.
#include <QAction>

#include "saves/console_address.h"
#include "saves/save_file.h"
#include "tests/flash/flash_fixture.h"
#include "tests/manager/cartridge_change_fixture.h"
#include "tests/saves/save_bytes.h"

namespace orvik::test {
namespace {

using saves::SaveRecord;

// A save in the second 8 KiB block below the system block of a 4 Mbit chip.
const std::vector<SaveRecord> kSave = {{0x27a000, counting_bytes(0x10, 9)}};

// Works on its own copy of the image and lays each record's bytes over it at the offset its
// console address maps to. The offset is used unchecked, so each record has to map into the
// cartridge and fit inside the image. Tests use it to build what the cartridge should hold after a
// restore, and to turn a parsed save file back into a full image.
std::vector<unsigned char> withRecords(std::vector<unsigned char> image, const std::vector<SaveRecord>& records)
{
    for (const SaveRecord& record : records) {
        const auto offset = saves::cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size()));
        std::copy(record.data.begin(), record.data.end(), image.begin() + *offset);
    }
    return image;
}

class SaveActionsTest : public CartridgeChangeFixture {
protected:
    // The cartridge goes in before the window opens, and its 0x80000 bytes are exactly 4 Mbit.
    // game.ngf, holding kSave, is then written for the tests that restore it; the QFile closes
    // when SetUp() ends, so the file is complete before a test reads it.
    void SetUp() override
    {
        CartridgeChangeFixture::SetUp();
        insertFlash(homebrew_image(0x80000), {}, k4Mbit);
        open();
        ASSERT_TRUE(waitForReader());
        QFile file(path("game.ngf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::vector<unsigned char> save = saves::save_file_bytes(kSave);
        file.write(reinterpret_cast<const char*>(save.data()), static_cast<qint64>(save.size()));
    }
};

TEST_F(SaveActionsTest, ASaveIsRestoredAfterTheQuestionAndBackedUpAgain)
{
    // The answer is prepared before the file is chosen, as the question comes up during the run
    // that the choice starts.
    answerQuestion("Restore");
    chooseFile("Restore save", path("game.ngf"));
    ASSERT_TRUE(waitForRunEnd());
    // 16 bytes is the length of kSave's only record, 0x10. The backup's name is made from the
    // chosen file's, game.ngf giving game-before-restore.ngf beside it.
    EXPECT_EQ(question, "Restore game.ngf onto the cartridge HOMEBREW?\n\nNothing will be erased, and 16 bytes "
                        "written. What the cartridge holds now has been saved in "
                            + QDir::toNativeSeparators(path("game-before-restore.ngf"))
                            + ", from which it can be put back.");
    EXPECT_EQ(enabled_while_asked, QStringList()) << "no other action while the run asks";
    EXPECT_EQ(run->summary(), "Save restored and verified.") << run->details().toStdString();
    EXPECT_TRUE(cartridgeNow() == withRecords(before, kSave)) << "the save, and nothing else";
    EXPECT_TRUE(QFile::exists(path("game-before-restore.ngf")));

    // The end of the run does not mean the button is back yet, so it is waited for before it is
    // used.
    ASSERT_TRUE(QTest::qWaitFor([this] { return button("Back up save")->isEnabled(); }, kPatience));
    chooseFile("Back up save", path("saved.ngf"));
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Save backed up to " + QDir::toNativeSeparators(path("saved.ngf")) + ".");
    const QByteArray saved = contents("saved.ngf");
    const saves::ParsedSave parsed =
        saves::parse_save_file(reinterpret_cast<const unsigned char*>(saved.constData()), saved.size());
    // Ends the test if the file does not parse, as the next line reads through parsed.save.
    ASSERT_TRUE(parsed.save) << parsed.error;
    // The records may cover more than the 16 bytes restored; what counts is that laid over the
    // earlier image they give the cartridge as it is now.
    EXPECT_TRUE(withRecords(before, parsed.save->records) == cartridgeNow()) << "the save file holds the save";
    EXPECT_TRUE(cartridgeNow() == withRecords(before, kSave)) << "a save's backup changes nothing";
}

// Compared with a clean image, the save file holds only the pages in which
// the cartridge differs from it.
TEST_F(SaveActionsTest, ASaveIsBackedUpComparedWithACleanImage)
{
    std::vector<unsigned char> clean = before;
    // XOR with 0xFF flips every bit, so the byte differs whatever it was. Only the clean copy
    // changes, not the cartridge.
    clean[0x7a010] ^= 0xFF;  // the cartridge's save: this byte differs from the game without one
    QFile image(path("clean.ngc"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write(reinterpret_cast<const char*>(clean.data()), static_cast<qint64>(clean.size()));
    // Closed here so that the buffered bytes are in the file before the window reads it.
    image.close();
    QAction* action = nullptr;
    for (QAction* candidate : window->findChildren<QAction*>()) {
        if (candidate->text() == "Back up save, compared with a &clean image…")
            action = candidate;
    }
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled());
    // The second answer is armed inside the first. Both dialogs are file dialogs, so two timers
    // started together could both take the first one. It also has to be armed before accept(),
    // after which the next dialog opens.
    answerNext<QFileDialog>([this](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Clean image");
        typeFileName(*dialog, path("clean.ngc"));
        // Then the save file's dialog.
        answerNext<QFileDialog>([this](QFileDialog* next) {
            EXPECT_EQ(next->windowTitle(), "Back up save");
            typeFileName(*next, path("saved.ngf"));
            static_cast<QDialog*>(next)->accept();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    action->trigger();
    ASSERT_TRUE(waitForRunEnd());

    EXPECT_EQ(run->summary(), "Save backed up to " + QDir::toNativeSeparators(path("saved.ngf")) + ".")
        << run->details().toStdString();
    const QByteArray saved = contents("saved.ngf");
    const saves::ParsedSave parsed =
        saves::parse_save_file(reinterpret_cast<const unsigned char*>(saved.constData()), saved.size());
    ASSERT_TRUE(parsed.save) << parsed.error;
    // Holds only if the flipped byte is among the records, as the clean image differs from the
    // cartridge there.
    EXPECT_TRUE(withRecords(clean, parsed.save->records) == before) << "the clean image and the save make the cartridge";
    std::size_t bytes = 0;
    for (const SaveRecord& record : parsed.save->records)
        bytes += record.data.size();
    // 0x2000 is 8 KiB, the size of one small block, so the records together have to stay below
    // even a single block.
    EXPECT_LT(bytes, 0x2000u) << "the page that differs, not the blocks games usually save to";
    EXPECT_TRUE(cartridgeNow() == before) << "a save's backup changes nothing";
}

TEST_F(SaveActionsTest, DecliningARestoreLeavesTheCartridgeUntouched)
{
    sim::FlashLog::Mark mark;
    // Called for the mark alone, its count unused: it moves the mark to the present, so the later
    // call counts only what the declined restore did to the chips.
    changesSince(mark);
    answerQuestion("Cancel");
    chooseFile("Restore save", path("game.ngf"));
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), "Not written: you chose Cancel.");
    EXPECT_EQ(run->details(), "The cartridge is unchanged.\nThe backup made before the question was removed again, as "
                              "nothing was written.");
    // The backup is made before the question is asked, so its absence shows that declining removed
    // it.
    EXPECT_FALSE(QFile::exists(path("game-before-restore.ngf")));
    // Stricter than comparing contents: erasing a block and writing the same bytes back would
    // leave the image equal but be counted here.
    EXPECT_EQ(changesSince(mark), 0u);
    EXPECT_TRUE(cartridgeNow() == before);
}

}  // namespace
}  // namespace orvik::test
