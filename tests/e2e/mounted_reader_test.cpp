// The tool, unchanged, against the simulated reader mounted as a real drive:
// the Linux backend, real files and the kernel in between.
#include <QElapsedTimer>

#include <cstring>
#include <regex>

#include "tests/e2e/reader_drive_fixture.h"

namespace orvik::test {
namespace {

class MountedReaderTest : public ReaderDriveFixture {};

constexpr auto kFiles = MountedReader::Form::Files;

TEST_F(MountedReaderTest, SameLogAsTheInProcessReader)
{
    expect_same_log_as_in_process(kFiles);
}

TEST_F(MountedReaderTest, TheReaderSeesWhatTheRealOneWould)
{
    MOUNT_OR_SKIP(kFiles, {});
    detect_and_report();
    const std::regex read_line(R"(read (O-DRIVER\.DMP|DUMP\.ROM) offset=(\d+) size=(\d+) .*)");
    const std::regex open_line(R"(open (O-DRIVER\.DMP|DUMP\.ROM) offset=0 size=0 flags=([A-Z|]+) result=0)");
    std::vector<std::size_t> command_writes;
    std::size_t command_flushes = 0;
    std::size_t command_cuts = 0;
    int replies = 0;
    bool command_opened_uncut = true;
    std::vector<std::string> flash;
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
        } else if (line.rfind("open CMD.CMD", 0) == 0 || line.rfind("create CMD.CMD", 0) == 0) {
            // Cut only once it is known to be the drive's own file, never by the open.
            command_opened_uncut = command_opened_uncut && line.find("WRONLY") != std::string::npos
                                   && line.find("TRUNC") == std::string::npos;
        } else if (line.rfind("truncate CMD.CMD offset=0 ", 0) == 0) {
            ++command_cuts;
            EXPECT_EQ(command_cuts, command_writes.size() + 1) << "each command file is cut before its write";
        } else if (line.rfind("write CMD.CMD offset=0 size=", 0) == 0) {
            command_writes.push_back(std::stoul(line.substr(std::strlen("write CMD.CMD offset=0 size="))));
        } else if (line.rfind("fsync CMD.CMD", 0) == 0) {
            ++command_flushes;
            EXPECT_EQ(command_flushes, command_writes.size()) << "each command file is flushed after its write";
        } else if (line.rfind("flash ", 0) == 0) {
            flash.push_back(line);
        } else {
            EXPECT_TRUE(line.rfind("close ", 0) == 0 || line.find(".windows-label") != std::string::npos) << line;
        }
    }
    EXPECT_TRUE(command_opened_uncut) << "every command file is opened, then cut, then written whole";
    EXPECT_EQ(replies, 6 + 1 + 3) << "Detect: identity, serial, four words; report: identity, three windows";
    // Detect: serial number and four board words. Report: 0x0108, the identifier
    // read in one file of three sectors, the reset in three files of one.
    const std::vector<std::size_t> expected = {512, 512, 512, 512, 512, 512, 1536, 512, 512, 512};
    EXPECT_EQ(command_writes, expected);
    EXPECT_EQ(command_flushes, expected.size());
    EXPECT_EQ(flash, (std::vector<std::string>{"flash identifier chip 0", "flash reset chip 0 address 0x005555"}))
        << "the flash chip saw whole sequences, and nothing else";
    EXPECT_EQ(command_cuts, expected.size());
}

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
    expect_verdicts(cases, kFiles);
}

TEST_F(MountedReaderTest, UnpluggedDuringTheReport)
{
    // Counting the reader's opens, reads and writes: the label search's identity
    // read (2), 0x0108 (2), the first window read (2) and the identifier-read
    // sequence (2) pass; the window read after it is the first to fail.
    MOUNT_OR_SKIP(kFiles, {"--unplug-after", "8"});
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
    MOUNT_OR_SKIP(kFiles, {"--delay", "15"});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(detect_and_report(),
              log_after(kFoundHead + QStringList{"SN: 123456789abcdef", kVarnel} + kSuccess + kFullReport));
    EXPECT_GT(clock.elapsed(), 500);
}

}  // namespace
}  // namespace orvik::test
