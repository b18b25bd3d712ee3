// The manager's window over the in-process simulated reader: it finds a
// reader by itself, backs up with its dialogs, disables what cannot run,
// stops when asked and says truthfully what happened.
#include <QFileDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QSet>

#include <cerrno>
#include <cstring>

#include "sim/call_hold.h"
#include "tests/manager/manager_fixture.h"
#include "tests/support/cut_text.h"
#include "tests/support/reader_held_elsewhere.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;

// The tests open the window over the simulated reader, wait until a panel shows the state they
// need, press buttons found by accessible name, then check the panels, the run's texts and the
// files in the test's folder. A click that opens a modal dialog returns only once that dialog is
// closed, so its answer has to be armed beforehand. Where a test must look at the window during a
// run, it first makes the reader slow or holds one of its reads, as the run could otherwise be
// over before the check.
class ManagerWindowTest : public ManagerFixture {
protected:
    // Presses Back up cartridge and answers the save dialog with name in the
    // test's folder; the suggested name is kept in suggested.
    void backUpTo(const QString& name)
    {
        // Armed before the click: a timer looks every 20 ms for an active modal file dialog and
        // answers from inside the click's nested event loop. Armed after the click, it would come
        // too late, as the click waits for the dialog.
        answerNext<QFileDialog>([this, name](QFileDialog* dialog) {
            // Read before the name is typed over it; value(0) gives an empty string if the dialog
            // has no selection, where an index would fail.
            suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            typeFileName(*dialog, path(name));
            // QFileDialog declares accept() protected; through QDialog it is public, and being
            // virtual it still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    }

    // Set while the dialog is answered, so it holds the suggestion as soon as backUpTo() returns.
    QString suggested;
};

TEST_F(ManagerWindowTest, AReaderPluggedInLaterShowsByItselfAndGoesAgain)
{
    // Opened with no drive attached, so the reader found further down can only come from the
    // window's own watching: Detect is never pressed here.
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("No reader"); }, kPatience));
    EXPECT_FALSE(button("Back up cartridge")->isEnabled());
    EXPECT_TRUE(button("Detect")->isEnabled());

    attach_reader('E');
    // Waits for the reader and for a cartridge with a game, so the rows of both panels are filled
    // when they are compared.
    ASSERT_TRUE(waitForReader());
    EXPECT_EQ(reader->heading(), "Reader found on drive E:");
    EXPECT_EQ(reader->row(manager::ReaderPanel::Label), "NGPREADER");
    EXPECT_EQ(reader->row(manager::ReaderPanel::Firmware), "NGP ORVIK v1.02");
    EXPECT_EQ(reader->row(manager::ReaderPanel::Serial), "123456789abcdef");
    EXPECT_EQ(reader->row(manager::ReaderPanel::Board), "Varnel V2");
    EXPECT_EQ(cartridge->heading(), "Cool Cool Jam (Jpn)");
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::NativeTitle), QString::fromUtf8(u8"クルクル ジャム"));
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::GameNumber), "256");
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::System), "Color");
    // The size and the chip row agree: 16 Mbit divided by 8 is 2 MiB.
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::Size), "2.0 MiB, from its flash chip");
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::Chips), "chip 0: 98 2f 00 83 (16 Mbit, Orvik V1)");
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());

    sim.detach('E');
    ASSERT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("No reader"); }, kPatience));
    EXPECT_FALSE(button("Back up cartridge")->isEnabled());
    // The cartridge report that follows the detection run may come a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return cartridge->heading().startsWith("No cartridge information"); },
                                kPatience))
        << cartridge->heading().toStdString();
}

