// The Linux backend on fixture trees (mount table, sysfs, by-label links) and
// on real files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/discovery.h"
#include "device/device_context.h"
#include "device/reply_files.h"
#include "platform/drive_map.h"
#include "platform/linux_platform.h"
#include "platform/linux_drive_facts.h"
#include "platform/mountinfo.h"
#include "platform/scoped_backend.h"
#include "tests/core/temp_tree.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using platform::DriveType;
using platform::LinuxPlatform;
using platform::LinuxPlatformConfig;

// Checks LinuxPlatform and the parsers beside it against files the tests write themselves, so no
// real stick has to be plugged in. Drives come from one of two sources: RemovableMountsTest writes
// a mount table with the sysfs and by-label links that belong to it, while the MappedDrives and
// LinuxFiles tests set a drive map of letters and folders. Each platform is built from a config
// and then asked for drives, labels or file handles. The parsers and linux_drive_facts are called
// directly, with the table or map as text. Tests that go through the device functions first
// install their platform with ScopedBackend.
std::string label_of(platform::Platform& os, const char* root)
{
    // The preset text would show up in a comparison if volume_label reported success without
    // writing a label.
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
        // The third field is the device number that leads to sysfs, the fourth the folder of the
        // file system that is mounted. 8:17 is there three times, once with only its /sub folder,
        // and must still give a single drive. The last line has to be skipped without losing the
        // others.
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
        // A partition has no removable file of its own here. For 8:17 the flag has to be found one
        // folder up, in sdb, while the card 8:32 is a whole disk and carries it directly.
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
        // The link leads out of the fixture to a file the test never makes, so what ties the label
        // to /dev/sdb1 is the last part of the link's text. The \x20 in its name stands for a
        // space.
        fs::create_symlink("../../sdb1", tree.root() / "by-label" / "NGP\\x20READER");
        fs::create_symlink("../../sda1", tree.root() / "by-label" / "SYSTEM");
    }

    LinuxPlatformConfig config() const
    {
        // Fields not set here keep their defaults. A test that rewrites the mount table does so
        // before it builds its platform from this config.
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
    // Each letter is one bit, with A as bit 0, so D and E are bits 3 and 4 and the mask is 0x18.
    // The second mount of 8:17 and its /sub mount add no bits.
    EXPECT_EQ(os.logical_drives(), (1u << 3) | (1u << 4));
    EXPECT_EQ(os.drive_type("D:"), DriveType::Removable);
    EXPECT_EQ(os.drive_type("E:"), DriveType::Removable);
    // The disk 8:48 is mounted under /media as well, but its removable file says 0, so it gets no
    // letter and F stays free.
    EXPECT_EQ(os.drive_type("F:"), DriveType::NoRootDir);
    EXPECT_EQ(os.drive_type("C:"), DriveType::NoRootDir);
    // The card's line comes before the stick's in the table, yet the stick is D. Letters therefore
    // do not follow the order of the lines.
    EXPECT_EQ(label_of(os, "D:"), "NGP READER");
    EXPECT_EQ(label_of(os, "E:"), "") << "a drive without a label";
    EXPECT_EQ(label_of(os, "F:"), "(failed)");
}

TEST_F(RemovableMountsTest, PathsResolveBelowTheMountPoint)
{
    // Point the table at a real folder, as a removable device of the folder's
    // own device number, to open a file through D:.
    TempTree media;
    media.write("O-DRIVER.DMP", "identity");
    struct ::stat folder {};
    ASSERT_EQ(::stat(media.root().c_str(), &folder), 0);
    // The mount table and sysfs both name a device as major:minor in decimal, so the number from
    // stat is put in that form to serve as the key in both.
    const std::string number = std::to_string(major(folder.st_dev)) + ":" + std::to_string(minor(folder.st_dev));
    tree.write("sys/devices/media/removable", "1\n");
    tree.link("sys/dev/block/" + number, tree.root() / "sys/devices/media");
    // This replaces the whole table of SetUp, so the folder is the only drive and gets D. Its
    // number is the real one of the folder, without which the opens below would be refused.
    tree.write("mountinfo", "41 27 " + number + " / " + media.root().string() + " rw - vfat /dev/media rw\n");
    LinuxPlatform os(config());
    ASSERT_EQ(os.logical_drives(), 1u << 3);
    // Both kinds of slash and a lower-case letter have to lead to the same file.
    for (const char* path : {"D:\\O-DRIVER.DMP", "D:/O-DRIVER.DMP", "d:\\O-DRIVER.DMP"}) {
        const platform::FileHandle file = os.open_unbuffered_read(path);
        EXPECT_NE(file, platform::kInvalidFile) << path;
        os.close(file);
    }
    // Three paths that must give no file: one that climbs with "..", one on a letter that has no
    // drive, and one without a letter.
    EXPECT_EQ(os.open_unbuffered_read("D:\\..\\mountinfo"), platform::kInvalidFile);
    EXPECT_EQ(os.open_unbuffered_read("E:\\O-DRIVER.DMP"), platform::kInvalidFile);
    EXPECT_EQ(os.open_unbuffered_read("O-DRIVER.DMP"), platform::kInvalidFile);
}

