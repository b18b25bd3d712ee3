// The tool, unchanged, against the simulated reader as a real disk: the Linux
// backend, a kernel file system on a loop device, and its page cache and
// write-back between the tool and the reader, which sees only sectors.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>

#include "tests/e2e/reader_drive_fixture.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

class BlockReaderTest : public ReaderDriveFixture {};

constexpr auto kDisk = MountedReader::Form::Disk;

TEST_F(BlockReaderTest, SameLogAsTheInProcessReader)
{
    expect_same_log_as_in_process(kDisk);
}

TEST_F(BlockReaderTest, EveryCommandReachesTheReaderBeforeItsReplyIsRead)
{
    MOUNT_OR_SKIP(kDisk, {});
    detect_and_report();
    // The reader's own log, cut to the commands it carried out and the reads
    // of the reader's files. The kernel may bring one read to the reader as
    // several requests (where the file's blocks lie apart, or the loop
    // device's limits cut it): each must cover whole 1024-byte units, and a
    // request that carries on where the one before it ended is the same read.
    const std::regex wanted(R"((command [0-9A-F]{4})|read (O-DRIVER\.DMP|DUMP\.ROM) offset=(\d+) size=(\d+) .*)");
    std::vector<std::string> seen;
    std::string last_file;
    unsigned long long last_end = 0;
    for (const std::string& line : reader->operations()) {
        std::smatch match;
        if (!std::regex_match(line, match, wanted))
            continue;
        if (match[1].matched) {
            seen.push_back(match[1].str());
            last_file.clear();
            continue;
        }
        const unsigned long long offset = std::stoull(match[3].str());
        const unsigned long long size = std::stoull(match[4].str());
        EXPECT_EQ(offset % 1024, 0u) << line;
        EXPECT_EQ(size % 1024, 0u) << line;
        if (match[2].str() != last_file || offset != last_end)
            seen.push_back("read " + match[2].str() + " offset=" + std::to_string(offset));
        last_file = match[2].str();
        last_end = offset + size;
    }
    const std::string identity = "read O-DRIVER.DMP offset=32768";
    const std::string reply = "read O-DRIVER.DMP offset=0";
    const std::string window = "read DUMP.ROM offset=0";
    const std::vector<std::string> expected = {
        // Detect: the identity, then the serial number and four board words.
        identity, "command 04F0", reply, "command E2F0", reply, "command E2F0", reply, "command E2F0", reply,
        "command E2F0", reply,
        // The report: the identity, 0x0108, the identifier read in one file
        // of three sectors, the reset in three files of one.
        identity, "command 0108", window, "command 0208", "command 0208", "command 0208", window, "command 0208",
        "command 0208", "command 0208", window};
    EXPECT_EQ(seen, expected);
}

TEST_F(BlockReaderTest, Faults)
{
    const std::vector<FaultCase> cases = {
        {"EIO on the serial number's reply sectors", {"--fail-read", "O-DRIVER.DMP,skip=1,times=1"},
         kFoundHead + QStringList{"SN: 00000000", kVarnel} + kSuccess, kFullReport},
        {"EIO on the cartridge's sectors", {"--fail-read", "DUMP.ROM"},
         kFoundHead + QStringList{"SN: 123456789abcdef", kVarnel} + kSuccess,
         kDeviceLines + QStringList{"Can not Detected Cartridge info."}},
        {"EIO on every write of a command", {"--fail-write", "CMD.CMD"},
         kFoundHead + QStringList{"SN: 00000000", "FW: ", "0", "0", "0", "0"} + kSuccess, kUnflashedReport},
        {"EIO on the disk's cache flushes", {"--fail-flush", "CMD.CMD"},
         kFoundHead + QStringList{"SN: 00000000", kVarnel} + kSuccess, kFullReport},
        {"unplugged after the serial number", {"--unplug-after", "3"},
         kFoundHead + QStringList{"SN: 123456789abcdef", "FW: ", "0", "0", "0", "0"} + kSuccess,
         {"Can not found device."}},
        {"a slow disk, 15 ms a request", {"--delay", "15"},
         kFoundHead + QStringList{"SN: 123456789abcdef", kVarnel} + kSuccess, kFullReport},
    };
    expect_verdicts(cases, kDisk);
}

TEST_F(BlockReaderTest, UnpluggedDuringTheReport)
{
    // Counting reads of the reader's files and writes of commands: the label
    // search's identity read, 0x0108, the first window read and the
    // identifier-read sequence pass; the window read after it is the first to fail.
    MOUNT_OR_SKIP(kDisk, {"--unplug-after", "4"});
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "status"));
    EXPECT_EQ(console->toHtml(), log_after(kDeviceLines + QStringList{"Can not Detected Cartridge info."}));
    EXPECT_TRUE(detect->isEnabled());
}

// The disk image the reader served, as the helper names it once it is up.
std::string served_image(const MountedReader& disk)
{
    std::smatch match;
    const std::string said = disk.output();
    return std::regex_search(said, match, std::regex(R"( over (\S+/disk\.img))")) ? match[1].str() : std::string();
}

bool loop_device_over(const std::string& image)
{
    std::string attached;
    if (std::FILE* list = ::popen("losetup --list --noheadings --output BACK-FILE", "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, list))
            attached += line;
        ::pclose(list);
    }
    return attached.find(image) != std::string::npos;
}

TEST(BlockReaderHelper, LeavesNothingBehindHoweverItEnds)
{
    // SIGINT also pressed again and again while the helper cleans up.
    for (const auto& [signal, times] : {std::pair{SIGTERM, 1}, std::pair{SIGINT, 1}, std::pair{SIGINT, 50}}) {
        SCOPED_TRACE(std::to_string(signal) + " x" + std::to_string(times));
        MountedReader disk({}, kDisk);
        if (disk.not_allowed_here())
            GTEST_SKIP() << "the reader cannot be mounted here: " << disk.why();
        ASSERT_TRUE(disk.mounted()) << disk.why();
        const std::string image = served_image(disk);
        ASSERT_FALSE(image.empty()) << disk.output();
        EXPECT_TRUE(loop_device_over(image));
        // A program still holds a file open on the drive: the unmount is lazy.
        std::ifstream busy(disk.mount_point() + "/DUMP.ROM");
        ASSERT_TRUE(busy.is_open());
        EXPECT_NE(disk.stop(signal, times), -1) << "ended by itself, in time";
        busy.close();
        EXPECT_FALSE(disk.is_mounted());
        EXPECT_FALSE(loop_device_over(image));
        EXPECT_FALSE(fs::exists(fs::path(image).parent_path().parent_path())) << "its temporary folder is gone";
    }

    // A failure half-way: the disk program refuses an option it cannot honour.
    MountedReader refused({"--read-only"}, kDisk);
    EXPECT_FALSE(refused.mounted());
    EXPECT_FALSE(refused.not_allowed_here());
    EXPECT_NE(refused.why().find("--read-only has no meaning for a whole disk"), std::string::npos) << refused.why();
    EXPECT_FALSE(refused.is_mounted());
}

}  // namespace
}  // namespace orvik::test
