// The device link through a real platform backend (Win32 under Wine, or
// Linux) against simulated readers mounted as drives. The drives are set up
// by scripts/wine-tests.sh and named by environment variables:
//   ORVIK_TEST_READER         a reader with the default options
//   ORVIK_TEST_SECOND_READER  a reader with --board kesto --label GEN-READER
//                             --identity "NGP second"
//   ORVIK_TEST_STICK          a removable drive that is not a reader (label USBSTICK)
//   ORVIK_TEST_FIXED          a fixed drive holding an NGP identity file (Windows only)
//   ORVIK_TEST_HOSTILE        a folder whose CMD.CMD and DUMP.ROM are links to
//                             ORVIK_TEST_VICTIM and whose O-DRIVER.DMP is a pipe
//   ORVIK_TEST_DANGLING       a folder whose CMD.CMD and DUMP.ROM are links to
//                             ORVIK_TEST_NOWHERE, which does not exist
//   ORVIK_TEST_HARD_LINKED    a folder whose CMD.CMD is a second name (a hard
//                             link) of ORVIK_TEST_VICTIM
//   ORVIK_TEST_VICTIM, ORVIK_TEST_NOWHERE  those files, as this system names them
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "device/board_signature.h"
#include "device/command_file.h"
#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/flash_sequences.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "platform/platform.h"
#include "platform/system_description.h"

namespace orvik::test {
namespace {

using platform::DriveType;

// Takes only the first character, so "E:" gives 'E'. An unset or empty variable gives 0, which the
// tests treat as a drive that was not set up.
char drive_from(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] ? value[0] : 0;
}

// Holds the drive letters for all tests and resets the shared device state before each one. A test
// that changes the device context need not restore it.
class DriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reader = drive_from("ORVIK_TEST_READER");
        second = drive_from("ORVIK_TEST_SECOND_READER");
        stick = drive_from("ORVIK_TEST_STICK");
        fixed = drive_from("ORVIK_TEST_FIXED");
        // fixed is left out of this check because it is set on Windows only; tests that use it
        // look for 0 themselves.
        if (!reader || !second || !stick)
            GTEST_SKIP() << "run through scripts/wine-tests.sh, which mounts the drives";
        // BothSearchesTakeTheLowestReader relies on this order to tell which of the two readers a
        // search should find.
        ASSERT_LT(reader, second) << "the first reader has the lower letter";
        // The context is one object shared by the device functions, so a letter or name left by an
        // earlier test would otherwise carry over.
        device::device_context() = device::DeviceContext{};
        diagnostics = std::tmpfile();
        device::set_diagnostic_stream(diagnostics);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when diagnostics may still be null.
        // The stream is detached before it is closed so that the device code is not left with a
        // closed FILE.
        device::set_diagnostic_stream(nullptr);
        if (diagnostics)
            std::fclose(diagnostics);
    }

    // Gives the drive without a trailing backslash, as in "E:"; callers add "\\NAME" themselves.
    static std::string root(char letter) { return std::string{letter, ':'}; }

    char reader = 0, second = 0, stick = 0, fixed = 0;
    std::FILE* diagnostics = nullptr;
};

TEST_F(DriveTest, DrivesTypesAndLabels)
{
    platform::Platform& os = platform::current();
    // Bit 0 stands for A, so drive E is 1u << 4, or 0x10.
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
    // Relies on the setup leaving Y unmounted, as does TheSystemAndTheDriveAsTheBackendTellsThem.
    EXPECT_EQ(os.drive_type("Y:"), DriveType::NoRootDir);
}

// Covers two ways in: find_device, whose result is read from device_root and device_name, and
// open_device, whose result is read from device_letter, identity_string and volume_label. Both
// must settle on the lower letter when none is asked for.
TEST_F(DriveTest, BothSearchesTakeTheLowestReader)
{
    ASSERT_TRUE(device::find_device("NGP"));
    EXPECT_EQ(device::device_context().device_root[0], reader);
    EXPECT_STREQ(device::device_context().device_name, "NGP ORVIK v1.02");
    // A letter of 0 asks for a search, while the calls below name the drive to open.
    ASSERT_EQ(device::open_device(0, nullptr), 1);
    EXPECT_EQ(device::device_context().device_letter, reader);
    EXPECT_STREQ(device::device_context().identity_string, "NGP ORVIK v1.02");
    EXPECT_STREQ(device::device_context().volume_label, "NGPREADER");
    // Naming a letter overrides the search order: the second reader is opened although the first
    // one also matches "NGP".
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
    // Word k is read at the base plus k strides, so the words lie kBoardWordStride apart and their
    // order in the array follows their addresses.
    for (int k = 0; k < device::kBoardWordCount; ++k)
        words[k] = device::read_board_word(device::kBoardWordBase + k * device::kBoardWordStride);
    // The result is a pointer into the signature table, so comparing addresses shows which entry
    // matched, not merely that one did.
    EXPECT_EQ(device::identify_board(words), &device::kBoardSignatures[1]);
}

