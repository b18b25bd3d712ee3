// Save files in both layouts: what is read, what is written, and every
// malformed file refused with the record named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saves/console_address.h"
#include "saves/save_file.h"
#include "tests/saves/save_bytes.h"

namespace orvik::test {
namespace {

using saves::SaveLayout;
using saves::SaveRecord;

// Hands a byte vector to the parser as pointer and size. Tests get their bytes either from
// save_file_bytes, the program's own writer, or from raw_save_bytes, which can also build headers
// that do not fit the records. The result holds either a save or an error message, so tests print
// the error when a save was expected.
saves::ParsedSave parse(const std::vector<unsigned char>& bytes)
{
    return saves::parse_save_file(bytes.data(), bytes.size());
}

// Pins the writer to fixed bytes, because a round trip alone would not notice the same mistake in
// writer and parser.
TEST(SaveFileTest, WritesMednafensLayoutByteForByte)
{
    // As Mednafen wrote it for a game that saved one page at 0x278000.
    std::vector<unsigned char> data(256, 0xFF);
    data[0] = 'S';
    const std::vector<unsigned char> bytes = saves::save_file_bytes({{0x278000, data}});
    const std::vector<unsigned char> head(bytes.begin(), bytes.begin() + 16);
    // Numbers are stored low byte first: identifier 0x0053, 1 record, total length 0x110 (8 + 8 +
    // 256 = 272), address 0x278000, length 0x0100, then two zero bytes of padding.
    EXPECT_EQ(head, (std::vector<unsigned char>{0x53, 0x00, 0x01, 0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x80, 0x27,
                                                0x00, 0x00, 0x01, 0x00, 0x00}));
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 16, bytes.end()), data);
}

TEST(SaveFileTest, WrittenRecordsReadBackInAddressOrder)
{
    // Given out of order on purpose. The first two in address order touch, since 0x278000 + 0x100
    // = 0x278100, and must come back as two records, not merged into one.
    const std::vector<SaveRecord> records = {
        {0x9fa000, counting_bytes(0x2000, 3)},
        {0x278000, counting_bytes(0x100, 1)},
        // Touching the one before: records may touch.
        {0x278100, counting_bytes(saves::kLongestRun, 2)},
    };
    const saves::ParsedSave parsed = parse(saves::save_file_bytes(records));
    ASSERT_TRUE(parsed.save) << parsed.error;
    EXPECT_EQ(parsed.save->layout, SaveLayout::Mednafen);
    // Sorted by address, the input's second record comes first, then its third, then its first.
    EXPECT_EQ(parsed.save->records, (std::vector<SaveRecord>{records[1], records[2], records[0]}));
}

TEST(SaveFileTest, ARaceFileWithWholeBlocksIsToldApartByItsLength)
{
    // A 64 KiB block: Mednafen's 16 bits would read its length as 0.
    const RawSave race{SaveLayout::Race, {{0x3e0000, counting_bytes(0x10000, 7)}, {0x3fa000, counting_bytes(0x2000)}}};
    const saves::ParsedSave parsed = parse(raw_save_bytes(race));
    ASSERT_TRUE(parsed.save) << parsed.error;
    EXPECT_EQ(parsed.save->layout, SaveLayout::Race);
    ASSERT_EQ(parsed.save->records.size(), 2u);
    EXPECT_EQ(parsed.save->records[0], (SaveRecord{0x3e0000, counting_bytes(0x10000, 7)}));
    EXPECT_EQ(parsed.save->records[1], (SaveRecord{0x3fa000, counting_bytes(0x2000)}));
}

TEST(SaveFileTest, RecordsBelow64KiBReadTheSameInBothLayouts)
{
    // Below 64 KiB the upper half of RACE's 32-bit length is zero, just as Mednafen's padding is
    // here. Both readings then give the same records, so the file is not ambiguous and must not be
    // refused.
    const std::vector<RawRecord> records = {{0x27a000, counting_bytes(0x2000)}, {0x800000, counting_bytes(0x100)}};
    const saves::ParsedSave mednafen = parse(raw_save_bytes({SaveLayout::Mednafen, records}));
    const saves::ParsedSave race = parse(raw_save_bytes({SaveLayout::Race, records}));
    ASSERT_TRUE(mednafen.save && race.save);
    EXPECT_EQ(mednafen.save->records, race.save->records);
}

TEST(SaveFileTest, MednafensPaddingIsNotRead)
{
    RawRecord record{0x278000, counting_bytes(0x100)};
    // Taken as the upper half of a 32-bit length, this would make the record run far past the end
    // of the 272-byte file, so only Mednafen's layout fits.
    record.padding = 0xBEEF;
    const saves::ParsedSave parsed = parse(raw_save_bytes({SaveLayout::Mednafen, {record}}));
    ASSERT_TRUE(parsed.save) << parsed.error;
    EXPECT_EQ(parsed.save->layout, SaveLayout::Mednafen);
    EXPECT_EQ(parsed.save->records[0].data, counting_bytes(0x100));
}