// The table still names a mount whose file system has gone: the folder is
// the bare mount point on the host's own disk, and nothing may land there.
TEST_F(RemovableMountsTest, ABareMountPointIsNotTheDrive)
{
    TempTree bare;
    bare.write("O-DRIVER.DMP", "left on the host");
    // The table claims device 8:17 for a folder that really lies on the file system of the
    // temporary files. The drive is still listed, and the difference comes out when a file is
    // opened.
    tree.write("mountinfo", "41 27 8:17 / " + bare.root().string() + " rw - vfat /dev/sdb1 rw\n");
    LinuxPlatform os(config());
    ASSERT_EQ(os.logical_drives(), 1u << 3);
    platform::Error error;
    // The file does exist in the folder, so a plain open would succeed. ENODEV tells that the
    // device was compared, where a missing file would give ENOENT.
    EXPECT_EQ(os.open_unbuffered_read("D:\\O-DRIVER.DMP", &error), platform::kInvalidFile);
    EXPECT_EQ(error.code(), ENODEV);
    // The refusal has to come before the file is made. An error after creating it would still
    // leave CMD.CMD on the host, which the next check looks for.
    EXPECT_EQ(os.create_for_replace("D:\\CMD.CMD", &error), platform::kInvalidFile);
    EXPECT_FALSE(fs::exists(bare.root() / "CMD.CMD"));
}

// What a report says of a drive: the mount the folder is in (the deepest of
// its file system's), its options, and from sysfs the disk's sector size and
// the USB device it hangs on.
TEST_F(RemovableMountsTest, DriveFactsTellTheMountItsDeviceAndItsBus)
{
    const std::string usb = "sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    // The disk lies several folders below the USB device, as in a real sysfs. Finding idVendor and
    // the rest means climbing from the partition up to 1-2.
    const std::string disk = usb + "/1-2:1.0/host6/target6:0:0/6:0:0:0/block/sdb";
    tree.write(usb + "/idVendor", "0781\n");
    tree.write(usb + "/idProduct", "5567\n");
    tree.write(usb + "/manufacturer", "SanDisk\n");
    tree.write(usb + "/product", "Cruzer Blade\n");
    tree.write(usb + "/speed", "480\n");
    // The sector size is kept with the disk, not with sdb1, so it has to be looked up in the
    // partition's parent folder.
    tree.write(disk + "/queue/logical_block_size", "512\n");
    tree.write(disk + "/sdb1/partition", "1\n");
    tree.link("sys/dev/block/8:18", tree.root() / disk / "sdb1");
    // Two mounts share the number 8:18, one inside the other, so the number alone does not settle
    // which line applies. The path has to decide between them.
    const std::string table = "27 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                              "41 27 8:18 / /media/user/NGP rw,nosuid,nodev - vfat /dev/sdb1 rw,uid=1000,flush\n"
                              "42 41 8:18 /sub /media/user/NGP/deeper rw - vfat /dev/sdb1 rw,sync\n"
                              "50 27 0:52 / /tmp/reader rw - fuse.orvik-reader-sim orvik-reader-sim rw\n";
    const std::string sysfs = (tree.root() / "sys").string();

    const platform::DriveFacts facts = platform::linux_drive_facts("/media/user/NGP", makedev(8, 18), table, sysfs);
    EXPECT_EQ(facts.folder, "/media/user/NGP");
    EXPECT_EQ(facts.file_system, "vfat");
    // The mount's own options come first, then those of the file system from behind the dash, with
    // "; " between them.
    EXPECT_EQ(facts.options, "rw,nosuid,nodev; rw,uid=1000,flush");
    EXPECT_EQ(facts.device, "/dev/sdb1");
    EXPECT_EQ(facts.sector_size, 512u) << "the disk's, for its partition";
    EXPECT_EQ(facts.bus, "usb 1-2 (0781:5567 SanDisk Cruzer Blade, 480 Mbit/s)");

    // The path lies below both /media/user/NGP and /media/user/NGP/deeper. The longer mount point
    // wins, which shows in the sync option that only its line has.
    EXPECT_EQ(platform::linux_drive_facts("/media/user/NGP/deeper/x", makedev(8, 18), table, sysfs).options,
              "rw; rw,sync")
        << "the deepest mount the folder is in";
    // Linux gives major number 0 to file systems without a block device, such as this FUSE mount.
    // The bus is then said to be "none", which is different from a device that cannot be looked
    // up.
    const platform::DriveFacts fuse = platform::linux_drive_facts("/tmp/reader", makedev(0, 52), table, sysfs);
    EXPECT_EQ(fuse.file_system, "fuse.orvik-reader-sim");
    EXPECT_EQ(fuse.bus, "none") << "no block device";
    EXPECT_EQ(fuse.sector_size, 0u);
    // The path is below the mount of /, but that one belongs to 8:1. A mount has to match the
    // device number as well as the path, so it is not taken for 8:99.
    const platform::DriveFacts unknown = platform::linux_drive_facts("/elsewhere", makedev(8, 99), table, sysfs);
    EXPECT_EQ(unknown.file_system, "");
    EXPECT_EQ(unknown.bus, "") << "a device sysfs does not have";
}

