// The records a save takes: differing pages, runs Mednafen can hold, never
// the ranges left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "saves/console_address.h"
#include "saves/save_plan.h"

namespace orvik::test {
namespace {

using saves::ByteRange;
using saves::SaveRecord;

// Offsets below 0x200000 belong to chip 0 and the rest to chip 1. The planner is given offsets
// like these, but its records carry console addresses: 0x1fa000 becomes 0x3fa000, and 0x3fa000
// becomes 0x9fa000.
constexpr std::uint32_t kSize = 0x400000;  // two 16 Mbit chips
// Their system blocks.
const std::vector<ByteRange> kSystemBlocks = {{0x1fc000, 0x200000}, {0x3fc000, 0x400000}};

// A range of image offsets, not of console addresses.
struct Change {
    std::uint32_t offset;
    std::uint32_t count;
};

struct PlanCase {
    const char* name;
    std::vector<Change> changes;        // bytes of the image that differ from the clean one
    std::vector<SaveRecord> expected;  // address and size; the data are the image's
};

// Inverting a byte makes it differ from the clean one whatever its value, which a fixed fill would
// not. Changes in one list must not overlap, as a byte inverted twice is clean again, and they
// must lie within the image.
std::vector<unsigned char> changed(const std::vector<unsigned char>& clean, const std::vector<Change>& changes)
{
    std::vector<unsigned char> image = clean;
    for (const Change& change : changes) {
        for (std::uint32_t i = 0; i < change.count; ++i)
            image[change.offset + i] = static_cast<unsigned char>(~image[change.offset + i]);
    }
    return image;
}

std::vector<unsigned char> clean_image()
{
    std::vector<unsigned char> image(kSize);
    // As 7 * 256 is a multiple of 256, the first term alone would make all 256-byte pages alike.
    // The second adds 1 every 512 bytes, so data taken from a wrong place are likely to show.
    for (std::uint32_t i = 0; i < kSize; ++i)
        image[i] = static_cast<unsigned char>(i * 7 + (i >> 9));
    return image;
}

// The clean image with records written over it, as Mednafen loads them.
std::vector<unsigned char> with_records(std::vector<unsigned char> image, const std::vector<SaveRecord>& records)
{
    for (const SaveRecord& record : records) {
        const auto offset = saves::cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size()));
        EXPECT_TRUE(offset);
        // The EXPECT above does not stop the function, so an address outside the cartridge must
        // not be used here.
        if (offset)
            std::copy(record.data.begin(), record.data.end(), image.begin() + *offset);
    }
    return image;
}

// Stands for a record's place and length only; its zeros are not compared with anything.
SaveRecord sized(std::uint32_t address, std::size_t size)
{
    return {address, std::vector<unsigned char>(size)};
}

TEST(SavePlanTest, OneRecordForEachRunOfDifferingPages)
{
    // Differences are widened to whole 256-byte pages. Two bytes at 0x1fa0ff straddle two pages
    // and give one record of 0x200. A change from 0x1fbf00 to 0x1fc100 keeps only the page before
    // the system block. Offsets 0x1f0000 and 0x200000 land on different chips, so each gets its
    // own record.
    const std::vector<PlanCase> cases = {
        {"no change", {}, {}},
        {"one byte", {{0x1fa010, 1}}, {sized(0x3fa000, 0x100)}},
        {"two pages that touch", {{0x1fa0ff, 2}}, {sized(0x3fa000, 0x200)}},
        {"a page between", {{0x1fa000, 1}, {0x1fa200, 1}}, {sized(0x3fa000, 0x100), sized(0x3fa200, 0x100)}},
        {"across blocks", {{0x1f9f00, 0x200}}, {sized(0x3f9f00, 0x200)}},
        {"the system block left out", {{0x1fbf00, 0x200}, {0x3fd000, 5}}, {sized(0x3fbf00, 0x100)}},
        {"chip 0's end and chip 1's start", {{0x1f0000, 1}, {0x200000, 1}},
         {sized(0x3f0000, 0x100), sized(0x800000, 0x100)}},
        {"both chips' save blocks", {{0x1f8000, 0x4000}, {0x3fa000, 0x2000}},
         {sized(0x3f8000, 0x4000), sized(0x9fa000, 0x2000)}},
        {"the longest page run", {{0x100000, 0xff00}}, {sized(0x300000, 0xff00)}},
    };
    const std::vector<unsigned char> clean = clean_image();
    for (const PlanCase& c : cases) {
        const std::vector<unsigned char> image = changed(clean, c.changes);
        const saves::SavePlan plan = saves::plan_differences(clean.data(), image.data(), kSize, kSystemBlocks);
        EXPECT_EQ(plan.error, "") << c.name;
        // Stops here on a mismatch, as the loop below indexes both lists.
        ASSERT_EQ(plan.records.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(plan.records[i].address, c.expected[i].address) << c.name << " record " << i;
            EXPECT_EQ(plan.records[i].data.size(), c.expected[i].data.size()) << c.name << " record " << i;
        }
        // Records written over the clean image must give the changed one, except that the system
        // blocks stay clean because the plan leaves them out.
        std::vector<unsigned char> expected = image;
        std::copy(clean.begin() + 0x1fc000, clean.begin() + 0x200000, expected.begin() + 0x1fc000);
        std::copy(clean.begin() + 0x3fc000, clean.begin() + 0x400000, expected.begin() + 0x3fc000);
        EXPECT_TRUE(with_records(clean, plan.records) == expected) << c.name;
    }
}

