// Write image… over the in-process simulated reader with a rewritable
// cartridge: an image written end to end and the cartridge read back, the
// question declined or cut short with the cartridge and its chips untouched,
// Cancel during the writing with the state said truthfully, the system block
// written only when the question's box is ticked, and what the action and a
// drop on the window refuse.
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "manager/drop_overlay.h"
#include "sim/call_hold.h"
#include "sim/flash_settings.h"
#include "tests/flash/flash_fixture.h"
#include "tests/manager/cartridge_change_fixture.h"

namespace orvik::test {
namespace {

constexpr std::uint32_t kBlock = 0x10000;

class WriteImageTest : public CartridgeChangeFixture {
protected:
    // Presses Write image and answers the open dialog with file.
    void writeThroughDialog(const QString& file) { chooseFile("Write image", file); }

    QString imageFile(const std::vector<unsigned char>& image)
    {
        QFile file(path("homebrew.ngc"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(image));
        return file.fileName();
    }

    // The backup the write made before it asked.
    QString backupFile() const
    {
        const QStringList found = QDir(folder.path()).entryList({QStringLiteral("*-before-flash.ngc")});
        return found.size() == 1 ? path(found.front()) : QString();
    }
};

TEST_F(WriteImageTest, AnImageIsWrittenAndVerifiedAfterTheQuestion)
{
    insertFlash();
    open();
    ASSERT_TRUE(waitForReader());
    const std::vector<unsigned char> image = homebrew_image(3 * kBlock);
    answerQuestion("Write");
    writeThroughDialog(imageFile(image));
    ASSERT_TRUE(waitForRunEnd());

    // The demo game fills only the first block; the others take programming alone.
    EXPECT_EQ(question, "Write homebrew.ngc onto the cartridge Cool Cool Jam (Jpn)?\n\n1 block will be erased and 1 KiB "
                        "written. What the cartridge holds now has been saved in "
                            + QDir::toNativeSeparators(backupFile()) + ", from which it can be put back.");
    EXPECT_EQ(run->summary(), "Written and verified.");
    EXPECT_TRUE(run->details().contains("Blocks: 1 erased and programmed, 2 programmed without an erase; 1 KiB programmed.")) << run->details().toStdString();
    std::vector<unsigned char> expected = before;
    std::copy(image.begin(), image.end(), expected.begin());
    EXPECT_TRUE(cartridgeNow() == expected) << "the image, and past it what the cartridge held";
    EXPECT_EQ(QFileInfo(backupFile()).fileName(), "Cool Cool Jam (Jpn)-before-flash.ngc");
    EXPECT_EQ(contents(QFileInfo(backupFile()).fileName()), bytes(before));
    EXPECT_TRUE(QTest::qWaitFor([this] { return cartridge->heading() == "HOMEBREW"; }, kPatience))
        << "the cartridge panel shows what the cartridge holds now: " << cartridge->heading().toStdString();
}

// An image that differs in a chip's system block: the question offers to
// write that block too, off unless ticked; the cartridge holds the image's
// system block only when it was.
TEST_F(WriteImageTest, TheSystemBlockIsWrittenOnlyWhenTicked)
{
    constexpr std::uint32_t kSystemBlock = 0x7C000;  // a 4 Mbit chip's last block, 16 KiB
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "left off");
        insertFlash(cartridge_image(0x80000), {}, k4Mbit);
        open();
        ASSERT_TRUE(waitForReader());
        const std::vector<unsigned char> image = homebrew_image(0x80000);
        bool offered = false;
        bool off_at_first = false;
        answerNext<manager::ChangeQuestion>([&](manager::ChangeQuestion* box) {
            question = box->text();
            if (QCheckBox* system_block = box->checkBox()) {
                offered = system_block->text() == "Also write the &system block";
                off_at_first = !system_block->isChecked();
                system_block->setChecked(ticked);
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "&Write")
                    button->click();
            }
        });
        writeThroughDialog(imageFile(image));
        ASSERT_TRUE(waitForRunEnd());

        EXPECT_TRUE(offered);
        EXPECT_TRUE(off_at_first) << "off, as on the command line";
        EXPECT_TRUE(question.contains("The console checks that block every time it starts")) << question.toStdString();
        EXPECT_EQ(run->summary(), "Written and verified.") << run->details().toStdString();
        EXPECT_EQ(run->details().contains("system block, which the console tests at every boot; it was left as it is"),
                  !ticked)
            << run->details().toStdString();
        std::vector<unsigned char> expected = image;
        if (!ticked)
            std::copy(before.begin() + kSystemBlock, before.end(), expected.begin() + kSystemBlock);
        EXPECT_TRUE(cartridgeNow() == expected);
        window.reset();
        sim.detach('E');
        QFile::remove(backupFile());
    }
}