TEST(Mountinfo, DecodesEscapesAndSkipsMalformedLines)
{
    // Escapes are a backslash and three octal digits: \040 is a space, \011 a tab and \134 a
    // backslash. Of the five lines, the second lacks the dash, the third has no valid device
    // number and the fourth is blank, so two entries remain. The first has an optional field,
    // shared:1, before the dash, and the type and source must still be found behind it.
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
    EXPECT_EQ(entries[0].options, "rw");
    EXPECT_EQ(entries[0].super_options, "rw");
    EXPECT_EQ(entries[1].major, 259u);
    EXPECT_EQ(entries[1].minor, 3u);
}

TEST(DriveMap, ParsesEntriesAndSetsTheOthersAside)
{
    using Kind = platform::DriveMapProblem::Kind;
    // Nine pieces between semicolons: three become drives, the blank one is passed over without a
    // word, and five are problems. A lower-case letter is raised, so f gives F and e clashes with
    // E. In H=C:/y the colon belongs to the folder and does no harm.
    const platform::DriveMap map =
        platform::parse_drive_map("E=/media/reader;f=/mnt/other dir;;bad;7=/x;G=;e=/dup;H=C:/y;\xe9=/latin");
    ASSERT_EQ(map.drives.size(), 3u);
    EXPECT_EQ(map.drives[0].letter, 'E');
    EXPECT_EQ(map.drives[0].folder, "/media/reader");
    EXPECT_EQ(map.drives[1].letter, 'F');
    EXPECT_EQ(map.drives[1].folder, "/mnt/other dir");
    EXPECT_EQ(map.drives[2].letter, 'H');
    std::vector<std::pair<Kind, std::string>> problems;
    // Collected as pairs so that one comparison covers kind, text and order. Problems keep the
    // order of the map, which makes the duplicate number 3 below.
    for (const platform::DriveMapProblem& problem : map.problems)
        problems.emplace_back(problem.kind, problem.entry);
    const std::vector<std::pair<Kind, std::string>> expected = {{Kind::Malformed, "bad"},
                                                                {Kind::Malformed, "7=/x"},
                                                                {Kind::Malformed, "G="},
                                                                {Kind::DuplicateLetter, "e=/dup"},
                                                                {Kind::Malformed, "\xe9=/latin"}};
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(platform::describe(map.problems[3]), "ORVIK_DRIVES: skipping \"e=/dup\": drive E is mapped already");
    EXPECT_EQ(platform::describe(map.problems[0]),
              "ORVIK_DRIVES: skipping malformed entry \"bad\" (expected LETTER=FOLDER)");
    EXPECT_TRUE(platform::parse_drive_map("").drives.empty());
}