TEST_F(ManagerWindowTest, BackUpSuggestsTheGamesNameAndWritesTheImage)
{
    // 0x80000 bytes are 512 KiB, which the Size row has to show at the end. The title given here
    // is where the suggested file name comes from.
    const std::vector<unsigned char> image = cartridge_image(0x80000, 0x1234, 0x10, "BACKUP TEST");
    insert(sim::CartridgeModel::flash(image, {0x98, 0xAB, 0x00, 0x83}));
    open();
    ASSERT_TRUE(waitForReader());
    // Set once the reader is found, so that finding it is not slowed; the backup then lasts long
    // enough for the checks made while it runs.
    sim.set_delay(2ms);

    backUpTo("image.ngc");
    EXPECT_EQ(suggested, "BACKUP TEST.ngc");
    // No wait is needed: the run has already begun when the click returns. If it had not, the
    // checks on the disabled buttons would mean nothing, so the test ends here.
    ASSERT_TRUE(window->runActive());
    EXPECT_FALSE(button("Back up cartridge")->isEnabled()) << "one run at a time";
    EXPECT_FALSE(button("Detect")->isEnabled());
    EXPECT_TRUE(run->cancelButton()->isEnabled());

    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(run->summary(), QStringLiteral("Backed up to %1.").arg(QDir::toNativeSeparators(path("image.ngc"))));
    EXPECT_TRUE(run->details().contains("On no list of known images")) << run->details().toStdString();
    EXPECT_EQ(contents("image.ngc"), bytes(image)) << "the cartridge, byte for byte";
    EXPECT_FALSE(run->cancelButton()->isEnabled());
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::Size), "512 KiB, from its flash chips");
    EXPECT_TRUE(cartridge->row(manager::CartridgePanel::Verification).startsWith("no list of known images has it"));
}

TEST_F(ManagerWindowTest, ADismissedSaveDialogStartsNothing)
{
    open();
    attach_reader('E');
    ASSERT_TRUE(waitForReader());
    answerNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    // Looked at straight after the click, which returns when the dialog has been rejected, so a
    // run started in spite of that would show.
    EXPECT_FALSE(window->runActive());
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ManagerWindowTest, CancelStopsABackupPromptlyAndWritesNothing)
{
    // 0x400000 bytes are 4 MiB, about 2 s at the link's 2 MiB/s before the delay of each request
    // is added. A run that is not stopped therefore has many reads still to make.
    insertBehindSlowLink(sim::CartridgeModel::flash(cartridge_image(0x400000), {0x98, 0x2F, 0x00, 0x83}));
    open();
    ASSERT_TRUE(waitForReader());
    // The cartridge's reads; the identity file's are the window's looks at the reader.
    const auto large_reads = [this] {
        const auto calls = sim.calls();
        return std::count_if(calls.begin(), calls.end(), [](const sim::Call& call) {
            return call.op == sim::Operation::Read && call.size > 1024 && call.path.find("DUMP.ROM") != std::string::npos;
        });
    };
    {
        // Held after the first MiB is read; Cancel comes while the run is there.
        sim::CallHold first_mebibyte(sim, sim::CallHold::read_at("DUMP.ROM", 0, 1024));
        // The hold exists before the run starts, or the first read could slip past it. It ends
        // with this block, and only then can the held read return and the run see the stop.
        backUpTo("stopped.ngc");
        ASSERT_TRUE(QTest::qWaitFor([&] { return first_mebibyte.reached(); }, kPatience));
        // The read being held does not mean the window has shown it yet: the progress line is
        // waited for separately.
        ASSERT_TRUE(QTest::qWaitFor([this] { return run->progressLine().startsWith("Reading the cartridge"); }, kPatience));
        QTest::mouseClick(run->cancelButton(), Qt::LeftButton);
        // The button is disabled while the read is still held, so the press is acknowledged at
        // once and not only when the run ends.
        EXPECT_FALSE(run->cancelButton()->isEnabled());
    }
    // Counted after the hold has ended and before the wait, so a large read begun during the wait
    // makes the second count higher.
    const auto read_before_the_stop = large_reads();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(large_reads(), read_before_the_stop) << "the read in flight, then the stop: no other";
    EXPECT_EQ(run->summary(), "Backup stopped.");
    EXPECT_TRUE(run->details().contains("Nothing was written. The cartridge is unchanged.")) << run->details().toStdString();
    // The whole folder is looked at, not just stopped.ngc, so a partial file left under another
    // name would fail the test too.
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(ManagerWindowTest, AnUnplugDuringABackupSaysWhyAndTheReaderIsGone)
{
    insert(sim::CartridgeModel::flash(cartridge_image(0x200000), {0x98, 0x2F, 0x00, 0x83}));
    open();
    ASSERT_TRUE(waitForReader());
    // Installed after the reader is found, and only for reads above 1024, so the small reads made
    // to identify the reader do not unplug it. The first large read succeeds, and the run meets
    // the missing drive at what it does next.
    sim.set_after_call([this](const sim::Call& call) {
        if (call.op == sim::Operation::Read && call.size > 1024)
            sim.detach('E');
    });
    backUpTo("unplugged.ngc");
    ASSERT_TRUE(waitForRunEnd());
    // Removed before the remaining checks, so no later call runs the hook again.
    sim.set_after_call({});
    EXPECT_EQ(run->summary(), "The reader was unplugged.");
    EXPECT_TRUE(run->details().startsWith("Plug it back in and back up again.")) << run->details().toStdString();
    // The expected words come from strerror() itself, so the check holds whatever wording the C
    // library has for ENODEV.
    EXPECT_TRUE(run->details().contains(std::strerror(ENODEV))) << run->details().toStdString();
    EXPECT_TRUE(run->details().contains("Nothing was written. The cartridge is unchanged."));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("No reader"); }, kPatience));
}