// A run Mednafen would lose is cut where a byte is the clean image's, so no
// records touch and none is longer than 16 bits tell.
TEST(SavePlanTest, RunsOf64KiBAreCutWhereAByteIsUnchanged)
{
    const std::vector<unsigned char> clean = clean_image();
    // 192 KiB of differences, the same as clean at two bytes only.
    std::vector<unsigned char> image = changed(clean, {{0x100000, 0x30000}});
    image[0x108000] = clean[0x108000];
    image[0x118000] = clean[0x118000];
    image[0x127000] = clean[0x127000];
    const saves::SavePlan plan = saves::plan_differences(clean.data(), image.data(), kSize, kSystemBlocks);
    ASSERT_EQ(plan.error, "");
    ASSERT_EQ(plan.records.size(), 4u);
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        EXPECT_LE(plan.records[i].data.size(), saves::kLongestRun);
        if (i > 0) {
            // Strictly greater, so at least one byte lies between two records. Mednafen merges
            // those that touch, which would bring the long run back.
            EXPECT_GT(plan.records[i].address, plan.records[i - 1].address + plan.records[i - 1].data.size());
        }
    }
    EXPECT_EQ(plan.records[0].address, 0x300000u);
    EXPECT_EQ(plan.records[0].data.size(), 0x8000u);
    // The record starts one past the unchanged byte at 0x308000, so a cut run need not begin on a
    // page boundary.
    EXPECT_EQ(plan.records[1].address, 0x308001u);
    EXPECT_TRUE(with_records(clean, plan.records) == image);
}

TEST(SavePlanTest, AnUnbrokenRunOf64KiBIsRefused)
{
    const std::vector<unsigned char> clean = clean_image();
    // 0x10000 bytes is one more than 16 bits can tell, and no byte inside equals the clean
    // image's, so there is nowhere to cut.
    const std::vector<unsigned char> image = changed(clean, {{0x100000, 0x10000}});
    const saves::SavePlan plan = saves::plan_differences(clean.data(), image.data(), kSize, kSystemBlocks);
    // A refused plan carries no partial list of records along with its error.
    EXPECT_TRUE(plan.records.empty());
    EXPECT_EQ(plan.error,
              "the cartridge differs from the clean image in every byte from 0x300000 for 64 KiB, a record longer "
              "than Mednafen loads");
}

TEST(SavePlanTest, MoreRecordsThanMednafenLoadsAreRefused)
{
    const std::vector<unsigned char> clean = clean_image();
    std::vector<Change> changes;
    // One changed byte in every second page leaves a clean page between, so nothing joins up.
    // Counting from 0 up to and including the limit of 256 gives 257 runs.
    for (std::uint32_t i = 0; i <= saves::kMostRecords; ++i)
        changes.push_back({i * 0x200, 1});
    const std::vector<unsigned char> image = changed(clean, changes);
    const saves::SavePlan plan = saves::plan_differences(clean.data(), image.data(), kSize, kSystemBlocks);
    EXPECT_TRUE(plan.records.empty());
    EXPECT_EQ(plan.error,
              "the cartridge differs from the clean image in 257 places, more than the 256 records Mednafen loads");
}

TEST(SavePlanTest, WholeRangesInAddressOrder)
{
    const std::vector<unsigned char> image = clean_image();
    // Takes no clean image: each range is copied whole, changed or not. They are given in reverse,
    // one on each chip, to show both the sorting and the two address conversions.
    const std::vector<SaveRecord> records =
        saves::whole_ranges(image.data(), {{0x3f8000, 0x3fa000}, {0x1f0000, 0x1f8000}});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (SaveRecord{0x3f0000, {image.begin() + 0x1f0000, image.begin() + 0x1f8000}}));
    EXPECT_EQ(records[1], (SaveRecord{0x9f8000, {image.begin() + 0x3f8000, image.begin() + 0x3fa000}}));
}

}  // namespace
}  // namespace orvik::test