TEST(MappedDrives, OnlyTheMappedDrivesExist)
{
    TempTree tree;
    // Only the first line of this file is the label, and the carriage return before the line break
    // must not become part of it.
    tree.write("reader/.windows-label", "NGP-SIM\r\nsecond line\n");
    tree.write("stick/file", "x");
    LinuxPlatformConfig config;
    config.mountinfo = "/nonexistent";
    // F ends in a slash, which must not hide the folder's name when the label is taken from it. Q
    // points at a folder that does not exist.
    config.drive_map = "E=" + (tree.root() / "reader").string() + ";F=" + (tree.root() / "stick/").string()
                       + ";oops;Q=" + (tree.root() / "missing").string();
    LinuxPlatform os(config);

    testing::internal::CaptureStderr();
    // Bits 4, 5 and 16 are E, F and Q. Q counts although its folder is missing, because a mapped
    // letter is listed whether or not its folder can be used.
    EXPECT_EQ(os.logical_drives(), (1u << 4) | (1u << 5) | (1u << 16));
    os.logical_drives();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("\"oops\""), std::string::npos);
    // The first and the last place of the word are the same only if it occurs once, although
    // logical_drives ran twice.
    EXPECT_EQ(errors.find("oops"), errors.rfind("oops")) << "reported once";

    EXPECT_EQ(os.drive_type("E:"), DriveType::Removable);
    EXPECT_EQ(label_of(os, "E:"), "NGP-SIM");
    EXPECT_EQ(label_of(os, "F:"), "stick");
    // There is room for three characters and the closing zero. NGP-SIM is cut to fit, and the call
    // still succeeds.
    char label[4] = "abc";
    EXPECT_TRUE(os.volume_label("E:", label, sizeof label));
    EXPECT_STREQ(label, "NGP");
}

TEST(MappedDrives, AnEmptyMapHasNoDrives)
{
    LinuxPlatformConfig config;
    config.drive_map = "";
    LinuxPlatform os(config);
    testing::internal::CaptureStderr();
    EXPECT_EQ(os.logical_drives(), 0u);
    // A second look must add no message, as the captured text is compared as a whole.
    os.logical_drives();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ORVIK_DRIVES maps no drive, so no drive is shown; unset it to use the removable drives\n");
}

TEST(MappedDrives, EachProblemOfTheMapIsSaidOnce)
{
    TempTree tree;
    tree.write("reader/.windows-label", "NGP\n");
    tree.write("file", "not a folder");
    const std::string reader = (tree.root() / "reader").string();
    LinuxPlatformConfig config;
    // One entry for each thing that can go wrong: a letter used twice, a missing folder, a file in
    // place of a folder, a space after the folder's name, and a piece without an equals sign.
    config.drive_map = "E=" + reader + ";e=" + reader + ";F=" + (tree.root() / "missing").string()
                       + ";G=" + (tree.root() / "file").string() + ";H=" + reader + " ;x";
    LinuxPlatform os(config);

    testing::internal::CaptureStderr();
    EXPECT_EQ(os.logical_drives(), (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7));
    os.logical_drives();
    const std::string missing = "folder \"" + (tree.root() / "missing").string() + "\": " + std::strerror(ENOENT);
    const std::string file = "folder \"" + (tree.root() / "file").string() + "\": " + std::strerror(ENOTDIR);
    // The space before the semicolon is kept as part of the folder's name, so H looks for a folder
    // that does not exist. The quotes in the message make that space visible.
    const std::string spaced = "folder \"" + reader + " \": " + std::strerror(ENOENT);
    // Problems of the map's text come first and those of the folders after them, so x is named
    // before F although it stands last in the map.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ORVIK_DRIVES: skipping \"e=" + reader + "\": drive E is mapped already\n"
              "ORVIK_DRIVES: skipping malformed entry \"x\" (expected LETTER=FOLDER)\n"
              "ORVIK_DRIVES: drive F: " + missing + "\n"
              "ORVIK_DRIVES: drive G: " + file + "\n"
              "ORVIK_DRIVES: drive H: " + spaced + "\n");

    // The drives without a folder say why when they are looked at.
    struct Case {
        const char* root;
        DriveType type;
        std::string reason;
    };
    const Case cases[] = {{"E:", DriveType::Removable, ""},
                          {"F:", DriveType::NoRootDir, "ORVIK_DRIVES: " + missing},
                          {"G:", DriveType::NoRootDir, "ORVIK_DRIVES: " + file}};
    // The reason from drive_type is the printed line without "drive F: ", and the error stays
    // untouched for a drive that works.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        platform::Error error;
        EXPECT_EQ(os.drive_type(c.root, &error), c.type);
        EXPECT_EQ(error.text(), c.reason);
    }
    platform::Error error;
    EXPECT_EQ(os.create_for_replace("F:\\CMD.CMD", &error), platform::kInvalidFile);
    EXPECT_EQ(error.text(), "ORVIK_DRIVES: " + missing);
}