// Declined, the cartridge and its chips are untouched, and the backup made
// for the question goes again, unless the person asked to keep it.
TEST_F(WriteImageTest, DecliningLeavesTheCartridgeAndItsChipsUntouched)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "the backup kept" : "the backup not kept");
        insertFlash();
        open();
        ASSERT_TRUE(waitForReader());
        sim::FlashLog::Mark mark;
        changesSince(mark);
        answerQuestion("Cancel", keep);
        writeThroughDialog(imageFile(homebrew_image(2 * kBlock)));
        ASSERT_TRUE(waitForRunEnd());

        EXPECT_TRUE(question.contains("1 block will be erased")) << question.toStdString();
        EXPECT_EQ(run->summary(), "Not written: you chose Cancel.");
        EXPECT_EQ(changesSince(mark), 0u) << "no erase and no program";
        EXPECT_TRUE(cartridgeNow() == before);
        if (keep) {
            EXPECT_TRUE(run->details().startsWith("The cartridge is unchanged.\nThe backup is in ")) << run->details().toStdString();
            EXPECT_EQ(contents(QFileInfo(backupFile()).fileName()), bytes(before)) << "written before the question";
            EXPECT_TRUE(run->showFolderButton()->isVisible()) << "the backup kept can be found";
        } else {
            EXPECT_EQ(run->details(), "The cartridge is unchanged.\nThe backup made before the question was removed "
                                      "again, as nothing was written.");
            EXPECT_EQ(backupFile(), "") << "no backup of a write that changed nothing";
        }
        EXPECT_TRUE(button("Write image")->isEnabled()) << "the next write can start";
        window.reset();
        sim.detach('E');
        QFile::remove(backupFile());
    }
}

// A stop while the question is open is a no: Cancel of the run, or the
// window closing, which must neither hang nor leave the run waiting.
TEST_F(WriteImageTest, AStopWhileAskedEndsTheRunDeclined)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "the window closes" : "Cancel of the run");
        insertFlash();
        open();
        ASSERT_TRUE(waitForReader());
        sim::FlashLog::Mark mark;
        changesSince(mark);
        answerNext<manager::ChangeQuestion>([this, closing](manager::ChangeQuestion*) {
            if (closing)
                window->close();
            else
                run->cancelButton()->click();
        });
        writeThroughDialog(imageFile(homebrew_image(kBlock)));
        if (closing) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, kPatience));
        } else {
            ASSERT_TRUE(waitForRunEnd());
            EXPECT_EQ(run->summary(), "Not written: you chose Cancel.");
            EXPECT_FALSE(QApplication::activeModalWidget()) << "the question is gone with the run";
        }
        EXPECT_FALSE(window->runActive());
        EXPECT_EQ(changesSince(mark), 0u);
        EXPECT_TRUE(cartridgeNow() == before);
        window.reset();
        sim.detach('E');
        QFile::remove(backupFile());
    }
}

TEST_F(WriteImageTest, CancelDuringTheWriteFinishesTheBlockAndSaysWhatItLeft)
{
    // Every block takes an erase, as long as a real chip's typical one, so
    // the writing lasts.
    insertFlash(cartridge_image(0x200000), sim::kTypicalChipTimes);
    open();
    ASSERT_TRUE(waitForReader());
    const std::vector<unsigned char> image = homebrew_image(8 * kBlock);
    {
        // Cancel comes while the first block is erased.
        sim::CallHold first_erase(sim, sim::CallHold::nth_erase(*reader_, 1));
        answerQuestion("Write");
        writeThroughDialog(imageFile(image));
        ASSERT_TRUE(QTest::qWaitFor([&] { return first_erase.reached(); }, kPatience));
        ASSERT_TRUE(QTest::qWaitFor([this] { return run->progressLine().startsWith("Erasing"); }, kPatience))
            << run->progressLine().toStdString();
        QTest::mouseClick(run->cancelButton(), Qt::LeftButton);
    }
    ASSERT_TRUE(waitForRunEnd());

    EXPECT_EQ(run->summary(), "Writing stopped.");
    const QString details = run->details();
    EXPECT_TRUE(details.startsWith("Stopped after the block in progress was written and verified.\nBlocks written: "
                                   "chip 0 block 0 (0x000000-0x00ffff)"))
        << details.toStdString();
    EXPECT_TRUE(details.contains("Every other block holds what it held before.\nTo put the cartridge back as it was: "
                                 "Write image… with " + QDir::toNativeSeparators(backupFile()) + "."))
        << details.toStdString();
    // Each block holds the image or what it held, as the details say.
    const std::vector<unsigned char> now = cartridgeNow();
    int written = 0;
    for (std::uint32_t block = 0; block < 8 * kBlock; block += kBlock) {
        const bool as_image = std::equal(image.begin() + block, image.begin() + block + kBlock, now.begin() + block);
        const bool as_before = std::equal(before.begin() + block, before.begin() + block + kBlock, now.begin() + block);
        EXPECT_TRUE(as_image || as_before) << "block at " << block;
        EXPECT_EQ(as_image, details.contains(QStringLiteral("block %1 (").arg(block / kBlock))) << "block at " << block;
        written += as_image ? 1 : 0;
    }
    EXPECT_EQ(written, 1) << "the block in progress when the stop came, no other";
    EXPECT_TRUE(std::equal(before.begin() + 8 * kBlock, before.end(), now.begin() + 8 * kBlock));
}

