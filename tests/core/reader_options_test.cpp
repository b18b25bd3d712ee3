// Options that describe a simulated reader.
#include <gtest/gtest.h>

#include "device/board_signature.h"
#include "sim/reader_options.h"

namespace orvik::test {
namespace {

using sim::parse_reader_options;

// Parses argument lists into reader options and compares the result with the expected
// configuration or with the presence of an error. Tests of good input check that the error is
// empty before looking at the options; tests of bad input ask just for some error, not for its
// wording. No drive is attached and no simulated platform is installed.
TEST(ReaderOptions, DefaultsAreTheFirstBoardAndAFlashCartridge)
{
    const auto parsed = parse_reader_options({"/mnt/reader"});
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.positional, std::vector<std::string>{"/mnt/reader"});
    EXPECT_EQ(parsed.options.label, "NGPREADER");
    EXPECT_EQ(parsed.options.reader.board_memory, sim::ReaderConfig::board_words_of_model(0));
    EXPECT_EQ(parsed.options.reader.cartridge.kind(), sim::CartridgeModel::Kind::Flash);
    EXPECT_EQ(parsed.options.unplug_after, -1);
}

TEST(ReaderOptions, BoardsByNameOrNumber)
{
    // Names match in any case and with or without the "V2", while numbers count from 1: "2" is the
    // board that board_words_of_model knows as 1.
    for (const char* name : {"Kesto V2", "kesto", "KESTO", "2"}) {
        SCOPED_TRACE(name);
        const auto parsed = parse_reader_options({"--board", name});
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(parsed.options.reader.board_memory, sim::ReaderConfig::board_words_of_model(1));
    }
    // "0" and "6" are outside the accepted numbers, and "kest" shows that a mere beginning of a
    // name is not enough.
    for (const char* bad : {"0", "6", "kest", ""})
        EXPECT_FALSE(parse_reader_options({"--board", bad}).error.empty()) << bad;
}

TEST(ReaderOptions, ValuesAndFaults)
{
    // Serial, board words and flash bytes are hexadecimal without a prefix: "f747" becomes 0xF747,
    // and a lone "0" is a full word. The two fault options are collected in the order given.
    const auto parsed = parse_reader_options({"--serial", "01020a0b00ff1020abcd", "--board-words", "f747,1115,6f44,0",
                                              "--flash-id", "98,2f,7f,85", "--fail-read",
                                              "o-driver.dmp,skip=1,times=2", "--short-read", "DUMP.ROM,bytes=512",
                                              "--delay", "25", "--unplug-after", "6", "--read-only", "--label", "GEN"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const sim::ReaderSimOptions& options = parsed.options;
    EXPECT_EQ(options.reader.serial,
              (std::vector<unsigned char>{0x01, 0x02, 0x0A, 0x0B, 0x00, 0xFF, 0x10, 0x20, 0xAB, 0xCD}));
    EXPECT_EQ(options.reader.board_memory, sim::ReaderConfig::board_words(0xF747, 0x1115, 0x6F44, 0));
    ASSERT_EQ(options.faults.size(), 2u);
    EXPECT_EQ(options.faults[0].kind, sim::Fault::Kind::ReadFails);
    // The file name is kept as typed, in lower case here.
    EXPECT_EQ(options.faults[0].file, "o-driver.dmp");
    EXPECT_EQ(options.faults[0].skip, 1);
    EXPECT_EQ(options.faults[0].times, 2);
    EXPECT_EQ(options.faults[1].kind, sim::Fault::Kind::ShortRead);
    EXPECT_EQ(options.faults[1].bytes, 512u);
    EXPECT_EQ(options.delay_ms, 25);
    EXPECT_EQ(options.unplug_after, 6);
    EXPECT_TRUE(options.read_only);
    EXPECT_EQ(options.label, "GEN");
}

TEST(ReaderOptions, Mistakes)
{
    // Each inner list is one command line. Among the mistakes are a digit that is not hexadecimal,
    // three board words where four are needed, "100" (0x100, too large for a byte), an unknown
    // fault key, and two cartridge kinds at once.
    const std::vector<std::vector<std::string>> cases = {
        {"--serial"},           {"--serial", "0g"},           {"--board-words", "1,2,3"},
        {"--flash-id", "100,0,0,0"}, {"--fail-open", ""},     {"--fail-open", "CMD.CMD,often=1"},
        {"--delay", "-1"},      {"--unplug-after", "x"},      {"--empty-slot", "--mask-rom"},
        {"--cartridge", "/nonexistent/image.ngc"},           {"--whatever"},
        {"--hold-at", "read", "--log", "ops.log"},           {"--hold-at", "read", "--release-when", "go"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        EXPECT_FALSE(parse_reader_options(arguments).error.empty());
    }
}

}  // namespace
}  // namespace orvik::test