TEST(MappedDrives, AFolderIsNamedFromItsResolvedPath)
{
    TempTree tree;
    tree.write("NGP-HERE/O-DRIVER.DMP", "x");
    // The working directory belongs to the whole process, so it is remembered here and set back
    // below for the tests that follow.
    const fs::path started = fs::current_path();
    fs::current_path(tree.root() / "NGP-HERE");
    LinuxPlatformConfig config;
    // Taken literally, "." has no name to show as a label. It has to be resolved to the full path
    // first, whose last part is NGP-HERE.
    config.drive_map = "E=.";
    LinuxPlatform os(config);
    EXPECT_EQ(label_of(os, "E:"), "NGP-HERE");
    // The folder stays the one found, wherever the program goes next.
    fs::current_path(started);
    // By now "." would mean another folder, without the file. The open succeeds because the path
    // found earlier was kept.
    const platform::FileHandle file = os.open_unbuffered_read("E:\\O-DRIVER.DMP");
    EXPECT_NE(file, platform::kInvalidFile);
    os.close(file);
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
        // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
        std::string pattern = (base / "orvik-direct-XXXXXX").string();
        const fs::path folder = ::mkdtemp(pattern.data());
        std::string content(3000, '\0');
        // The values repeat every 251 bytes, which does not fit into any power of two, so a block
        // read from the wrong place shows. Byte 1024, for example, holds 1024 - 4 * 251 = 20.
        for (std::size_t i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>(i % 251);
        std::ofstream(folder / "DUMP.ROM", std::ios::binary) << content;

        LinuxPlatformConfig config;
        config.drive_map = "E=" + folder.string();
        LinuxPlatform os(config);
        // read_chunked is given no platform and uses the installed one. Declared after os, this is
        // undone before os goes away.
        const platform::ScopedBackend use_linux(os);
        alignas(4096) unsigned char aligned[4096 + 1];
        // The second buffer starts one byte off and so is never aligned, as a direct read would
        // require. The extra byte in the array makes room for it.
        for (unsigned char* buffer : {aligned, aligned + 1}) {
            // Clears away the first pass, whose correct bytes overlap the second buffer's range.
            std::fill_n(buffer, 2048, 0xEE);
            // The read starts at 1024 in a file of 3000 bytes, so 1976 of the 2048 wanted are
            // left. That is not a whole number of 512-byte sectors, which makes the end of the
            // file part of the test.
            EXPECT_EQ(device::read_chunked("E:\\DUMP.ROM", buffer, 2048, 1024), 1976u);
            for (std::size_t i = 0; i < 1976; ++i)
                ASSERT_EQ(buffer[i], (1024 + i) % 251) << i;
        }
        fs::remove_all(folder);
    }
}

TEST(LinuxFiles, ReplacingAFileTruncatesIt)
{
    TempTree tree;
    // Longer than what is written below. Without truncation the last 1024 old bytes would stay and
    // the size would still be 1536.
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
    // The identity text is expected at 0x8000. It replaces ten zero bytes with ten characters, so
    // the size is unchanged and the zeros behind it end the string.
    driver.replace(0x8000, 10, "NGP folder");
    tree.write("reader/O-DRIVER.DMP", driver);
    tree.write("reader/.windows-label", "NGPLABEL\n");
    LinuxPlatformConfig config;
    config.drive_map = "F=" + (tree.root() / "reader").string();
    LinuxPlatform os(config);
    const platform::ScopedBackend use_linux(os);
    // The context is shared by the whole program, so a letter or label from an earlier test could
    // otherwise pass for one found here.
    device::device_context() = device::DeviceContext{};
    EXPECT_EQ(device::open_device(0, nullptr), 1);
    EXPECT_EQ(device::device_context().device_letter, 'F');
    EXPECT_STREQ(device::device_context().identity_string, "NGP folder");
    EXPECT_STREQ(device::device_context().volume_label, "NGPLABEL");
    std::FILE* sink = std::tmpfile();
    device::set_diagnostic_stream(sink);
    EXPECT_TRUE(device::find_device("NGP"));
    // The stream is taken back before it is closed, so that later diagnostics do not go to a
    // closed file.
    device::set_diagnostic_stream(nullptr);
    std::fclose(sink);
}

}  // namespace
}  // namespace orvik::test
