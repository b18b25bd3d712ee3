// The tool, unchanged, against the simulated reader mounted as a real drive:
// the Linux backend, real files and the kernel in between.
#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/linux_platform.h"
#include "sim/reader_options.h"
#include "tests/e2e/mounted_reader.h"
#include "tests/gui/window_fixture.h"
#include "tests/support/board_lines.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

class MountedReaderTest : public WindowFixture {
protected:
    // Mounts the reader with these options and points drive E at it.
    bool mount(const std::vector<std::string>& options)
    {
        reader = std::make_unique<MountedReader>(options);
        if (!reader->mounted())
            return false;
        platform::LinuxPlatformConfig config;
        config.drive_map = "E=" + reader->mount_point();
        linux_backend = std::make_unique<platform::LinuxPlatform>(config);
        platform::install(linux_backend.get());
        return true;
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        platform::install(nullptr);
        linux_backend.reset();
        reader.reset();
    }

    // Detect, then the cartridge report, as a user and a script would.
    QString detect_and_report()
    {
        click_detect_and_wait(30000);
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), "status"));
        return console->toHtml();
    }

    // The same, against the in-process backend holding the same reader.
    QString in_process_log(const std::vector<std::string>& options)
    {
        const sim::ParsedOptions parsed = sim::parse_reader_options(options);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        sim::SimulatedPlatform in_process;
        sim::SimDrive drive;
        drive.label = parsed.options.label;
        drive.reader = std::make_shared<sim::ReaderModel>(parsed.options.reader);
        in_process.attach('E', drive);
        platform::install(&in_process);
        device::device_context() = device::DeviceContext{};
        Gui other;
        auto* other_detect = other.findChild<QPushButton*>();
        QTest::mouseClick(other_detect, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return other_detect->isEnabled(); }, 30000));
        QMetaObject::invokeMethod(&other, "status");
        platform::install(linux_backend.get());
        device::device_context() = device::DeviceContext{};
        return other.findChild<QTextEdit*>()->toHtml();
    }

    std::unique_ptr<MountedReader> reader;
    std::unique_ptr<platform::LinuxPlatform> linux_backend;
};

#define MOUNT_OR_SKIP(...)                                             \
    do {                                                               \
        if (!mount(__VA_ARGS__))                                       \
            GTEST_SKIP() << "no FUSE mount possible: " << reader->why(); \
    } while (0)

TEST_F(MountedReaderTest, SameLogAsTheInProcessReader)
{
    const std::string image = (fs::temp_directory_path() / "orvik-e2e-homebrew.ngc").string();
    {
        std::vector<unsigned char> block = header_block({"COPYRIGHT BY SNK", 0x1234, 0x00, "HOMEBREW"});
        block.resize(0x80000, 0xFF);
        std::ofstream(image, std::ios::binary).write(reinterpret_cast<const char*>(block.data()),
                                                     static_cast<std::streamsize>(block.size()));
    }
    const std::vector<std::vector<std::string>> scenarios = {
        {},
        {"--board", "Pimsa V2", "--flash-id", "98,2f,00,85"},
        {"--board-words", "f747,1115,6f44,0", "--serial", "01020a0b00ff10200000"},
        {"--mask-rom", "--cartridge", image},
        {"--flash-id", "98,2f,7f,81", "--cartridge", image},
        {"--empty-slot", "--board", "rondix"},
        {"--identity", "GEN <reader> & co", "--label", "GEN-LABEL"},
        {"--identity", "XYZ not a reader", "--label", "USBSTICK"},
    };
    for (const auto& options : scenarios) {
        std::string name;
        for (const std::string& option : options)
            name += option + " ";
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        MOUNT_OR_SKIP(options);
        const QString mounted = detect_and_report();
        EXPECT_EQ(mounted, in_process_log(options));
        EXPECT_TRUE(detect->isEnabled());
    }
    fs::remove(image);
}