TEST(SaveFileTest, RaceLayoutWrittenForWholeBlocksReadsBack)
{
    // The 64 KiB block cannot be told in 16 bits, so the layout is asked for by name. The blocks
    // touch at 0x3f0000 and are given in reverse, so this also checks the sorting in RACE's
    // layout.
    const std::vector<SaveRecord> blocks = {{0x3f0000, counting_bytes(0x8000, 9)}, {0x3e0000, counting_bytes(0x10000)}};
    const saves::ParsedSave parsed = parse(saves::save_file_bytes(blocks, SaveLayout::Race));
    ASSERT_TRUE(parsed.save) << parsed.error;
    EXPECT_EQ(parsed.save->layout, SaveLayout::Race);
    EXPECT_EQ(parsed.save->records, (std::vector<SaveRecord>{blocks[1], blocks[0]}));
}

// Data bytes that read, in Mednafen's layout, as a record's header.
void put_header(std::vector<unsigned char>& data, std::size_t at, std::uint32_t address, std::uint16_t length)
{
    // Low byte first, with the last two bytes as zero padding. The lengths passed here have to fit
    // 16 bits.
    const unsigned char header[8] = {static_cast<unsigned char>(address), static_cast<unsigned char>(address >> 8),
                                     static_cast<unsigned char>(address >> 16), static_cast<unsigned char>(address >> 24),
                                     static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8), 0, 0};
    // There is no bounds check: at + 8 must not exceed data.size().
    std::copy(header, header + 8, data.begin() + static_cast<std::ptrdiff_t>(at));
}

// A file both layouts walk to its end: the one whose records pass their
// checks is taken; both passing with other records is refused.
TEST(SaveFileTest, TheLayoutWhoseRecordsPassTheirChecks)
{
    // Whole blocks, as a restore's backup holds them: Mednafen's layout reads
    // the 64 KiB one as empty, and then the bytes of its data as two records
    // that end where the file ends.
    std::vector<unsigned char> block(0x10000, 0x5a);
    // Counted from the start of the block's data, this header takes bytes 0 to 7 and its record
    // ends at 0xB008, where the next header has to stand.
    put_header(block, 0, 0x240000, 0xB000);
    // Its data start at 0xB010 and end at 0x1A010. The real file ends there too: 0x10000 + 8 +
    // 0x8000 + 8 + 0x2000. Changing any size here or in blocks breaks that match, and the layouts
    // would then be told apart by length alone.
    put_header(block, 8 + 0xB000, 0x260000, 0xF000);
    const std::vector<RawRecord> blocks = {{0x230000, block}, {0x270000, counting_bytes(0x8000)},
                                           {0x278000, counting_bytes(0x2000, 3)}};
    // Mednafen's reading also gives three records that end with the file, but the first of them is
    // empty. That check alone rules it out, as the two made-up records lie inside the cartridge
    // and do not overlap.
    const saves::ParsedSave whole_blocks = parse(raw_save_bytes({SaveLayout::Race, blocks}));
    ASSERT_TRUE(whole_blocks.save) << whole_blocks.error;
    EXPECT_EQ(whole_blocks.save->layout, SaveLayout::Race);
    ASSERT_EQ(whole_blocks.save->records.size(), 3u);
    EXPECT_EQ(whole_blocks.save->records[0].data, block);
    // The same bytes as the tool writes them.
    std::vector<SaveRecord> written;
    // The blocks are already in address order, so what the parser returns can be compared with
    // written as it stands.
    for (const RawRecord& record : blocks)
        written.push_back({record.address, record.data});
    const saves::ParsedSave as_written = parse(saves::save_file_bytes(written, SaveLayout::Race));
    ASSERT_TRUE(as_written.save) << as_written.error;
    EXPECT_EQ(as_written.save->records, written);

    // A RACE record of 64 KiB and 256 bytes: Mednafen's layout reads 256, and
    // records every check takes after them.
    std::vector<unsigned char> longer(0x10100, 0x11);
    // The low 16 bits of 0x10100 are 0x100, so in Mednafen's layout the first record ends here and
    // this is read as the second header.
    put_header(longer, 0x100, 0x300000, 0x8000);
    // This record's data run from 0x8110 to 0x10310, which is also the file's end: 0x10100 + 8 +
    // 0x100 + 8 + 0x100. Both readings hold three non-empty records within the cartridge that do
    // not overlap, so nothing is left to choose by.
    put_header(longer, 0x100 + 8 + 0x8000, 0x310000, 0x8200);
    const saves::ParsedSave both = parse(raw_save_bytes(
        {SaveLayout::Race, {{0x230000, longer}, {0x250000, counting_bytes(0x100)}, {0x260000, counting_bytes(0x100)}}}));
    EXPECT_FALSE(both.save);
    EXPECT_EQ(both.error, "it reads as both layouts, Mednafen's and RACE's, with different records");
}