// Writing an image and a save's backup and restore need flash chips the tool
// knows, and no other run under way.
TEST_F(WriteImageTest, TheFlashActionsAreOfferedOnlyForAFlashCartridgeAndNoRunUnderWay)
{
    const QStringList actions = {"Write image", "Back up save", "Restore save"};
    const auto enabled = [this, &actions] {
        QStringList found;
        for (const QString& action : actions) {
            if (button(action)->isEnabled())
                found << action;
        }
        return found;
    };
    insertBehindSlowLink(sim::CartridgeModel::flash(sim::ReaderConfig::demo_cartridge_image()));
    open();
    ASSERT_TRUE(waitForReader());
    EXPECT_EQ(enabled(), actions);
    chooseFile("Back up cartridge", path("backup.ngc"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->runActive(); }, kPatience));
    EXPECT_EQ(enabled(), QStringList()) << "a backup is under way";
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(enabled(), actions);
    window.reset();
    sim.detach('E');

    insert(sim::CartridgeModel::mask_rom(sim::ReaderConfig::demo_cartridge_image()));
    open();
    ASSERT_TRUE(waitForReader());
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());
    EXPECT_EQ(enabled(), QStringList()) << "a mask ROM can be neither written nor hold a save";
}

// Only one local file is taken, while no run is under way; as it is dragged
// the window says what the drop would do, or why it cannot be taken.
TEST_F(WriteImageTest, OnlyOneLocalFileDroppedWhileIdleIsTaken)
{
    insertFlash();
    open();
    ASSERT_TRUE(waitForReader());
    const QString image = imageFile(homebrew_image(kBlock));
    auto* overlay = window->findChild<manager::DropOverlay*>();
    ASSERT_TRUE(overlay);
    // Whether the window would take data, as it is dragged in and moved over it.
    const auto accepted = [this](QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        return move.isAccepted();
    };
    struct Case {
        const char* what;
        QList<QUrl> urls;
        const char* text;
        QString says;
    };
    const Case refused[] = {
        {"text", {}, "homebrew.ngc", "Only a file can be dropped here: an image to write onto the cartridge."},
        {"a remote file", {QUrl("https://example.org/homebrew.ngc")}, nullptr,
         "Only a file on this computer can be written."},
        {"a folder", {QUrl::fromLocalFile(folder.path())}, nullptr,
         QFileInfo(folder.path()).fileName() + " is a folder: drop an image file."},
        {"a file that is not there", {QUrl::fromLocalFile(path("missing.ngc"))}, nullptr,
         "missing.ngc is not a file that can be read."},
        {"two files", {QUrl::fromLocalFile(image), QUrl::fromLocalFile(image)}, nullptr, "Drop one image file at a time."},
    };
    for (const Case& c : refused) {
        QMimeData data;
        if (c.text)
            data.setText(c.text);
        else
            data.setUrls(c.urls);
        EXPECT_FALSE(accepted(data)) << c.what;
        EXPECT_TRUE(overlay->isVisible()) << c.what;
        EXPECT_FALSE(overlay->taken()) << c.what;
        EXPECT_EQ(overlay->text(), c.says) << c.what;
    }
    QDragLeaveEvent leave;
    QApplication::sendEvent(window.get(), &leave);
    EXPECT_FALSE(overlay->isVisible()) << "gone with the drag";

    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(image)});
    ASSERT_TRUE(accepted(one));
    EXPECT_TRUE(overlay->taken());
    EXPECT_EQ(overlay->text(), "Drop to write homebrew.ngc onto the cartridge.");
    answerQuestion("Cancel");
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(window->runActive()) << "the drop starts the write";
    EXPECT_FALSE(accepted(one)) << "not while a run is under way";
    EXPECT_EQ(overlay->text(), "A run is under way: drop the image once it has ended.");
    QApplication::sendEvent(window.get(), &leave);
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_TRUE(question.startsWith("Write homebrew.ngc onto the cartridge")) << question.toStdString();
}

}  // namespace
}  // namespace orvik::test