TEST_F(ManagerWindowTest, AReaderBusyWithAnotherRunShowsAsBusyUntilItIsFree)
{
    // The reader is held before the window opens, so the window's very first look already finds it
    // busy.
    ReaderHeldElsewhere other(insert(sim::CartridgeModel::flash(sim::ReaderConfig::demo_cartridge_image())));
    ASSERT_TRUE(other.held());
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return reader->heading().startsWith("Busy"); }, kPatience));
    EXPECT_FALSE(button("Back up cartridge")->isEnabled());
    // Nothing is pressed after this: the window has to notice by itself that the reader is free.
    other.release();
    ASSERT_TRUE(waitForReader());
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());
}

// A mask ROM whose game no catalogue lists: its size is asked for, with no
// failure shown behind the question, and no identifier is shown for it, its
// chip's "answer" being its own bytes. Declined, the backup is not made.
TEST_F(ManagerWindowTest, ACartridgeThatTellsNoSizeIsBackedUpAtTheSizeChosen)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000, 0x4321, 0x00, "UNLISTED");
    insert(sim::CartridgeModel::mask_rom(image));
    open();
    ASSERT_TRUE(waitForReader());
    const QString none = "none answered (a mask ROM, or a chip not known)";
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::Chips), none);
    EXPECT_EQ(cartridge->row(manager::CartridgePanel::Size),
              "unknown: no flash chip answered and the catalogue does not list the game");
    // Declined first, then chosen. The other way round, the file written by the successful backup
    // would still be there when the declined one checks that none exists.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "a size chosen" : "the size question cancelled");
        // Starts as something no summary is expected to be, so a question that never came cannot
        // pass for an empty summary.
        QString summary_while_asked = "?";
        QString progress_while_asked;
        // Armed before the file dialog's answer, yet it does not take that dialog: each timer
        // reacts only to its own dialog type. The strings are captured by reference, so they have
        // to live until the question is answered.
        answerNext<QInputDialog>([&](QInputDialog* dialog) {
            summary_while_asked = run->summary();
            progress_while_asked = run->progressLine();
            // Takes the first size on offer, which is the image's own: 0x80000 bytes, shown later
            // as 512 KiB.
            dialog->setTextValue(dialog->comboBoxItems().value(0));
            if (chosen)
                dialog->accept();
            else
                dialog->reject();
        });
        backUpTo("unlisted.ngp");
        // The summary is empty while the question is open, so waiting for one with text carries
        // the wait past the question; the end of a run alone might be seen too early.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !run->summary().isEmpty() && !window->runActive(); }, kPatience));
        EXPECT_EQ(summary_while_asked, "") << "no failure behind the question";
        EXPECT_EQ(progress_while_asked, "The cartridge's size is unknown: choose it to go on…");
        EXPECT_EQ(cartridge->row(manager::CartridgePanel::Chips), none) << "not the header's bytes as an identifier";
        if (chosen) {
            EXPECT_TRUE(run->summary().startsWith("Backed up")) << run->details().toStdString();
            EXPECT_EQ(contents("unlisted.ngp"), bytes(image));
            EXPECT_EQ(cartridge->row(manager::CartridgePanel::Size), "512 KiB, as chosen");
        } else {
            EXPECT_EQ(run->summary(), "Not backed up: the cartridge's size is unknown.");
            EXPECT_FALSE(QFile::exists(path("unlisted.ngp")));
        }
    }
}