// Reads the same window three times with a command before each: first as plain memory, then in
// identifier mode, then after a reset. The order matters, because the last read proves the reset
// only if the one before it returned something else.
TEST_F(DriveTest, FlashProbeThroughTheRealCalls)
{
    ASSERT_TRUE(device::find_device("NGP"));
    device::send_bare_command();
    alignas(4096) unsigned char block[1024];
    ASSERT_EQ(device::read_cartridge_window(block, 1024, 0), 1024u);
    // The text is exactly 16 characters, including the leading space, so the comparison covers it
    // without the terminating zero.
    EXPECT_EQ(std::memcmp(block, " LICENSED BY SNK", 16), 0);
    device::send_identifier_read();
    ASSERT_EQ(device::read_cartridge_window(block, 1024, 0), 1024u);
    // These bytes replace the text seen at the same position a moment ago, which shows that the
    // identifier command reached the reader.
    EXPECT_EQ(block[0], 0x98);
    EXPECT_EQ(block[1], 0x2F);
    EXPECT_EQ(block[3], 0x83);
    device::send_reset();
    // The read starts one byte in, so 1025 bytes leave room for 1024. Unlike block, this buffer
    // has no promised 4096-byte alignment, and the call must still deliver all the data.
    unsigned char unaligned[1025];
    ASSERT_EQ(device::read_cartridge_window(unaligned + 1, 1024, 0), 1024u);
    EXPECT_EQ(std::memcmp(unaligned + 1, " LICENSED BY SNK", 16), 0) << "back in array read";
}

// What the reader diagnosis says of the system and of how a drive is reached.
TEST_F(DriveTest, TheSystemAndTheDriveAsTheBackendTellsThem)
{
    const std::string system = platform::system_description();
#ifdef _WIN32
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix. The same idiom is used further down.
    EXPECT_EQ(system.rfind("Windows ", 0), 0u) << system;
    EXPECT_NE(system.find(", under Wine "), std::string::npos) << system;
#else
    EXPECT_NE(system.find("Linux "), std::string::npos) << system;
#endif
    platform::Error error;
    const platform::DriveFacts facts = platform::current().drive_facts(root(reader).c_str(), &error);
    EXPECT_FALSE(error.is_set()) << error.text();
    EXPECT_FALSE(facts.file_system.empty());
#ifdef _WIN32
    EXPECT_EQ(facts.options, "read-write");
    EXPECT_GT(facts.sector_size, 0u);
#else
    EXPECT_EQ(facts.file_system.rfind("fuse", 0), 0u) << facts.file_system;
    EXPECT_EQ(facts.bus, "none") << "no block device beneath";
#endif
    platform::Error missing;
    // For a drive that is not there the facts come back with an empty file system name.
    EXPECT_TRUE(platform::current().drive_facts("Y:", &missing).file_system.empty());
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
    // Opening for replacement has to fail here even though the file exists.
    EXPECT_EQ(os.create_for_replace(reply.c_str()), platform::kInvalidFile) << "the reader's replies are read-only";
}

// The system's reason, whichever system gives it, after the file's name.
TEST_F(DriveTest, ErrorsNameTheFileAndTheSystemsReason)
{
    unsigned char buffer[2048];
    platform::Error missing;
    const std::string path = root(reader) + "\\MISSING.BIN";
    EXPECT_EQ(device::read_chunked(path.c_str(), buffer, 1024, 0, &missing), 0u);
    // The message starts with the bare file name, not with the drive or the full path that was
    // passed in.
    EXPECT_EQ(missing.text().rfind("MISSING.BIN: ", 0), 0u) << missing.text();
    // The reason's wording differs between systems, so only its presence is checked: the prefix is
    // 13 characters long and the text must be longer.
    EXPECT_GT(missing.text().size(), std::string("MISSING.BIN: ").size());

    platform::Error refused;
    const std::string reply = root(reader) + "\\O-DRIVER.DMP";
    EXPECT_EQ(platform::current().create_for_replace(reply.c_str(), &refused), platform::kInvalidFile);
    EXPECT_TRUE(refused.is_set());
    EXPECT_NE(refused.kind(), platform::Error::Kind::Message) << "the system's own reason: " << refused.text();
}

