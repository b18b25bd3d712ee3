// The Linux backend on fixture trees (mount table, sysfs, by-label links) and
// on real files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/discovery.h"
#include "device/device_context.h"
#include "device/reply_files.h"
#include "platform/drive_map.h"
#include "platform/linux_platform.h"
#include "platform/mountinfo.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using platform::DriveType;
using platform::LinuxPlatform;
using platform::LinuxPlatformConfig;

class TempTree {
public:
    TempTree()
    {
        std::string pattern = (fs::temp_directory_path() / "orvik-test-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    ~TempTree() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

    void write(const fs::path& relative, const std::string& text) const
    {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    void link(const fs::path& relative, const fs::path& target) const
    {
        fs::create_directories((root_ / relative).parent_path());
        fs::create_directory_symlink(target, root_ / relative);
    }

private:
    fs::path root_;
};

std::string label_of(platform::Platform& os, const char* root)
{
    char label[256] = "untouched";
    return os.volume_label(root, label, sizeof label) ? std::string(label) : std::string("(failed)");
}

// A machine with a fixed system disk, a USB stick partition, a removable
// whole-disk card, the stick bind-mounted a second time and a USB disk that
// says it is not removable.
class RemovableMountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.write("mountinfo",
                   "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
                   "27 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                   "40 27 8:32 / /media/user/CARD rw - vfat /dev/sdc rw\n"
                   "41 27 8:17 / /media/user/NGP\\040READER rw,nosuid shared:1 master:2 - vfat /dev/sdb1 rw\n"
                   "42 27 8:17 / /mnt/again rw - vfat /dev/sdb1 rw\n"
                   "43 27 8:17 /sub /mnt/sub rw - vfat /dev/sdb1 rw\n"
                   "44 27 8:48 / /media/user/USBDISK rw - ext4 /dev/sdd rw\n"
                   "garbage line\n");
        const std::string disks = "sys/devices/pci0000:00/usb1/";
        tree.write(disks + "sda/removable", "0\n");
        tree.write(disks + "sda/sda1/partition", "1\n");
        tree.write(disks + "sdb/removable", "1\n");
        tree.write(disks + "sdb/sdb1/partition", "1\n");
        tree.write(disks + "sdc/removable", "1\n");
        tree.write(disks + "sdd/removable", "0\n");
        tree.link("sys/dev/block/8:1", tree.root() / disks / "sda/sda1");
        tree.link("sys/dev/block/8:17", tree.root() / disks / "sdb/sdb1");
        tree.link("sys/dev/block/8:32", tree.root() / disks / "sdc");
        tree.link("sys/dev/block/8:48", tree.root() / disks / "sdd");
        fs::create_directories(tree.root() / "by-label");
        fs::create_symlink("../../sdb1", tree.root() / "by-label" / "NGP\\x20READER");
        fs::create_symlink("../../sda1", tree.root() / "by-label" / "SYSTEM");
    }

    LinuxPlatformConfig config() const
    {
        LinuxPlatformConfig c;
        c.mountinfo = (tree.root() / "mountinfo").string();
        c.sysfs = (tree.root() / "sys").string();
        c.by_label = (tree.root() / "by-label").string();
        return c;
    }

    TempTree tree;
};

TEST_F(RemovableMountsTest, RemovableFileSystemsGetLettersFromD)
{
    LinuxPlatform os(config());
    EXPECT_EQ(os.logical_drives(), (1u << 3) | (1u << 4));
    EXPECT_EQ(os.drive_type("D:"), DriveType::Removable);
    EXPECT_EQ(os.drive_type("E:"), DriveType::Removable);
    EXPECT_EQ(os.drive_type("F:"), DriveType::NoRootDir);
    EXPECT_EQ(os.drive_type("C:"), DriveType::NoRootDir);
    EXPECT_EQ(label_of(os, "D:"), "NGP READER");
    EXPECT_EQ(label_of(os, "E:"), "") << "a drive without a label";
    EXPECT_EQ(label_of(os, "F:"), "(failed)");
}

TEST_F(RemovableMountsTest, PathsResolveBelowTheMountPoint)
{
    // Point the stick's mount at a real folder to open a file through D:.
    TempTree media;
    media.write("O-DRIVER.DMP", "identity");
    tree.write("mountinfo", "41 27 8:17 / " + media.root().string() + " rw - vfat /dev/sdb1 rw\n");
    LinuxPlatform os(config());
    ASSERT_EQ(os.logical_drives(), 1u << 3);
    for (const char* path : {"D:\\O-DRIVER.DMP", "D:/O-DRIVER.DMP", "d:\\O-DRIVER.DMP"}) {
        const platform::FileHandle file = os.open_unbuffered_read(path);
        EXPECT_NE(file, platform::kInvalidFile) << path;
        os.close(file);
    }
    EXPECT_EQ(os.open_unbuffered_read("D:\\..\\mountinfo"), platform::kInvalidFile);
    EXPECT_EQ(os.open_unbuffered_read("E:\\O-DRIVER.DMP"), platform::kInvalidFile);
    EXPECT_EQ(os.open_unbuffered_read("O-DRIVER.DMP"), platform::kInvalidFile);
}

TEST(Mountinfo, DecodesEscapesAndSkipsMalformedLines)
{
    const auto entries = platform::parse_mountinfo(
        "41 27 8:17 / /media/a\\040b\\011c rw shared:1 - vfat /dev/sd\\134b1 rw\n"
        "41 27 8:17 / /media/x rw\n"
        "41 27 8x17 / /media/x rw - vfat /dev/sdb1 rw\n"
        "\n"
        "50 27 259:3 / /boot/efi rw - vfat /dev/nvme0n1p3 rw\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].mount_point, "/media/a b\tc");
    EXPECT_EQ(entries[0].source, "/dev/sd\\b1");
    EXPECT_EQ(entries[0].fs_type, "vfat");
    EXPECT_EQ(entries[1].major, 259u);
    EXPECT_EQ(entries[1].minor, 3u);
}

TEST(DriveMap, ParsesEntriesAndSetsMalformedOnesAside)
{
    const platform::DriveMap map = platform::parse_drive_map("E=/media/reader;f=/mnt/other dir;;bad;7=/x;G=;E=/dup;H=C:/y");
    ASSERT_EQ(map.drives.size(), 3u);
    EXPECT_EQ(map.drives[0].letter, 'E');
    EXPECT_EQ(map.drives[0].folder, "/media/reader");
    EXPECT_EQ(map.drives[1].letter, 'F');
    EXPECT_EQ(map.drives[1].folder, "/mnt/other dir");
    EXPECT_EQ(map.drives[2].letter, 'H');
    EXPECT_EQ(map.malformed, (std::vector<std::string>{"bad", "7=/x", "G=", "E=/dup"}));
    EXPECT_TRUE(platform::parse_drive_map("").drives.empty());
}

TEST(MappedDrives, OnlyTheMappedDrivesExist)
{
    TempTree tree;
    tree.write("reader/.windows-label", "NGP-SIM\r\nsecond line\n");
    tree.write("stick/file", "x");
    LinuxPlatformConfig config;
    config.mountinfo = "/nonexistent";
    config.drive_map = "E=" + (tree.root() / "reader").string() + ";F=" + (tree.root() / "stick/").string()
                       + ";oops;Q=" + (tree.root() / "missing").string();
    LinuxPlatform os(config);

    testing::internal::CaptureStderr();
    EXPECT_EQ(os.logical_drives(), (1u << 4) | (1u << 5) | (1u << 16));
    os.logical_drives();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("\"oops\""), std::string::npos);
    EXPECT_EQ(errors.find("oops"), errors.rfind("oops")) << "reported once";

    EXPECT_EQ(os.drive_type("E:"), DriveType::Removable);
    EXPECT_EQ(label_of(os, "E:"), "NGP-SIM");
    EXPECT_EQ(label_of(os, "F:"), "stick");
    char label[4] = "abc";
    EXPECT_TRUE(os.volume_label("E:", label, sizeof label));
    EXPECT_STREQ(label, "NGP");
}

TEST(MappedDrives, AnEmptyMapHasNoDrives)
{
    LinuxPlatformConfig config;
    config.drive_map = "";
    LinuxPlatform os(config);
    EXPECT_EQ(os.logical_drives(), 0u);
}

// Unbuffered reads on real files: with O_DIRECT where the file system takes
// it, and the ordinary read where it does not (tmpfs).
TEST(LinuxFiles, UnbufferedReadsDeliverTheFileAtAnyBufferAlignment)
{
    std::vector<fs::path> folders = {fs::current_path()};
    if (fs::is_directory("/dev/shm"))
        folders.push_back("/dev/shm");
    for (const fs::path& base : folders) {
        SCOPED_TRACE(base.string());
        std::string pattern = (base / "orvik-direct-XXXXXX").string();
        const fs::path folder = ::mkdtemp(pattern.data());
        std::string content(3000, '\0');
        for (std::size_t i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>(i % 251);
        std::ofstream(folder / "DUMP.ROM", std::ios::binary) << content;

        LinuxPlatformConfig config;
        config.drive_map = "E=" + folder.string();
        LinuxPlatform os(config);
        platform::Platform* previous = &platform::current();
        platform::install(&os);
        alignas(4096) unsigned char aligned[4096 + 1];
        for (unsigned char* buffer : {aligned, aligned + 1}) {
            std::fill_n(buffer, 2048, 0xEE);
            EXPECT_EQ(device::read_chunked("E:\\DUMP.ROM", buffer, 2048, 1024), 1976u);
            for (std::size_t i = 0; i < 1976; ++i)
                ASSERT_EQ(buffer[i], (1024 + i) % 251) << i;
        }
        platform::install(previous == &platform::native() ? nullptr : previous);
        fs::remove_all(folder);
    }
}

TEST(LinuxFiles, ReplacingAFileTruncatesIt)
{
    TempTree tree;
    tree.write("CMD.CMD", std::string(1536, 'x'));
    LinuxPlatformConfig config;
    config.drive_map = "E=" + tree.root().string();
    LinuxPlatform os(config);
    const platform::FileHandle file = os.create_for_replace("E:/CMD.CMD");
    ASSERT_NE(file, platform::kInvalidFile);
    std::uint32_t done = 0;
    EXPECT_TRUE(os.write(file, std::string(512, 'y').data(), 512, &done));
    EXPECT_EQ(done, 512u);
    os.close(file);
    EXPECT_EQ(fs::file_size(tree.root() / "CMD.CMD"), 512u);
}

TEST(LinuxFiles, TheDeviceLinkFindsAReaderFolder)
{
    TempTree tree;
    std::string driver(0x8000 + 1024, '\0');
    driver.replace(0x8000, 10, "NGP folder");
    tree.write("reader/O-DRIVER.DMP", driver);
    tree.write("reader/.windows-label", "NGPLABEL\n");
    LinuxPlatformConfig config;
    config.drive_map = "F=" + (tree.root() / "reader").string();
    LinuxPlatform os(config);
    platform::install(&os);
    device::device_context() = device::DeviceContext{};
    EXPECT_EQ(device::open_device(0, nullptr), 1);
    EXPECT_EQ(device::device_context().device_letter, 'F');
    EXPECT_STREQ(device::device_context().identity_string, "NGP folder");
    EXPECT_STREQ(device::device_context().volume_label, "NGPLABEL");
    std::FILE* sink = std::tmpfile();
    device::set_diagnostic_stream(sink);
    EXPECT_TRUE(device::find_device("NGP"));
    device::set_diagnostic_stream(nullptr);
    std::fclose(sink);
    platform::install(nullptr);
}

}  // namespace
}  // namespace orvik::test
