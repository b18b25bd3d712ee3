// Erase and program through the reader mounted as a drive: orvik-reader-sim
// over FUSE, and the block-level reader under a kernel file system on a loop
// device, where the command sectors pass the page cache on their way. Each
// command file is written, synced and closed as the tool does it; the
// reader's own log must show every program sequence whole and in order.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "tests/e2e/mounted_reader.h"
#include "tests/support/flash_commands.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Form = MountedReader::Form;

constexpr std::size_t kUnit = 4096;  // aligned for O_DIRECT on any of these file systems

void send(const std::string& folder, const Cycles& cycles)
{
    const std::vector<unsigned char> file = command_file_of(cycles);
    const int fd = ::open((folder + "/CMD.CMD").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::write(fd, file.data(), file.size()), static_cast<ssize_t>(file.size())) << std::strerror(errno);
    EXPECT_EQ(::fdatasync(fd), 0) << std::strerror(errno);
    EXPECT_EQ(::close(fd), 0);
}

// The 4 KiB of "DUMP.ROM" from offset, read past any cache.
std::vector<unsigned char> read_unit(const std::string& folder, std::uint32_t offset)
{
    std::vector<unsigned char> bytes;
    const int fd = ::open((folder + "/DUMP.ROM").c_str(), O_RDONLY | O_DIRECT);
    if (fd < 0) {
        ADD_FAILURE() << std::strerror(errno);
        return bytes;
    }
    void* buffer = nullptr;
    if (::posix_memalign(&buffer, kUnit, kUnit) == 0) {
        const ssize_t got = ::pread(fd, buffer, kUnit, offset);
        if (got > 0)
            bytes.assign(static_cast<unsigned char*>(buffer), static_cast<unsigned char*>(buffer) + got);
        std::free(buffer);
    }
    ::close(fd);
    return bytes;
}

bool within_seconds(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class MountedFlash : public ::testing::TestWithParam<Form> {};

TEST_P(MountedFlash, EraseProgramAndAFailedErase)
{
    MountedReader reader({"--erase-fails", "40000"}, GetParam());
    if (!reader.mounted()) {
        if (reader.not_allowed_here())
            GTEST_SKIP() << "the reader cannot be mounted here: " << reader.why();
        FAIL() << reader.why();
    }
    const std::string& folder = reader.mount_point();
    const std::vector<unsigned char> before = read_unit(folder, 0x30000);
    ASSERT_EQ(before.size(), kUnit);

    send(folder, erase_cycles(0, 0x30000));
    EXPECT_TRUE(within_seconds([&] { return read_unit(folder, 0x30000) == std::vector<unsigned char>(kUnit, 0xFF); }));
    Cycles programs;
    std::vector<unsigned char> expected(kUnit, 0xFF);
    for (std::uint32_t i = 0; i < 16; ++i) {
        expected[i] = static_cast<unsigned char>(0x11 * i);
        programs = programs + program_cycles(0, 0x30000 + i, expected[i]);
    }
    send(folder, programs);
    EXPECT_TRUE(within_seconds([&] { return read_unit(folder, 0x30000) == expected; }));

    // A failed erase answers status for good: DQ5 set, DQ6 toggling from byte to byte.
    send(folder, erase_cycles(0, 0x40000));
    std::vector<unsigned char> status;
    EXPECT_TRUE(within_seconds([&] {
        status = read_unit(folder, 0x40000);
        return status.size() == kUnit && (status[0] & 0x20);
    }));
    ASSERT_EQ(status.size(), kUnit);
    EXPECT_NE(status[0] & 0x40, status[1] & 0x40);
    send(folder, {{0, 0xF0}});
    EXPECT_EQ(read_unit(folder, 0x40000), std::vector<unsigned char>(kUnit, 0xFF)) << "its first half is erased";

    std::vector<std::string> flash;
    std::uint32_t programmed = 0;
    for (const std::string& line : reader.operations()) {
        unsigned count = 0;
        if (std::sscanf(line.c_str(), "flash program chip 0 block 3 count %u ok", &count) == 1)
            programmed += count;
        else if (line.rfind("flash ", 0) == 0)
            flash.push_back(line);
    }
    EXPECT_EQ(programmed, 16u) << "every sequence whole: no write broke one";
    EXPECT_EQ(flash, (std::vector<std::string>{"flash erase chip 0 block 3 address 0x030000 ok",
                                               "flash erase chip 0 block 4 address 0x040000 failed",
                                               "flash reset chip 0 address 0x000000"}));
}

INSTANTIATE_TEST_SUITE_P(BothForms, MountedFlash, ::testing::Values(Form::Files, Form::Disk),
                         [](const testing::TestParamInfo<Form>& info) {
                             return info.param == Form::Files ? "Fuse" : "BlockLevel";
                         });

}  // namespace
}  // namespace orvik::test
