// Every command sector reaches a reader on a real disk before the command
// file is closed. The drive is the block-level reader under a kernel file
// system (scripts/block-reader.sh), whose page cache holds what is written
// until it is flushed; the reader's own log says what reached it. Set up by
// scripts/wine-tests.sh, and named by environment variables:
//   ORVIK_TEST_BLOCK_READER  the drive's letter
//   ORVIK_TEST_BLOCK_LOG     the reader's log, as a path this process can open
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "device/command_file.h"
#include "device/device_context.h"
#include "device/protocol.h"

namespace orvik::test {
namespace {

// The commands the reader carried out so far, in order, as its log names them.
std::vector<std::string> commands_carried_out(const char* log_path)
{
    std::vector<std::string> commands;
    std::ifstream log(log_path);
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("command ", 0) == 0)
            commands.push_back(line.substr(8));
    }
    return commands;
}

std::string hex(std::uint16_t code)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", code);
    return text;
}

TEST(CommandsReachTheBlockReader, BeforeTheCommandFileIsClosed)
{
    const char* letter = std::getenv("ORVIK_TEST_BLOCK_READER");
    const char* log_path = std::getenv("ORVIK_TEST_BLOCK_LOG");
    if (!letter || !letter[0] || !log_path || !log_path[0])
        GTEST_SKIP() << "run through scripts/wine-tests.sh, which mounts the block-level reader";
    device::device_context() = device::DeviceContext{};
    device::device_context().device_letter = letter[0];

    // Command files as the tool writes them: one sector each, and the
    // identifier read's three sectors in one file.
    const std::vector<std::vector<std::uint16_t>> files = {
        {device::kCommandSerialNumber},
        {device::kCommandBoardWord},
        {device::kCommandBare},
        {device::kCommandCartridgeWrite, device::kCommandCartridgeWrite, device::kCommandCartridgeWrite},
    };
    std::vector<std::string> expected = commands_carried_out(log_path);
    for (const auto& codes : files) {
        SCOPED_TRACE(hex(codes[0]));
        std::vector<unsigned char> sectors(codes.size() * device::kSectorSize, 0);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            sectors[i * device::kSectorSize + device::kCodeOffset] = static_cast<unsigned char>(codes[i] & 0xFF);
            sectors[i * device::kSectorSize + device::kCodeOffset + 1] = static_cast<unsigned char>(codes[i] >> 8);
            expected.push_back(hex(codes[i]));
        }
        const auto length = static_cast<std::uint32_t>(sectors.size());
        platform::Error error;
        ASSERT_EQ(device::send_commands(device::DriveSide::Letter, sectors.data(), length, &error), length)
            << error.text();
        // send_commands has closed the file: the reader must have it all by now.
        EXPECT_EQ(commands_carried_out(log_path), expected);
    }
}

}  // namespace
}  // namespace orvik::test