TEST_F(MountedReaderTest, TheReaderSeesWhatTheRealOneWould)
{
    MOUNT_OR_SKIP({});
    detect_and_report();
    const std::regex read_line(R"(read (O-DRIVER\.DMP|DUMP\.ROM) offset=(\d+) size=(\d+) .*)");
    const std::regex open_line(R"(open (O-DRIVER\.DMP|DUMP\.ROM) offset=0 size=0 flags=([A-Z|]+) result=0)");
    std::vector<std::size_t> command_writes;
    std::size_t command_flushes = 0;
    int replies = 0;
    bool command_replaced = true;
    for (const std::string& line : reader->operations()) {
        std::smatch match;
        if (std::regex_match(line, match, open_line)) {
            ++replies;
            EXPECT_NE(match[2].str().find("DIRECT"), std::string::npos) << line;
        } else if (std::regex_match(line, match, read_line)) {
            const unsigned long offset = std::stoul(match[2]);
            const unsigned long size = std::stoul(match[3]);
            EXPECT_EQ(offset % 1024, 0u) << line;
            EXPECT_TRUE(size == 1024 || size == 2048) << line;
        } else if (line.rfind("open CMD.CMD", 0) == 0) {
            command_replaced = command_replaced && line.find("WRONLY|TRUNC") != std::string::npos;
        } else if (line.rfind("create CMD.CMD", 0) == 0) {
            command_replaced = command_replaced && line.find("WRONLY") != std::string::npos;
        } else if (line.rfind("write CMD.CMD offset=0 size=", 0) == 0) {
            command_writes.push_back(std::stoul(line.substr(std::strlen("write CMD.CMD offset=0 size="))));
        } else if (line.rfind("fsync CMD.CMD", 0) == 0) {
            ++command_flushes;
            EXPECT_EQ(command_flushes, command_writes.size()) << "each command file is flushed after its write";
        } else {
            EXPECT_TRUE(line.rfind("close ", 0) == 0 || line.find(".windows-label") != std::string::npos) << line;
        }
    }
    EXPECT_TRUE(command_replaced) << "every command file is created or truncated, then written whole";
    EXPECT_EQ(replies, 6 + 1 + 3) << "Detect: identity, serial, four words; report: identity, three windows";
    // Detect: serial number and four board words. Report: 0x0108, the identifier
    // read in one file of three sectors, the reset in three files of one.
    const std::vector<std::size_t> expected = {512, 512, 512, 512, 512, 512, 1536, 512, 512, 512};
    EXPECT_EQ(command_writes, expected);
    EXPECT_EQ(command_flushes, expected.size());
}

struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    QStringList detect;  // the Detect run's entries, verdict and separator included
    QStringList report;
};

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
const QStringList kUnflashedReport = kDeviceLines
                                     + QStringList{"", "--Game cart information--", "Description: Cool Cool Jam (Jpn)",
                                                   QString::fromUtf8("Title: クルクル ジャム"), "SIZE: 2048KB",
                                                   "System: Color", "<hr><br>"};

TEST_F(MountedReaderTest, Faults)
{
    const std::vector<FaultCase> cases = {
        {"identity file missing", {"--fail-open", "O-DRIVER.DMP"},
         {"Open device...", "Can not open device.", "<p>>Failure!</p>", "<hr><br>"}, {"Can not found device."}},
        {"command file not creatable", {"--read-only"},
         kFoundHead + QStringList{"SN: 00000000", "FW: ", "0", "0", "0", "0"} + kSuccess, kUnflashedReport},
        {"EIO on the serial number's reply", {"--fail-read", "O-DRIVER.DMP,skip=1,times=1"},
         kFoundHead + QStringList{"SN: 00000000", kVarnel} + kSuccess, kFullReport},
        {"replies one byte short of a word", {"--short-read", "O-DRIVER.DMP,bytes=1,skip=1"},
         kFoundHead + QStringList{"SN: 10000000", "FW: ", "47", "15", "44", "b1"} + kSuccess,
         {"Can not found device."}},
        {"unplugged after the serial number", {"--unplug-after", "6"},
         kFoundHead + QStringList{"SN: 123456789abcdef", "FW: ", "0", "0", "0", "0"} + kSuccess,
         {"Can not found device."}},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MOUNT_OR_SKIP(c.options);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(detect_and_report(), log_after(c.detect + c.report));
        EXPECT_TRUE(detect->isEnabled());
        EXPECT_LT(clock.elapsed(), 30000);
    }
}

TEST_F(MountedReaderTest, UnpluggedDuringTheReport)
{
    // Counting the reader's opens, reads and writes: the label search's identity
    // read (2), 0x0108 (2), the first window read (2) and the identifier-read
    // sequence (2) pass; the window read after it is the first to fail.
    MOUNT_OR_SKIP({"--unplug-after", "8"});
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "status"));
    EXPECT_EQ(console->toHtml(), log_after(kDeviceLines + QStringList{"Can not Detected Cartridge info."}));
    // Once unplugged, every attempt fails with EIO, at the latest when it is opened.
    int failed_command_files = 0;
    for (const std::string& line : reader->operations()) {
        failed_command_files += line.find(" CMD.CMD ") != std::string::npos
                                && line.find("result=-5") != std::string::npos;
    }
    EXPECT_GE(failed_command_files, 3) << "the three reset files were still attempted";
    EXPECT_TRUE(detect->isEnabled());
}

TEST_F(MountedReaderTest, ASlowReaderStillEndsWithItsVerdict)
{
    MOUNT_OR_SKIP({"--delay", "15"});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(detect_and_report(),
              log_after(kFoundHead + QStringList{"SN: 123456789abcdef", kVarnel} + kSuccess + kFullReport));
    EXPECT_GT(clock.elapsed(), 500);
}

}  // namespace
}  // namespace orvik::test
