/*
 * Drives the window's Detect and report over a reader mounted as drive E and compares the
 * resulting HTML with an expected log. That log is either built from string lists or taken from a
 * second window over an in-process model given the same options. Both windows share the installed
 * platform and the device context, so a run that replaces them has to put them back. The case
 * loops call TearDown and SetUp themselves, which gives each case a fresh window, backend and
 * mount.
 */
#include "tests/e2e/reader_drive_fixture.h"

#include <QElapsedTimer>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/support/board_lines.h"
#include "sim/reader_options.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {

namespace fs = std::filesystem;

// The reader is stored before it is asked whether it mounted, so that after a false return
// MOUNT_OR_SKIP can still ask it why.
bool ReaderDriveFixture::mount(const std::vector<std::string>& options, MountedReader::Form form)
{
    reader = std::make_unique<MountedReader>(options, form);
    if (!reader->mounted())
        return false;
    platform::LinuxPlatformConfig config;
    config.drive_map = "E=" + reader->mount_point();
    linux_backend = std::make_unique<platform::LinuxPlatform>(config);
    platform::install(linux_backend.get());
    return true;
}

void ReaderDriveFixture::TearDown()
{
    WindowFixture::TearDown();
    // The installed pointer is cleared before the backend it points at is destroyed, and the
    // reader goes last because the drive map names its mount point. Resetting an empty pointer
    // does nothing, so this also works after a failed mount.
    platform::install(nullptr);
    linux_backend.reset();
    reader.reset();
}

QString ReaderDriveFixture::detect_and_report()
{
    click_detect_and_wait(kDriveRunEndsWithin);
    EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), "status"));
    return console->toHtml();
}

// EXPECT_EQ does not fix which of its two arguments runs first, so this has to work before
// detect_and_report as well as after it: it leaves the Linux backend installed and the device
// context blank.
QString ReaderDriveFixture::in_process_log(const std::vector<std::string>& options)
{
    const sim::ParsedOptions parsed = sim::parse_reader_options(options);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    sim::SimulatedPlatform in_process;
    sim::SimDrive drive;
    drive.label = parsed.options.label;
    drive.reader = std::make_shared<sim::ReaderModel>(parsed.options.reader);
    in_process.attach('E', drive);
    platform::install(&in_process);
    // Blanked so that the other window starts without the mounted run's state, and again below so
    // that this run leaves none.
    device::device_context() = device::DeviceContext{};
    Gui other;
    auto* other_detect = other.findChild<QPushButton*>();
    QTest::mouseClick(other_detect, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other_detect->isEnabled(); }, kRunEndsWithin));
    QMetaObject::invokeMethod(&other, "status");
    platform::install(linux_backend.get());
    device::device_context() = device::DeviceContext{};
    return other.findChild<QTextEdit*>()->toHtml();
}

// MOUNT_OR_SKIP returns from this function, so the first case that cannot be mounted also ends the
// cases after it.
void ReaderDriveFixture::expect_verdicts(const std::vector<FaultCase>& cases, MountedReader::Form form)
{
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MOUNT_OR_SKIP(form, c.options);
        // Started after the mount, whose time does not count; 120000 ms gives Detect and the
        // report two minutes together.
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(detect_and_report(), log_after(c.detect + c.report));
        EXPECT_TRUE(detect->isEnabled());
        EXPECT_LT(clock.elapsed(), kDriveRunEndsWithin);
    }
}

namespace {

// Readers that must give the same log over a drive as in the process: each
// board, flash chip and cartridge kind, and drives that are not readers.
// homebrew_image is a cartridge image file the scenarios may name.
std::vector<std::vector<std::string>> same_log_scenarios(const std::string& homebrew_image)
{
    return {
        {},
        {"--board", "Pimsa V2", "--flash-id", "98,2f,00,85"},
        {"--board-words", "f747,1115,6f44,0", "--serial", "01020a0b00ff10200000"},
        {"--mask-rom", "--cartridge", homebrew_image},
        {"--flash-id", "98,2f,7f,81", "--cartridge", homebrew_image},
        {"--empty-slot", "--board", "rondix"},
        {"--identity", "GEN <reader> & co", "--label", "GEN-LABEL"},
        {"--identity", "XYZ not a reader", "--label", "USBSTICK"},
    };
}

// Writes a 512 KiB image whose header names a homebrew game; removes it when done.
class HomebrewImage {
public:
    HomebrewImage();
    ~HomebrewImage();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

HomebrewImage::HomebrewImage()
{
    // mkstemp creates the file and writes its final name over the X's in place, so path_ is copied
    // only afterwards.
    std::string pattern = (fs::temp_directory_path() / "orvik-e2e-homebrew-XXXXXX").string();
    ::close(::mkstemp(pattern.data()));
    path_ = pattern;
    std::vector<unsigned char> block = header_block({"COPYRIGHT BY SNK", 0x1234, 0x00, "HOMEBREW"});
    block.resize(0x80000, 0xFF);
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
}

HomebrewImage::~HomebrewImage()
{
    std::error_code ignored;
    fs::remove(path_, ignored);
}

}  // namespace

void ReaderDriveFixture::expect_same_log_as_in_process(MountedReader::Form form)
{
    const HomebrewImage image;
    for (const auto& options : same_log_scenarios(image.path())) {
        std::string name;
        for (const std::string& option : options)
            name += option + " ";
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        MOUNT_OR_SKIP(form, options);
        EXPECT_EQ(detect_and_report(), in_process_log(options));
        EXPECT_TRUE(detect->isEnabled());
    }
}

// These lists are built at start-up, top to bottom, so kDeviceLines has to stay above the reports
// that use it.
const QStringList kFoundHead = {"Open device...", "Find: NGPREADER", "Firmware: NGP ORVIK v1.02", "",
                                "Read serial number..."};
const QString kVarnel = kBoardLines[0];
const QStringList kSuccess = {"<p>>Success!</p>", "<hr><br>"};
const QStringList kDeviceLines = {"--Device information--", "Device: NGP ORVIK v1.02", ""};
const QStringList kFullReport = kDeviceLines
                                + QStringList{"--Flash cart information--", "Flash type: Orvik V1.",
                                              "Flash size: 32mbit.", "", "--Game cart information--",
                                              "Description: Cool Cool Jam (Jpn)",
                                              QString::fromUtf8("Title: クルクル ジャム"), "SIZE: 2048KB",
                                              "System: Color", "<hr><br>"};
// kDeviceLines already ends in an empty entry, so two come in a row here: the flash section's
// lines are gone, but the blank that closes it stays.
const QStringList kUnflashedReport = kDeviceLines
                                     + QStringList{"", "--Game cart information--", "Description: Cool Cool Jam (Jpn)",
                                                   QString::fromUtf8("Title: クルクル ジャム"), "SIZE: 2048KB",
                                                   "System: Color", "<hr><br>"};

}  // namespace orvik::test