TEST(SaveFileTest, WhatMednafenLoadsWhole)
{
    // The data are zeros, as only addresses and sizes matter to these cases.
    const auto records = [](std::vector<std::pair<std::uint32_t, std::size_t>> spans) {
        std::vector<SaveRecord> out;
        for (const auto& [address, size] : spans)
            out.push_back({address, std::vector<unsigned char>(size)});
        return out;
    };
    std::vector<SaveRecord> many;
    // The <= makes one record more than the limit. One byte every 0x200 leaves gaps, so the
    // records stay separate and their number is the only reason to fail.
    for (std::uint32_t i = 0; i <= saves::kMostRecords; ++i)
        many.push_back({0x200000 + i * 0x200, {1}});
    // What counts is the length of records once those that touch are joined, not each record
    // alone: 0xff00 + 0xff = 65535 still fits 16 bits, and one byte more does not. Leaving the
    // byte at 0x30ff00 out starts a new run, so two long records pass.
    const struct {
        const char* name;
        std::vector<SaveRecord> records;
        bool holds;
    } cases[] = {
        {"none", {}, true},
        {"the usual blocks, touching", records({{0x27a000, 0x2000}, {0x270000, 0x8000}, {0x278000, 0x2000}}), true},
        {"the longest run", records({{0x300000, 0xff00}, {0x30ff00, 0xff}}), true},
        {"a run one byte longer", records({{0x300000, 0xff00}, {0x30ff00, 0x100}}), false},
        {"a byte between", records({{0x300000, 0xff00}, {0x30ff01, 0xff00}}), true},
        {"a whole 64 KiB block", records({{0x3e0000, 0x10000}}), false},
        {"more records than Mednafen takes", many, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saves::mednafen_holds(c.records), c.holds) << c.name;
}

TEST(SaveFileTest, AFileWithoutRecordsIsASave)
{
    // Only the 8-byte header is left, and both layouts read it as the same empty list.
    const saves::ParsedSave parsed = parse(saves::save_file_bytes({}));
    ASSERT_TRUE(parsed.save) << parsed.error;
    EXPECT_TRUE(parsed.save->records.empty());
}

struct Malformed {
    const char* name;
    std::vector<unsigned char> bytes;
    std::string error;  // the whole message
};

// Takes its bytes by value, so the caller's good file stays whole for the other cases.
std::vector<unsigned char> with_size(std::vector<unsigned char> bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

std::vector<Malformed> malformed_files()
{
    // The good file is 8 + (8 + 256) + (8 + 512) = 792 bytes long, the number the messages below
    // quote. Changing these sizes changes those texts.
    const std::vector<RawRecord> two = {{0x278000, counting_bytes(0x100)}, {0x27a000, counting_bytes(0x200)}};
    const std::vector<unsigned char> good = raw_save_bytes({SaveLayout::Mednafen, two});
    RawSave more_counted{SaveLayout::Mednafen, two};
    more_counted.count = 3;
    RawSave fewer_counted{SaveLayout::Mednafen, two};
    // The walk stops after the first record, at byte 272, and 792 - 272 = 520 bytes are left over.
    fewer_counted.count = 1;
    RawSave long_record{SaveLayout::Mednafen, two};
    // One byte more than the 0x200 the record holds. It is the last record, so it runs past the
    // end of the file instead of into another header.
    long_record.records[1].length = 0x201;
    RawSave bad_id{SaveLayout::Mednafen, two};
    bad_id.id = 0x0054;
    RawSave truncated{SaveLayout::Mednafen, two};
    // Only the header's total is changed, to 808; the file itself keeps its 792 bytes.
    truncated.total = static_cast<std::uint32_t>(good.size() + 16);
    std::vector<unsigned char> trailing = good;
    trailing.insert(trailing.end(), 5, 0);
    std::vector<unsigned char> huge(saves::kLargestSaveFile + 1, 0);
    // With a right identifier the file cannot be refused for its first bytes. Its total of 0 is
    // wrong too, so the expected message also shows that the size limit is tested before the
    // total.
    huge[0] = 0x53;
    // Messages number records from 1 in file order. In the overlapping case the first record ends
    // at 0x27a200 and the third starts at 0x27a1ff, one byte inside it, while the second lies
    // elsewhere, so the numbers have to survive any sorting by address. The case past chip 1 needs
    // RACE's layout because 65537 does not fit 16 bits.
    return {
        {"empty", {}, "only 0 bytes, too short for a save file's header"},
        {"short header", with_size(good, 7), "only 7 bytes, too short for a save file's header"},
        {"bad identifier", raw_save_bytes(bad_id), "starts with 0x0054, not a save file's identifier 0x0053"},
        {"truncated", with_size(good, good.size() - 1),
         "the header gives a length of 792 bytes, but the file has 791"},
        {"total past the end", raw_save_bytes(truncated),
         "the header gives a length of 808 bytes, but the file has 792"},
        {"trailing bytes", trailing, "the header gives a length of 792 bytes, but the file has 797"},
        {"more records counted", raw_save_bytes(more_counted),
         "the header counts 3 records, but the file ends within record 3's header"},
        {"fewer records counted", raw_save_bytes(fewer_counted),
         "the header counts 1 records, but 520 bytes follow the last"},
        {"record past the end", raw_save_bytes(long_record),
         "record 2 (0x27a000, 513 bytes) runs past the end of the file"},
        {"empty record", raw_save_bytes({SaveLayout::Mednafen, {{0x278000, {}}}}),
         "record 1 (0x278000, 0 bytes) is empty (Mednafen keeps merged records' lengths in 16 bits, so 64 KiB of "
         "them comes back as 0)"},
        {"below the cartridge", raw_save_bytes({SaveLayout::Mednafen, {two[0], {0x1fff00, counting_bytes(0x100)}}}),
         "record 2 (0x1fff00, 256 bytes) lies outside the cartridge's addresses (0x200000 to 0x3fffff, 0x800000 "
         "to 0x9fffff)"},
        {"across chip 0's end", raw_save_bytes({SaveLayout::Mednafen, {{0x3fff00, counting_bytes(0x200)}}}),
         "record 1 (0x3fff00, 512 bytes) lies outside the cartridge's addresses (0x200000 to 0x3fffff, 0x800000 "
         "to 0x9fffff)"},
        {"between the chips", raw_save_bytes({SaveLayout::Mednafen, {{0x400000, counting_bytes(1)}}}),
         "record 1 (0x400000, 1 bytes) lies outside the cartridge's addresses (0x200000 to 0x3fffff, 0x800000 "
         "to 0x9fffff)"},
        {"past chip 1", raw_save_bytes({SaveLayout::Race, {{0x9f0000, counting_bytes(0x10001)}}}),
         "record 1 (0x9f0000, 65537 bytes) lies outside the cartridge's addresses (0x200000 to 0x3fffff, 0x800000 "
         "to 0x9fffff)"},
        {"overlapping", raw_save_bytes({SaveLayout::Mednafen, {two[1], {0x300000, {1}}, {0x27a1ff, {2, 3}}}}),
         "records 1 and 3 overlap at 0x27a1ff"},
        {"huge", huge, "larger than 16 MiB, the most Mednafen loads, so not a save file"},
    };
}

TEST(SaveFileTest, EveryMalformedFileIsRefusedWithItsReason)
{
    for (const Malformed& file : malformed_files()) {
        const saves::ParsedSave parsed = parse(file.bytes);
        // Not an ASSERT, so one wrong case does not hide the ones after it.
        EXPECT_FALSE(parsed.save) << file.name;
        EXPECT_EQ(parsed.error, file.error) << file.name;
    }
}

TEST(SaveFileTest, ConsoleAddressesOfBothChips)
{
    // The first 0x200000 bytes of the cartridge appear at 0x200000 and the next 0x200000 at
    // 0x800000, so the offset to add jumps from 0x200000 to 0x600000 at the second chip.
    EXPECT_EQ(saves::console_address(0), 0x200000u);
    EXPECT_EQ(saves::console_address(0x1fffff), 0x3fffffu);
    EXPECT_EQ(saves::console_address(0x200000), 0x800000u);
    EXPECT_EQ(saves::console_address(0x3fffff), 0x9fffffu);
    EXPECT_EQ(saves::cartridge_offset(0x3fa000, 0x2000), 0x1fa000u);
    EXPECT_EQ(saves::cartridge_offset(0x9fa000, 0x2000), 0x3fa000u);
    // From 0x3fa000 the chip has 0x6000 bytes left, so this range is one byte too long. It is
    // refused and not carried on into chip 1, whose addresses do not follow on.
    EXPECT_FALSE(saves::cartridge_offset(0x3fa000, 0x6001));
    EXPECT_FALSE(saves::cartridge_offset(0x1fffff, 1));
}

}  // namespace
}  // namespace orvik::test