TEST_F(DriveTest, OneRunAtATimePerReader)
{
    // lock_reader is given a side and not a letter, so the drive it locks is the one in the device
    // context. Each open_device in this test therefore chooses which reader the next lock is for.
    ASSERT_EQ(device::open_device(reader, nullptr), 1);
    using namespace std::chrono_literals;
    {
        // Held until the end of this block, where its destructor lets the reader go; the check
        // after the block depends on that.
        const device::ReaderLock first = device::lock_reader(device::DriveSide::Letter, 0ms);
        ASSERT_TRUE(first.held());
        platform::Error busy;
        EXPECT_EQ(device::lock_reader(device::DriveSide::Letter, 100ms, &busy).state(),
                  device::ReaderLock::State::Busy);
        EXPECT_EQ(busy.text(), std::string("drive ") + reader + ": in use by another run");

        ASSERT_EQ(device::open_device(second, nullptr), 1);
        // The lock is a temporary that is released at the end of this statement, so it does not
        // affect later checks.
        EXPECT_TRUE(device::lock_reader(device::DriveSide::Letter, 0ms).held()) << "the other reader is free";
        // Switches back to the first reader, so that the check after the block asks about the
        // drive that was locked.
        ASSERT_EQ(device::open_device(reader, nullptr), 1);
    }
    EXPECT_TRUE(device::lock_reader(device::DriveSide::Letter, 0ms).held()) << "free again";
}

// Returns an empty string both for an empty file and for one that cannot be opened, so callers
// first assert that the text is not empty.
std::string contents_of(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Folders whose files lead off the drive or are no files at all: every call
// fails at once, and nothing is written or made off the drive.
TEST_F(DriveTest, LinksAndPipesAreRefused)
{
    const char hostile = drive_from("ORVIK_TEST_HOSTILE");
    const char dangling = drive_from("ORVIK_TEST_DANGLING");
    const char* victim = std::getenv("ORVIK_TEST_VICTIM");
    const char* nowhere = std::getenv("ORVIK_TEST_NOWHERE");
    if (!hostile || !dangling || !victim || !nowhere)
        GTEST_SKIP() << "run through scripts/wine-tests.sh, which makes the hostile folders";
    const std::string before = contents_of(victim);
    // Without this, a victim that could not be read would compare equal to itself at the end and
    // the test would prove nothing.
    ASSERT_FALSE(before.empty());

    EXPECT_EQ(device::open_device(hostile, nullptr), 0) << "the identity file is a pipe";
    for (const char letter : {hostile, dangling}) {
        SCOPED_TRACE(letter);
        // open_device refuses such a folder, so the context is filled in by hand to reach the
        // calls that write commands and read the cartridge.
        device::device_context().device_letter = letter;
        device::device_context().device_root[0] = letter;
        device::device_context().device_root[1] = ':';
        unsigned char sector[512] = {};
        platform::Error command;
        EXPECT_EQ(device::send_commands(device::DriveSide::Letter, sector, sizeof sector, &command), 0u);
        EXPECT_EQ(command.text().rfind("CMD.CMD: ", 0), 0u) << command.text();
        alignas(4096) unsigned char block[1024];
        EXPECT_EQ(device::read_cartridge_window(block, 1024, 0), 0u);
    }
    EXPECT_EQ(contents_of(victim), before) << "the link's target was not cut or written";
    // The stream opens only if the file exists, so a failed open shows that writing through the
    // dangling link did not create its target.
    EXPECT_FALSE(std::ifstream(nowhere).good()) << "a link that led nowhere made nothing";
}

// A command file that is a second name of another file: cutting it would cut
// the other file too.
TEST_F(DriveTest, ACommandFileWithASecondNameIsNotCut)
{
    const char hard_linked = drive_from("ORVIK_TEST_HARD_LINKED");
    const char* victim = std::getenv("ORVIK_TEST_VICTIM");
    if (!hard_linked || !victim)
        GTEST_SKIP() << "run through scripts/wine-tests.sh, which makes the hard link";
    const std::string before = contents_of(victim);
    ASSERT_FALSE(before.empty());
    // Sending by DriveSide::Letter goes by device_letter, so this is set directly without opening
    // the device first.
    device::device_context().device_letter = hard_linked;
    unsigned char sector[512] = {};
    platform::Error command;
    EXPECT_EQ(device::send_commands(device::DriveSide::Letter, sector, sizeof sector, &command), 0u);
    // The exact text matters: it shows that the refusal came from the second name and not from
    // some other failure to open the file.
    EXPECT_EQ(command.text(), "CMD.CMD: has more than one name (a hard link)");
    EXPECT_EQ(contents_of(victim), before);
}

}  // namespace
}  // namespace orvik::test
