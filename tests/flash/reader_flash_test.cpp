// The flash chips behind the reader: command files carried out sector by
// sector, busy times on the reader's clock, the reader gone after a number of
// commands, and the log that the in-process tests read.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include "sim/reader_model.h"
#include "sim/simulated_platform.h"
#include "tests/core/cartridge_image.h"
#include "tests/support/flash_commands.h"
#include "tests/support/reader_drive.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Kind = sim::FlashEvent::Kind;
using File = sim::ReaderModel::File;
using Written = sim::ReaderModel::Written;

// A cartridge with a known pattern and otherwise default settings. Tests change the returned copy
// before they build a reader from it, since chip times, link speed and the unplug limit belong to
// the configuration.
sim::ReaderConfig flash_reader(std::size_t size = 0x200000)
{
    sim::ReaderConfig config;
    config.cartridge = sim::CartridgeModel::flash(patterned_image(size));
    return config;
}

// Announces a new command file, then hands over all its sectors in a single write from offset 0.
// The result tells whether the reader took them or went away on the way.
Written send(sim::ReaderModel& reader, const Cycles& cycles)
{
    const std::vector<unsigned char> file = command_file_of(cycles);
    reader.begin_command_file();
    return reader.write_command_file(0, file.data(), file.size());
}

// A short read is reported with EXPECT, because ASSERT cannot be used in a function that returns a
// value.
unsigned char byte_at(sim::ReaderModel& reader, std::uint32_t address)
{
    unsigned char byte = 0;
    EXPECT_EQ(reader.read(File::Cartridge, address, &byte, 1), 1u);
    return byte;
}

