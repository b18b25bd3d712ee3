// A reader that another run takes while the window shows it: the window says
// it is busy and offers nothing that would wait for it, also when the drives
// seem to change all the time (as mapped folders did, looked at a few times a
// second) and over the Linux backend with a drive map and another process; an
// action already under way says what it waits for.
#include <QFileDialog>

#include <memory>

#include "platform/linux_platform.h"
#include "tests/core/temp_tree.h"
#include "tests/manager/manager_fixture.h"
#include "tests/support/reader_held_by_child.h"
#include "tests/support/reader_held_elsewhere.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;

// Drives whose wait ends at once every time, as if they always might have changed.
class RestlessDrives : public sim::SimulatedPlatform {
public:
    platform::DriveSetWait wait_for_drive_change(std::chrono::milliseconds timeout, platform::Error* error) override
    {
        SimulatedPlatform::wait_for_drive_change(std::min(timeout, std::chrono::milliseconds(20)), error);
        return platform::DriveSetWait::MayHaveChanged;
    }
};

class ReaderBusyTest : public ManagerFixture {
protected:
    bool waitForBusy()
    {
        return QTest::qWaitFor([this] { return reader->heading().startsWith("Busy"); }, kPatience);
    }

    // Installed in place of the fixture's drives; they outlive the window.
    RestlessDrives restless;
    std::unique_ptr<platform::LinuxPlatform> mapped;
};

TEST_F(ReaderBusyTest, AReaderTakenMeanwhileShowsAsBusyWhileTheDrivesSeemToChange)
{
    installed.reset();
    installed.emplace(restless);
    const auto held = test::attach_reader(restless, 'E');
    open();
    ASSERT_TRUE(waitForReader());

    ReaderHeldElsewhere other(held);
    ASSERT_TRUE(other.held());
    ASSERT_TRUE(waitForBusy()) << reader->heading().toStdString();
    EXPECT_FALSE(button("Back up cartridge")->isEnabled());
    EXPECT_EQ(reader->row(manager::ReaderPanel::Label), "NGPREADER") << "still the reader it was";
    other.release();
    ASSERT_TRUE(waitForReader());
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());
}

// A backup asked for just before another program took the reader waits for
// it, and says so, then runs.
TEST_F(ReaderBusyTest, AnActionThatMeetsABusyReaderSaysWhatItWaitsFor)
{
    const auto held = insert(sim::CartridgeModel::flash(sim::ReaderConfig::demo_cartridge_image()));
    open();
    ASSERT_TRUE(waitForReader());
    std::unique_ptr<ReaderHeldElsewhere> other;
    answerNext<QFileDialog>([&](QFileDialog* dialog) {
        other = std::make_unique<ReaderHeldElsewhere>(held);
        typeFileName(*dialog, path("later.ngc"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    ASSERT_TRUE(other && other->held());
    ASSERT_TRUE(QTest::qWaitFor([this] { return run->progressLine().startsWith("Another program"); }, kPatience))
        << run->progressLine().toStdString();
    EXPECT_EQ(run->progressLine(), "Another program is using the reader; waiting for it to finish…");
    EXPECT_TRUE(reader->heading().startsWith("Busy"));
    EXPECT_TRUE(run->cancelButton()->isEnabled());
    other->release();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_TRUE(run->summary().startsWith("Backed up")) << run->summary().toStdString();
    EXPECT_TRUE(readerFound());
}

// Over the Linux backend, with the reader a folder that ORVIK_DRIVES maps: a
// process that takes the reader, as an orvik-cart command does, shows as busy
// until it lets go.
TEST_F(ReaderBusyTest, AMappedReaderThatAnotherProcessTakesShowsAsBusy)
{
    TempTree tree;
    const std::vector<unsigned char> driver = driver_file("NGP ORVIK v1.02");
    tree.write("reader/O-DRIVER.DMP", std::string(driver.begin(), driver.end()));
    tree.write("reader/.windows-label", "NGPREADER\n");
    const std::vector<unsigned char> game = sim::ReaderConfig::demo_cartridge_image();
    tree.write("reader/DUMP.ROM", std::string(game.begin(), game.begin() + 0x10000));
    platform::LinuxPlatformConfig config;
    config.drive_map = "E=" + (tree.root() / "reader").string();
    mapped = std::make_unique<platform::LinuxPlatform>(config);
    installed.reset();
    installed.emplace(*mapped);
    open();
    ASSERT_TRUE(waitForReader()) << reader->heading().toStdString() << " " << cartridge->heading().toStdString();

    std::unique_ptr<platform::LinuxPlatform> child_backend;  // set in the child only
    ReaderHeldByChild other([&] {
        child_backend = std::make_unique<platform::LinuxPlatform>(config);
        platform::install(child_backend.get());
        device::device_context().device_letter = 'E';
    });
    ASSERT_TRUE(other.held());
    ASSERT_TRUE(waitForBusy()) << reader->heading().toStdString();
    EXPECT_FALSE(button("Back up cartridge")->isEnabled());
    EXPECT_TRUE(other.release());
    ASSERT_TRUE(waitForReader());
    EXPECT_TRUE(button("Back up cartridge")->isEnabled());
}

}  // namespace
}  // namespace orvik::test
