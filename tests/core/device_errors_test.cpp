// The system's reason, named after the file, beside every result of the
// device link, against the simulated reader's faults.
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "device/command_file.h"
#include "device/commands.h"
#include "device/reply_files.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using platform::Error;

// Checks that a failing device call reports which file failed and why, beside its usual result. A
// table pairs injected faults with a call, its expected result and the expected text, and one loop
// runs each case on a new platform. Within a case the order matters: attach, select, read one
// board word while the reader still works, inject the faults, then make the call. Expected texts
// join the bare file name and the system's own wording for an errno code.
std::string because(const char* file, int code)
{
    return std::string(file) + ": " + std::strerror(code);
}

class DeviceErrorsTest : public SimFixture {
protected:
    // A reader on E with both selections on it, and this fault.
    sim::SimDrive reader_drive(bool read_only = false)
    {
        sim::ReaderConfig config;
        config.board_memory = {{0x8000000, 0x1234}};
        sim::SimDrive drive;
        drive.label = "NGPREADER";
        // A new model for each call, so no reply area or command file carries over between cases.
        // Attaching and selecting the drive is left to the caller.
        drive.reader = std::make_shared<sim::ReaderModel>(config);
        drive.read_only = read_only;
        return drive;
    }
};

TEST_F(DeviceErrorsTest, EachFailureNamesItsFileAndTheSystemsReason)
{
    struct Case {
        const char* name;
        bool read_only;
        std::vector<sim::Fault> faults;
        // The call, its result as a number, and what the error must say.
        std::function<long(Error*)> call;
        // Calls that return nothing are wrapped to give 0, so for them the error text is the real
        // check.
        long result;
        std::string error;
    };
    // The wrappers widen each result to long so that one table can hold calls with different
    // return types.
    auto serial = [](Error* error) {
        std::array<unsigned char, 10> buffer{};
        return static_cast<long>(device::read_serial_number(buffer.data(), 10, error));
    };
    // Success would give the byte count, 1024, so 0 means that the read failed.
    auto window = [](Error* error) {
        alignas(4096) std::array<unsigned char, 1024> block{};
        return static_cast<long>(device::read_cartridge_window(block.data(), 1024, 0, error));
    };
    const std::int32_t address[] = {0x5555};
    const unsigned char value[] = {0xAA};
    const Case cases[] = {
        {"reply read fails", false, {{sim::Fault::Kind::ReadFails, 'E', "O-DRIVER.DMP"}}, serial, 0,
         because("O-DRIVER.DMP", EIO)},
        {"reply file cannot be opened", false, {{sim::Fault::Kind::OpenFails, 'E', "O-DRIVER.DMP"}}, serial, 0,
         because("O-DRIVER.DMP", EIO)},
        {"command file cannot be created", false, {{sim::Fault::Kind::OpenFails, 'E', "CMD.CMD"}}, serial, 0,
         because("CMD.CMD", EIO)},
        {"reader is read-only", true, {}, serial, 0, because("CMD.CMD", EROFS)},
        {"command never reaches the reader", false, {{sim::Fault::Kind::FlushFails, 'E', "CMD.CMD"}}, serial, 0,
         because("CMD.CMD", EIO)},
        {"reader gone after the command", false, {{sim::Fault::Kind::RemoveDrive, 'E', "CMD.CMD"}}, serial, 0,
         because("O-DRIVER.DMP", ENODEV)},
        {"window read fails", false, {{sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM"}}, window, 0,
         because("DUMP.ROM", EIO)},
        // Without the seek, the read would bring the bytes at offset 0.
        {"seek to the identity fails", false, {{sim::Fault::Kind::SeekFails, 'E', "O-DRIVER.DMP"}},
         [](Error* error) {
             unsigned char identity[16] = {};
             return static_cast<long>(device::read_identity_file("E:\\O-DRIVER.DMP", identity, 16, 0x8000, error));
         },
         0, because("O-DRIVER.DMP", EIO)},
        {"seek into the cartridge fails", false, {{sim::Fault::Kind::SeekFails, 'E', "DUMP.ROM"}},
         [](Error* error) {
             alignas(4096) std::array<unsigned char, 1024> block{};
             // The path has a forward slash here, yet the expected prefix is still just DUMP.ROM:
             // the name is cut out after either kind of separator.
             return static_cast<long>(device::read_chunked("E:/DUMP.ROM", block.data(), 1024, 0x1000, error));
         },
         0, because("DUMP.ROM", EIO)},
        // The word is still read; the error says why it is an old one.
        {"board word whose command failed", false, {{sim::Fault::Kind::WriteFails, 'E', "CMD.CMD", 0, 0, 1}},
         [](Error* error) { return static_cast<long>(device::read_board_word(0x8000000, error)); }, 0x1234,
         because("CMD.CMD", EIO)},
        {"board word whose reply failed", false, {{sim::Fault::Kind::ReadFails, 'E', "O-DRIVER.DMP", 0, 0, 1}},
         [](Error* error) { return static_cast<long>(device::read_board_word(0x8000000, error)); }, 0,
         because("O-DRIVER.DMP", EIO)},
        {"cartridge write on a read-only reader", true, {},
         [&](Error* error) {
             device::write_cartridge_bytes(address, value, 1, error);
             return 0L;
         },
         0, because("CMD.CMD", EROFS)},
        {"bare command that cannot be written", false, {{sim::Fault::Kind::WriteFails, 'E', "CMD.CMD"}},
         [](Error* error) {
             device::send_bare_command(error);
             return 0L;
         },
         0, because("CMD.CMD", EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedPlatform fresh;
        // Declared after the platform it refers to, so it is destroyed first and does not outlive
        // it.
        const platform::ScopedBackend use_fresh(fresh);
        fresh.attach('E', reader_drive(c.read_only));
        select_drive('E');
        // A first board word leaves 0x1234 in the reply area.
        if (!c.read_only) {
            // A read-only drive refuses CMD.CMD, so this first read could not succeed there and is
            // skipped.
            ASSERT_EQ(device::read_board_word(0x8000000), 0x1234);
        }
        // Injected after the first read, or a fault could hit that read instead. This order is
        // what lets the board word with a failed command return 0x1234: its own command does not
        // arrive, and the old reply is read.
        for (const sim::Fault& fault : c.faults)
            fresh.inject(fault);
        Error error;
        // Result and text are checked separately, since a call can return a number and still set
        // the error.
        EXPECT_EQ(c.call(&error), c.result);
        EXPECT_EQ(error.text(), c.error);
    }
}

TEST_F(DeviceErrorsTest, SuccessLeavesTheErrorAlone)
{
    sim.attach('E', reader_drive());
    select_drive('E');
    // One error passes through all three calls and is checked at the end, so a stray reason from
    // an earlier call is not missed unless a later one clears it.
    Error error;
    std::array<unsigned char, 10> buffer{};
    EXPECT_EQ(device::read_serial_number(buffer.data(), 10, &error), 1);
    EXPECT_EQ(device::read_board_word(0x8000000, &error), 0x1234);
    alignas(4096) std::array<unsigned char, 1024> block{};
    // This call returns a byte count, where the serial number returns 1 for success.
    EXPECT_EQ(device::read_cartridge_window(block.data(), 1024, 0, &error), 1024u);
    EXPECT_FALSE(error.is_set()) << error.text();
}

TEST_F(DeviceErrorsTest, AFileThatEndsTooSoonSaysWhereNothingCame)
{
    // The file is exactly 0x8000 bytes long, so a read at 0x8000 starts at its end. Reaching the
    // end of a file is no system error, so the expected text gives the offset instead of an errno
    // reason.
    attach_plain('E', platform::DriveType::Removable, "NGP", {{"O-DRIVER.DMP", std::vector<unsigned char>(0x8000)}});
    Error error;
    unsigned char block[1024];
    EXPECT_EQ(device::read_chunked("E:\\O-DRIVER.DMP", block, 1024, 0x8000, &error), 0u);
    EXPECT_EQ(error.text(), "O-DRIVER.DMP: nothing to read at offset 0x8000");
    // A separate error object matters here: the expected text is the same as above, so a reused
    // one would pass even if this call set nothing.
    Error large;
    EXPECT_EQ(device::read_identity_file("E:\\O-DRIVER.DMP", block, 1024, 0x8000, &large), 0u);
    EXPECT_EQ(large.text(), "O-DRIVER.DMP: nothing to read at offset 0x8000");
    Error missing;
    EXPECT_EQ(device::read_identity_file("E:\\MISSING.BIN", block, 16, 0, &missing), 0u);
    EXPECT_EQ(missing.text(), because("MISSING.BIN", ENOENT));
    // A missing drive is told apart from a missing file: ENODEV for a letter with nothing
    // attached, ENOENT for a name that is not on E. Neither text includes the drive letter.
    Error no_drive;
    EXPECT_EQ(device::read_chunked("Q:\\O-DRIVER.DMP", block, 1024, 0, &no_drive), 0u);
    EXPECT_EQ(no_drive.text(), because("O-DRIVER.DMP", ENODEV));
}

}  // namespace
}  // namespace orvik::test
