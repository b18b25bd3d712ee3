// Mapped folders that try to turn the tool: links that lead off the drive,
// pipes, endless files and folders in place of the reader's files. Nothing
// may be written off the drive, nothing may block, and every call fails with
// the system's reason.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "device/command_file.h"
#include "device/device_context.h"
#include "device/reply_files.h"
#include "platform/linux_drive_root.h"
#include "platform/linux_platform.h"
#include "platform/scoped_backend.h"
#include "tests/core/temp_tree.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using platform::Error;

// A call that blocks would hang the suite; end it with a clear failure.
template <typename Call>
auto within_seconds(int seconds, const char* what, Call call)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return within %d s\n", what, seconds);
        std::_Exit(1);
    }
    return done.get();
}

std::set<std::string> names_in(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class HostileFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string driver(0x8000 + 1024, '\0');
        driver.replace(0x8000, 11, "NGP hostile");
        tree.write("reader/O-DRIVER.DMP", driver);
        tree.write("reader/DUMP.ROM", std::string(1024, 'R'));
        tree.write("reader/CMD.CMD", "");
        tree.write("reader/.windows-label", "NGPLABEL\n");
        tree.write("victim", "precious");
        device::device_context() = device::DeviceContext{};
        device::device_context().device_letter = 'E';
        std::memcpy(device::device_context().device_root, "E:", 3);
    }

    fs::path reader() const { return tree.root() / "reader"; }

    // What the tool does with the file, through the device link and a Linux
    // backend that maps E to the folder; the error it gives.
    Error touch(const std::string& file)
    {
        platform::LinuxPlatformConfig config;
        config.drive_map = "E=" + reader().string();
        platform::LinuxPlatform os(config);
        const platform::ScopedBackend use_linux(os);
        Error error;
        alignas(4096) unsigned char buffer[2048] = {};
        const bool succeeded = within_seconds(60, file.c_str(), [&] {
            if (file == "O-DRIVER.DMP")
                return device::read_identity_file("E:\\O-DRIVER.DMP", buffer, 16, 0x8000, &error) != 0;
            if (file == "DUMP.ROM")
                return device::read_cartridge_window(buffer, 1024, 0, &error) != 0;
            if (file == "CMD.CMD")
                return device::send_commands(device::DriveSide::Letter, buffer, 512, &error) != 0;
            char label[1024] = {};
            return os.volume_label("E:", label, sizeof label, &error);
        });
        EXPECT_FALSE(succeeded);
        return error;
    }

    TempTree tree;
};

TEST_F(HostileFolderTest, EveryFileIsRefusedUnlessItIsAPlainFileOfTheDrive)
{
    enum class Hostile { LinkToVictim, LinkToNowhere, Pipe, Folder };
    const Hostile kinds[] = {Hostile::LinkToVictim, Hostile::LinkToNowhere, Hostile::Pipe, Hostile::Folder};
    for (const std::string file : {"O-DRIVER.DMP", "DUMP.ROM", "CMD.CMD", ".windows-label"}) {
        for (const Hostile kind : kinds) {
            SCOPED_TRACE(file + " as hostile kind " + std::to_string(static_cast<int>(kind)));
            const fs::path path = reader() / file;
            fs::remove(path);
            std::string reason;
            switch (kind) {
            case Hostile::LinkToVictim:
                fs::create_symlink(tree.root() / "victim", path);
                reason = std::strerror(ELOOP);
                break;
            case Hostile::LinkToNowhere:
                fs::create_symlink(tree.root() / "nowhere", path);
                reason = std::strerror(ELOOP);
                break;
            case Hostile::Pipe:
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
                // A pipe nobody reads cannot even be opened for writing.
                reason = file == "CMD.CMD" ? std::strerror(ENXIO) : "not a regular file";
                break;
            case Hostile::Folder:
                fs::create_directory(path);
                reason = file == "CMD.CMD" ? std::strerror(EISDIR) : "not a regular file";
                break;
            }
            const std::set<std::string> before = names_in(reader());

            EXPECT_EQ(touch(file).text(), file + ": " + reason);
            EXPECT_EQ(tree.read("victim"), "precious");
            EXPECT_FALSE(fs::exists(tree.root() / "nowhere"));
            EXPECT_EQ(names_in(reader()), before);

            fs::remove(path);
            tree.write("reader/" + file, file == "DUMP.ROM" ? std::string(1024, 'R') : std::string());
        }
    }
}

// A second name of a file elsewhere on the drive's file system: opened to be
// cut, the other file would be cut with it.
TEST_F(HostileFolderTest, ACommandFileWithASecondNameIsNeitherCutNorWritten)
{
    fs::remove(reader() / "CMD.CMD");
    fs::create_hard_link(tree.root() / "victim", reader() / "CMD.CMD");
    EXPECT_EQ(touch("CMD.CMD").text(), "CMD.CMD: has more than one name (a hard link)");
    EXPECT_EQ(tree.read("victim"), "precious");
}

// Not blocking is for the open only: a plain file's descriptor comes back as
// plain files' are, O_DIRECT kept where it was asked for.
TEST_F(HostileFolderTest, TheDescriptorHandedBackBlocks)
{
    platform::FolderIdentity identity;
    mode_t mode = 0;
    Error error;
    ASSERT_TRUE(platform::identify(AT_FDCWD, reader().string(), &identity, &mode, &error)) << error.text();
    const auto root = platform::DriveRoot::open(reader().string(), identity, &error);
    ASSERT_TRUE(root) << error.text();
    for (const int flags : {O_RDONLY, O_RDONLY | O_DIRECT, O_WRONLY | O_CREAT}) {
        SCOPED_TRACE(flags);
        const int fd = root->open_file(flags == O_RDONLY ? ".windows-label" : "CMD.CMD", flags, &error);
        if (fd < 0 && (flags & O_DIRECT))
            continue;  // a file system without O_DIRECT
        ASSERT_GE(fd, 0) << error.text();
        const int status = ::fcntl(fd, F_GETFL);
        EXPECT_EQ(status & O_NONBLOCK, 0);
        EXPECT_EQ(status & O_DIRECT, flags & O_DIRECT);
        ::close(fd);
    }
}

TEST_F(HostileFolderTest, ALabelThatNeverEndsIsReadForItsFirst256Bytes)
{
    fs::remove(reader() / ".windows-label");
    fs::create_symlink("/dev/zero", reader() / ".windows-label");
    EXPECT_EQ(touch(".windows-label").text(), std::string(".windows-label: ") + std::strerror(ELOOP));

    fs::remove(reader() / ".windows-label");
    tree.write("reader/.windows-label", std::string(1 << 20, 'N'));
    platform::LinuxPlatformConfig config;
    config.drive_map = "E=" + reader().string();
    platform::LinuxPlatform os(config);
    char label[1024] = {};
    ASSERT_TRUE(os.volume_label("E:", label, sizeof label));
    EXPECT_EQ(std::string(label), std::string(256, 'N'));
}

TEST_F(HostileFolderTest, FilesBelowTheRootAreNotReached)
{
    tree.write("reader/sub/O-DRIVER.DMP", "below");
    platform::LinuxPlatformConfig config;
    config.drive_map = "E=" + reader().string();
    platform::LinuxPlatform os(config);
    Error error;
    EXPECT_EQ(os.open_unbuffered_read("E:\\sub\\O-DRIVER.DMP", &error), platform::kInvalidFile);
    EXPECT_EQ(error.code(), ENOENT);
}

}  // namespace
}  // namespace orvik::test
