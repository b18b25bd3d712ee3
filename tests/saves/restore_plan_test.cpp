// What putting a save onto a cartridge touches, and the records refused.
#include <gtest/gtest.h>

#include <vector>

#include "saves/restore_plan.h"

namespace orvik::test {
namespace {

using saves::ChipArea;
using saves::SaveRecord;

// Each area starts at its chip's offset in the cartridge image, not at its console address: the
// second chip starts at 0x200000 here, while records reach it from 0x800000.
const std::vector<ChipArea> kOne4Mbit = {{0, device::FlashGeometry(0x80000)}};
const std::vector<ChipArea> kOne16Mbit = {{0, device::FlashGeometry(0x200000)}};
const std::vector<ChipArea> kTwo16Mbit = {{0, device::FlashGeometry(0x200000)},
                                          {0x200000, device::FlashGeometry(0x200000)}};
const std::vector<ChipArea> k16MbitAnd4Mbit = {{0, device::FlashGeometry(0x200000)},
                                               {0x200000, device::FlashGeometry(0x80000)}};

// The filler byte has no bearing on these tests, which look only at where a record lies and how
// long it is.
SaveRecord sized(std::uint32_t address, std::size_t size)
{
    return {address, std::vector<unsigned char>(size, 0x11)};
}

TEST(RestorePlanTest, TheBlocksTheRecordsTouchOnceEachInOrder)
{
    // index counts within the chip, but begin and end are offsets in the whole image, end not
    // included: chip 1's block 32 starts at 0x200000 + 0x1f8000 = 0x3f8000.
    struct Touched {
        int chip;
        std::size_t index;
        std::uint32_t begin;
        std::uint32_t end;
    };
    // Console address 0x3fa010 is offset 0x1fa010, inside block 33. The record at 0x3f7f00 ends at
    // 0x3f8100, past the boundary at 0x3f8000, so it touches two blocks. The last two cases give
    // the higher address first and still expect ascending blocks.
    const struct {
        const char* name;
        std::vector<ChipArea> chips;
        std::vector<SaveRecord> records;
        std::vector<Touched> blocks;
    } cases[] = {
        {"an 8 KiB block", kOne16Mbit, {sized(0x3fa010, 0x100)}, {{0, 33, 0x1fa000, 0x1fc000}}},
        {"a 64 KiB block", kOne16Mbit, {sized(0x3e0100, 0x300)}, {{0, 30, 0x1e0000, 0x1f0000}}},
        {"across a block boundary", kOne16Mbit, {sized(0x3f7f00, 0x200)},
         {{0, 31, 0x1f0000, 0x1f8000}, {0, 32, 0x1f8000, 0x1fa000}}},
        {"two records in one block, out of order", kOne4Mbit, {sized(0x27a100, 0x10), sized(0x27a000, 0x10)},
         {{0, 9, 0x7a000, 0x7c000}}},
        {"both chips", kTwo16Mbit, {sized(0x9f8000, 0x100), sized(0x200000, 1)},
         {{0, 0, 0, 0x10000}, {1, 32, 0x3f8000, 0x3fa000}}},
    };
    for (const auto& c : cases) {
        const saves::RestorePlan plan = saves::plan_restore(c.records, c.chips);
        EXPECT_EQ(plan.error, "") << c.name;
        // ASSERT, as the loop below indexes plan.blocks by the expected count.
        ASSERT_EQ(plan.blocks.size(), c.blocks.size()) << c.name;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(plan.blocks[i].chip, c.blocks[i].chip) << c.name;
            EXPECT_EQ(plan.blocks[i].index, c.blocks[i].index) << c.name;
            EXPECT_EQ(plan.blocks[i].range.begin, c.blocks[i].begin) << c.name;
            EXPECT_EQ(plan.blocks[i].range.end, c.blocks[i].end) << c.name;
        }
    }
}

TEST(RestorePlanTest, RecordsOffTheChipsOrInASystemBlockAreRefused)
{
    // Records are numbered from 1. The one at 0x3fbf00 starts in a usable block but ends at
    // 0x3fc100, 0x100 bytes into the system block. 0x280000 and 0x880000 are the first addresses
    // past a 512 KiB chip at 0x200000 and at 0x800000.
    const struct {
        const char* name;
        std::vector<ChipArea> chips;
        std::vector<SaveRecord> records;
        std::string error;
    } cases[] = {
        {"a system block", kOne16Mbit, {sized(0x3fa000, 0x100), sized(0x3fbf00, 0x200)},
         "record 2 (0x3fbf00, 512 bytes) lies in chip 0's system block (0x3fc000 to 0x3fffff), which the console's "
         "system program tests and a save never writes"},
        {"chip 1's system block", kTwo16Mbit, {sized(0x9fff00, 0x100)},
         "record 1 (0x9fff00, 256 bytes) lies in chip 1's system block (0x9fc000 to 0x9fffff), which the console's "
         "system program tests and a save never writes"},
        {"beyond a small chip", kOne4Mbit, {sized(0x27a000, 0x100), sized(0x280000, 0x100)},
         "record 2 (0x280000, 256 bytes) lies beyond the cartridge's flash chips (one chip of 512 KiB)"},
        {"on a chip 1 that is not there", kOne16Mbit, {sized(0x800000, 0x100)},
         "record 1 (0x800000, 256 bytes) lies beyond the cartridge's flash chips (one chip of 2048 KiB)"},
        {"beyond a smaller chip 1", k16MbitAnd4Mbit, {sized(0x880000, 0x100)},
         "record 1 (0x880000, 256 bytes) lies beyond the cartridge's flash chips (two chips, of 2048 and 512 KiB)"},
    };
    for (const auto& c : cases) {
        const saves::RestorePlan plan = saves::plan_restore(c.records, c.chips);
        EXPECT_EQ(plan.error, c.error) << c.name;
        // One bad record refuses the whole plan, even where the record before it was fine, so a
        // save is never planned in part.
        EXPECT_TRUE(plan.blocks.empty()) << c.name;
    }
}

TEST(RestorePlanTest, ABlockPatchedWithTheBytesThatFallInIt)
{
    // In console addresses the block runs from 0x3f8000 up to 0x3fa000, which is what the records
    // below are cut to.
    const saves::ChipBlock block{0, 32, {0x1f8000, 0x1fa000}};
    std::vector<unsigned char> bytes(0x2000, 0xee);
    const std::vector<SaveRecord> records = {
        {0x3f7ff0, std::vector<unsigned char>(0x20, 0x01)},  // its last 16 bytes fall in the block
        {0x3f9ff8, std::vector<unsigned char>(0x10, 0x02)},  // its first 8
        {0x3f9000, {0x03, 0x04}},
        {0x9f8000, {0x05}},  // chip 1
    };
    saves::patch_block(block, records, bytes.data());
    // The record at 0x3f9000 lands at 0x3f9000 - 0x3f8000 = 0x1000. The one for chip 1 has the
    // same offset within its chip as this block, so mixing up the chips would put 0x05 into byte
    // 0. Bytes no record covers stay 0xee.
    std::vector<unsigned char> expected(0x2000, 0xee);
    std::fill(expected.begin(), expected.begin() + 0x10, 0x01);
    std::fill(expected.end() - 8, expected.end(), 0x02);
    expected[0x1000] = 0x03;
    expected[0x1001] = 0x04;
    EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace orvik::test