TEST_F(ManagerWindowTest, ClosingDuringARunStopsItAndThenCloses)
{
    insertBehindSlowLink(sim::CartridgeModel::flash(cartridge_image(0x400000), {0x98, 0x2F, 0x00, 0x83}));
    open();
    ASSERT_TRUE(waitForReader());
    {
        // With the read held, the run cannot end by itself before the window is asked to close.
        sim::CallHold first_mebibyte(sim, sim::CallHold::read_at("DUMP.ROM", 0, 1024));
        backUpTo("closed.ngc");
        ASSERT_TRUE(QTest::qWaitFor([&] { return first_mebibyte.reached(); }, kPatience));
        ASSERT_TRUE(window->runActive());
        EXPECT_FALSE(window->close()) << "not while the run goes on";
        EXPECT_TRUE(window->isVisible());
    }
    // close() is not called again: the refused request is remembered and carried out once the hold
    // is gone and the run has stopped.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, kPatience));
    // The closed window is only hidden. The fixture still owns it, so its run panel can be read
    // until TearDown().
    EXPECT_EQ(run->summary(), "Backup stopped.");
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ManagerWindowTest, EveryActionHasAMnemonicAndAnAccessibleName)
{
    open();
    QSet<QChar> mnemonics;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        const int amp = button->text().indexOf(QLatin1Char('&'));
        // Has to end the test: without an ampersand, indexOf() gives -1 and at(amp + 1) would take
        // the first letter as the key.
        ASSERT_GE(amp, 0);
        // Lower case, as Alt with a letter is the same key either way: "&Stop" and "re&start"
        // would both give s and clash.
        const QChar key = button->text().at(amp + 1).toLower();
        EXPECT_FALSE(mnemonics.contains(key)) << "each key once";
        mnemonics.insert(key);
        EXPECT_FALSE(button->accessibleName().isEmpty());
    }
    for (QAction* menu : window->menuBar()->actions()) {
        EXPECT_TRUE(menu->text().contains(QLatin1Char('&'))) << menu->text().toStdString();
        // A new set for each menu, as the same key may serve in two different menus.
        QSet<QChar> keys;
        for (QAction* action : menu->menu()->actions()) {
            if (action->isSeparator())
                continue;
            SCOPED_TRACE(action->text().toStdString());
            const int amp = action->text().indexOf(QLatin1Char('&'));
            ASSERT_GE(amp, 0);
            const QChar key = action->text().at(amp + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << "each key once in a menu";
            keys.insert(key);
        }
    }
}

// At 200 % on a 1920 by 1080 screen, 960 by 540 points are all there is:
// enough for everything a backup shows, its verification and its result.
TEST_F(ManagerWindowTest, LayoutFitsAScreenAtTwiceTheScale)
{
    attach_reader('E');
    open();
    ASSERT_TRUE(waitForReader());
    backUpTo("image.ngc");
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_TRUE(run->summary().startsWith("Backed up"));
    // Taken after the backup, so the texts of the verification and the result count towards the
    // least size.
    const QSize least = window->minimumSizeHint();
    EXPECT_LE(least.width(), 960);
    EXPECT_LE(least.height(), 540);
    window->resize(960, 540);
    // The resize alone does not guarantee that the child widgets have their final places, which
    // the search for cut text relies on.
    settleLayout(*window);
    // Joined into one string, so a failure prints the texts that are cut.
    EXPECT_EQ(cutText(*window).join('\n').toStdString(), "");
    EXPECT_FALSE(window->grab().isNull());
}

}  // namespace
}  // namespace orvik::test
