// The reader options that shape the flash chips: busy times, faults, the
// reader gone after a number of commands, and how the reader reaches them.
#include <gtest/gtest.h>

#include "sim/reader_options.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using sim::parse_reader_options;

// With no options a program takes no time and an erase 2000 microseconds. The last case fixes
// which option wins: --erase-time 5 holds although --chip-times worst comes after it, and worst
// still sets the program time to 300.
TEST(FlashOptions, BusyTimes)
{
    struct Case {
        std::vector<std::string> arguments;
        std::chrono::microseconds program, erase;
    };
    const Case cases[] = {
        {{}, 0us, 2000us},
        {{"--program-time", "50", "--erase-time", "1000"}, 50us, 1000us},
        {{"--chip-times", "typical"}, 9us, 700000us},
        {{"--chip-times", "worst"}, 300us, 15000000us},
        {{"--erase-time", "5", "--chip-times", "worst"}, 300us, 5us},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = parse_reader_options(c.arguments);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(parsed.options.reader.chip_times.program, c.program);
        EXPECT_EQ(parsed.options.reader.chip_times.erase, c.erase);
    }
}

// Addresses are hexadecimal with or without 0x, so 30000 is block address 0x30000, while times and
// the command count are decimal. Options that may be repeated add to their list in the order
// given.
TEST(FlashOptions, Faults)
{
    const auto parsed =
        parse_reader_options({"--protect-block", "30000", "--protect-block", "0x1fc000", "--erase-fails", "40000",
                              "--program-fails", "1234,times=3", "--program-fails", "5000",
                              "--unplug-after-commands", "12"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const sim::ReaderConfig& reader = parsed.options.reader;
    EXPECT_EQ(reader.flash_faults.protected_blocks, (std::vector<std::uint32_t>{0x30000, 0x1FC000}));
    EXPECT_EQ(reader.flash_faults.failing_erases, std::vector<std::uint32_t>{0x40000});
    ASSERT_EQ(reader.flash_faults.failing_programs.size(), 2u);
    EXPECT_EQ(reader.flash_faults.failing_programs[0].address, 0x1234u);
    EXPECT_EQ(reader.flash_faults.failing_programs[0].times, 3);
    // Without times= the count is 0, which stands for a fault that does not go away; a count such
    // as 3 is kept as given.
    EXPECT_EQ(reader.flash_faults.failing_programs[1].times, 0) << "every time";
    EXPECT_EQ(reader.unplug_after_commands, 12);
    // -1 marks that no unplugging was asked for, since 0 would be a count.
    EXPECT_EQ(parse_reader_options({}).options.reader.unplug_after_commands, -1);
}

// The defaults are checked first, so the second half shows that each switch really changes its
// field.
TEST(FlashOptions, HowTheReaderReachesTheChips)
{
    const sim::ReaderConfig plain = parse_reader_options({}).options.reader;
    EXPECT_EQ(plain.status_reads, sim::StatusReads::PerByte);
    EXPECT_FALSE(plain.mirroring_bus);
    EXPECT_FALSE(plain.ignores_rewritten_sectors);
    const auto parsed = parse_reader_options({"--status-per-read", "--mirroring-bus", "--ignore-rewrites"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.reader.status_reads, sim::StatusReads::PerRead);
    EXPECT_TRUE(parsed.options.reader.mirroring_bus);
    EXPECT_TRUE(parsed.options.reader.ignores_rewritten_sectors);
    // The mirroring switch must not shrink or double the cartridge: it keeps the default size of 2
    // MiB.
    EXPECT_EQ(parsed.options.reader.cartridge.size(), 0x200000u) << "the bus is the reader's; the cartridge as given";
    EXPECT_EQ(parse_reader_options({"--status-per-sector"}).options.reader.status_reads, sim::StatusReads::PerSector);
}

// Each mistake must be named together with its option. The limits are tried just past their edge:
// 60000001 is one microsecond too many, 0x200000 is the first address after the default 2 MiB
// cartridge, and 0x80000 the first after the 512 KiB chip that 98,ab stands for. times=0 is
// refused too, though 0 is what a parsed fault holds when no count is given.
TEST(FlashOptions, MistakesAreNamed)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    const Case cases[] = {
        {{"--program-time", "fast"}, "--program-time wants microseconds"},
        {{"--erase-time", "60000001"}, "--erase-time wants microseconds, at most 60000000"},
        {{"--chip-times", "fast"}, "--chip-times wants typical or worst: fast"},
        {{"--protect-block", "zz"}, "--protect-block wants a cartridge address"},
        {{"--erase-fails"}, "--erase-fails needs a value"},
        {{"--protect-block", "200000"}, "--protect-block 0x200000 is in no flash chip of the cartridge"},
        {{"--flash-id", "98,ab,00,83", "--erase-fails", "80000"},
         "--erase-fails 0x080000 is in no flash chip of the cartridge"},
        {{"--mask-rom", "--program-fails", "0"}, "--program-fails is for flash cartridges"},
        {{"--empty-slot", "--protect-block", "0"}, "--protect-block is for flash cartridges"},
        {{"--program-fails", "1234,times=0"}, "--program-fails wants ADDRESS[,times=N]"},
        {{"--program-fails", "1234,often=2"}, "--program-fails wants ADDRESS[,times=N]"},
        {{"--unplug-after-commands", "-1"}, "--unplug-after-commands wants a count"},
        {{"--empty-slot", "--mirroring-bus"}, "--mirroring-bus needs a cartridge of one chip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const std::string error = parse_reader_options(c.arguments).error;
        // Searched for, not compared whole, so an error may say more around the expected words.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The list is kept by hand: an option added to the parser is checked here only once its name is
// added too.
TEST(FlashOptions, TheHelpNamesThem)
{
    const std::string help = sim::reader_options_help();
    for (const char* option : {"--program-time", "--erase-time", "--chip-times", "--protect-block", "--erase-fails",
                               "--program-fails", "--unplug-after-commands", "--status-per-read", "--status-per-sector",
                               "--mirroring-bus", "--ignore-rewrites"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace orvik::test