// Whether the condition came true within a time no chip here needs.
bool within_seconds(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition is tried before the clock is looked at, so one that already holds passes
    // without a sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Keeps the log's order, so that a test can compare the whole course of events at once.
std::vector<Kind> kinds(const sim::FlashLog& log)
{
    std::vector<Kind> found;
    for (const sim::FlashEvent& event : log.events())
        found.push_back(event.kind);
    return found;
}

TEST(ReaderFlash, EraseThenProgramInOneLongCommandFile)
{
    sim::ReaderModel reader(flash_reader());
    ASSERT_EQ(send(reader, erase_cycles(0, 0x30000)), Written::Taken);
    // The default erase time is short, but long enough to be seen.
    EXPECT_TRUE(within_seconds([&] { return byte_at(reader, 0x30000) == 0xFF; }));

    // Each program takes four command sectors, so 300 of them make 1200. The values wrap at 256:
    // byte 37 gets 259 - 256 = 3.
    Cycles programs;
    for (std::uint32_t i = 0; i < 300; ++i)
        programs = programs + program_cycles(0, 0x30000 + i, static_cast<unsigned char>(i * 7));
    ASSERT_EQ(send(reader, programs), Written::Taken) << "1200 sectors in one command file";
    for (std::uint32_t i = 0; i < 300; ++i)
        ASSERT_EQ(byte_at(reader, 0x30000 + i), static_cast<unsigned char>(i * 7)) << i;

    const sim::FlashLog log = reader.flash_log();
    // The 300 programs in a row within block 3 appear as one event; their number comes from
    // programs(), asked for chip 0 and block 3.
    EXPECT_EQ(kinds(log), (std::vector<Kind>{Kind::Erase, Kind::Program}));
    EXPECT_EQ(log.programs(0, 3), 300u);
    EXPECT_EQ(reader.command_files().back().sectors.size(), 1200u);
}

TEST(ReaderFlash, BusyTimeRunsOnTheReadersClockWithTheLinksBandwidth)
{
    // The two addresses lie in different blocks, so their programs are logged as separate events.
    // Programming only clears bits, so 0x00 can be written over the pattern without an erase.
    const Cycles two_programs = program_cycles(0, 0x10000, 0x00) + program_cycles(0, 0x20000, 0x00);
    {
        SCOPED_TRACE("an unlimited link: the sectors arrive at once");
        sim::ReaderConfig config = flash_reader();
        config.chip_times.program = 10s;
        sim::ReaderModel reader(config);
        ASSERT_EQ(send(reader, two_programs), Written::Taken);
        // The fourth sector starts a 10 s program, and the other four, arriving at the same
        // moment, are each ignored.
        EXPECT_EQ(kinds(reader.flash_log()),
                  (std::vector<Kind>{Kind::Program, Kind::Ignored, Kind::Ignored, Kind::Ignored, Kind::Ignored}))
            << "the second sequence reached a busy chip";
    }
    {
        SCOPED_TRACE("8 KiB/s: each sector takes 62.5 ms to arrive, longer than a program");
        sim::ReaderConfig config = flash_reader();
        // The first program starts with the fourth sector at 250 ms and ends at 300 ms, before the
        // fifth arrives at 312.5 ms.
        config.chip_times.program = 50ms;
        config.link.bytes_per_second = 8 * 1024;
        sim::ReaderModel reader(config);
        ASSERT_EQ(send(reader, two_programs), Written::Taken);
        EXPECT_EQ(kinds(reader.flash_log()), (std::vector<Kind>{Kind::Program, Kind::Program}));
        // The reader's clock stands at the last sector's arrival, past the first program's end.
        EXPECT_EQ(byte_at(reader, 0x10000), 0x00);
        // The second program only begins with the last sector, so its byte has to be waited for.
        EXPECT_TRUE(within_seconds([&] { return byte_at(reader, 0x20000) == 0x00; }));
    }
}

TEST(ReaderFlash, TheReaderIsGoneAfterItsCommands)
{
    sim::ReaderConfig config = flash_reader();
    // Four commands complete the first program, and the fifth is the first sector of the next
    // sequence, where the reader goes.
    config.unplug_after_commands = 5;
    sim::ReaderModel reader(config);
    EXPECT_EQ(send(reader, program_cycles(0, 0x1234, 0x00)), Written::Taken);
    EXPECT_FALSE(reader.gone());
    EXPECT_EQ(send(reader, program_cycles(0, 0x1235, 0x00)), Written::ReaderGone);
    EXPECT_TRUE(reader.gone());
    EXPECT_EQ(reader.command_files().back().sectors.size(), 1u) << "the fifth command was carried out, no more";
    EXPECT_EQ(send(reader, program_cycles(0, 0x1236, 0x00)), Written::ReaderGone);
    // One sector of the second sequence programs nothing, and the third file comes too late, so a
    // single program is logged.
    EXPECT_EQ(reader.flash_log().count(Kind::Program), 1u);
}

TEST(ReaderFlash, AGoneReaderTakesItsDriveWithIt)
{
    sim::ReaderConfig config = flash_reader();
    // One less than the four sectors of a program, so the reader goes in the middle of the file,
    // after the file was opened without error.
    config.unplug_after_commands = 3;
    sim::SimulatedPlatform drives;
    attach_reader(drives, 'E', config);
    const std::vector<unsigned char> file = command_file_of(program_cycles(0, 0x1234, 0x00));
    platform::Error error;
    const platform::FileHandle command = drives.create_for_replace("E:\\CMD.CMD", &error);
    ASSERT_NE(command, platform::kInvalidFile) << error.text();
    std::uint32_t done = 0;
    EXPECT_FALSE(drives.write(command, file.data(), static_cast<std::uint32_t>(file.size()), &done, &error));
    EXPECT_EQ(error.code(), ENODEV);
    drives.close(command);
    platform::Error reading;
    // Opening another file fails with the same error, which shows that the whole drive is gone and
    // not just the handle being written.
    EXPECT_EQ(drives.open_unbuffered_read("E:\\DUMP.ROM", &reading), platform::kInvalidFile);
    EXPECT_EQ(reading.code(), ENODEV);
}

}  // namespace
}  // namespace orvik::test
