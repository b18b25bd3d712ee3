// The device link through a real platform backend (Win32 under Wine, or
// Linux) against simulated readers mounted as drives. The drives are set up
// by scripts/wine-tests.sh and named by environment variables:
//   ORVIK_TEST_READER         a reader with the default options
//   ORVIK_TEST_SECOND_READER  a reader with --board kesto --label GEN-READER
//                             --identity "NGP second"
//   ORVIK_TEST_STICK          a removable drive that is not a reader (label USBSTICK)
//   ORVIK_TEST_FIXED          a fixed drive holding an NGP identity file (Windows only)
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "device/board_signature.h"
#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/flash_sequences.h"
#include "device/reply_files.h"
#include "platform/platform.h"

namespace orvik::test {
namespace {

using platform::DriveType;

char drive_from(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] ? value[0] : 0;
}

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reader = drive_from("ORVIK_TEST_READER");
        second = drive_from("ORVIK_TEST_SECOND_READER");
        stick = drive_from("ORVIK_TEST_STICK");
        fixed = drive_from("ORVIK_TEST_FIXED");
        if (!reader || !second || !stick)
            GTEST_SKIP() << "run through scripts/wine-tests.sh, which mounts the drives";
        ASSERT_LT(reader, second) << "the first reader has the lower letter";
        device::device_context() = device::DeviceContext{};
        diagnostics = std::tmpfile();
        device::set_diagnostic_stream(diagnostics);
    }
    void TearDown() override
    {
        device::set_diagnostic_stream(nullptr);
        if (diagnostics)
            std::fclose(diagnostics);
    }

    static std::string root(char letter) { return std::string{letter, ':'}; }

    char reader = 0, second = 0, stick = 0, fixed = 0;
    std::FILE* diagnostics = nullptr;
};

TEST_F(DriveTest, DrivesTypesAndLabels)
{
    platform::Platform& os = platform::current();
    const std::uint32_t mask = os.logical_drives();
    for (char letter : {reader, second, stick}) {
        SCOPED_TRACE(letter);
        EXPECT_TRUE(mask & (1u << (letter - 'A')));
        EXPECT_EQ(os.drive_type(root(letter).c_str()), DriveType::Removable);
    }
    struct Label {
        char letter;
        const char* text;
    };
    for (const Label& expected : {Label{reader, "NGPREADER"}, Label{second, "GEN-READER"}, Label{stick, "USBSTICK"}}) {
        char label[100] = {};
        EXPECT_TRUE(os.volume_label(root(expected.letter).c_str(), label, sizeof label));
        EXPECT_STREQ(label, expected.text);
    }
    if (fixed) {
        EXPECT_TRUE(mask & (1u << (fixed - 'A')));
        EXPECT_EQ(os.drive_type(root(fixed).c_str()), DriveType::Fixed);
    }
    EXPECT_EQ(os.drive_type("Y:"), DriveType::NoRootDir);
}

TEST_F(DriveTest, BothSearchesTakeTheLowestReader)
{
    ASSERT_TRUE(device::find_device("NGP"));
    EXPECT_EQ(device::device_context().device_root[0], reader);
    EXPECT_STREQ(device::device_context().device_name, "NGP ORVIK v1.02");
    ASSERT_EQ(device::open_device(0, nullptr), 1);
    EXPECT_EQ(device::device_context().device_letter, reader);
    EXPECT_STREQ(device::device_context().identity_string, "NGP ORVIK v1.02");
    EXPECT_STREQ(device::device_context().volume_label, "NGPREADER");
    ASSERT_EQ(device::open_device(second, "NGP"), 1);
    EXPECT_STREQ(device::device_context().identity_string, "NGP second");
    EXPECT_STREQ(device::device_context().volume_label, "GEN-READER");
    EXPECT_EQ(device::open_device(stick, nullptr), 0) << "no identity file on the stick";
    if (fixed) {
        EXPECT_EQ(device::open_device(fixed, nullptr), 0) << "a fixed drive is never a reader";
    }
}

TEST_F(DriveTest, CommandsAndRepliesThroughTheRealCalls)
{
    ASSERT_EQ(device::open_device(second, nullptr), 1);
    std::array<unsigned char, 10> serial{};
    EXPECT_EQ(device::read_serial_number(serial.data(), 10), 1);
    const std::array<unsigned char, 10> expected = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x00, 0x00};
    EXPECT_EQ(serial, expected);
    std::array<std::uint16_t, device::kBoardWordCount> words{};
    for (int k = 0; k < device::kBoardWordCount; ++k)
        words[k] = device::read_board_word(device::kBoardWordBase + k * device::kBoardWordStride);
    EXPECT_EQ(device::identify_board(words), &device::kBoardSignatures[1]);
}

TEST_F(DriveTest, FlashProbeThroughTheRealCalls)
{
    ASSERT_TRUE(device::find_device("NGP"));
    device::send_bare_command();
    alignas(4096) unsigned char block[1024];
    ASSERT_EQ(device::read_cartridge_window(block, 1024, 0), 1024u);
    EXPECT_EQ(std::memcmp(block, " LICENSED BY SNK", 16), 0);
    device::send_identifier_read();
    ASSERT_EQ(device::read_cartridge_window(block, 1024, 0), 1024u);
    EXPECT_EQ(block[0], 0x98);
    EXPECT_EQ(block[1], 0x2F);
    EXPECT_EQ(block[3], 0x83);
    device::send_reset();
    unsigned char unaligned[1025];
    ASSERT_EQ(device::read_cartridge_window(unaligned + 1, 1024, 0), 1024u);
    EXPECT_EQ(std::memcmp(unaligned + 1, " LICENSED BY SNK", 16), 0) << "back in array read";
}

TEST_F(DriveTest, FilesThatAreNotThereOrNotWritable)
{
    unsigned char buffer[2048];
    const std::string missing = root(reader) + "\\MISSING.BIN";
    EXPECT_EQ(device::read_chunked(missing.c_str(), buffer, 1024, 0), 0u);
    const std::string on_stick = root(stick) + "\\O-DRIVER.DMP";
    EXPECT_EQ(device::read_identity_file(on_stick.c_str(), buffer, 16, 0x8000), 0u);
    platform::Platform& os = platform::current();
    const std::string reply = root(reader) + "\\O-DRIVER.DMP";
    EXPECT_EQ(os.create_for_replace(reply.c_str()), platform::kInvalidFile) << "the reader's replies are read-only";
}

}  // namespace
}  // namespace orvik::test
