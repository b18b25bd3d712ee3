// The flash chips these cartridges carry: sizes and block maps from the device code.
#include <gtest/gtest.h>

#include "device/flash_geometry.h"

namespace orvik::test {
namespace {

TEST(FlashChipSize, KnownMakersAndDevices)
{
    struct Case {
        unsigned char manufacturer, device;
        std::uint32_t size;
    };
    const Case cases[] = {
        {0x98, 0xAB, 0x80000},  {0x98, 0x2C, 0x100000}, {0x98, 0x2F, 0x200000}, {0xEC, 0xAB, 0x80000},
        {0xEC, 0x2F, 0x200000}, {0xB0, 0x2C, 0x100000}, {0xB0, 0x2F, 0x200000},
        {0x01, 0x2F, 0},  // a maker these cartridges do not use
        {0x98, 0x2D, 0},  // a device they do not use
        {0xFF, 0xFF, 0},  // a mask ROM's bytes, or no chip
        {0x2F, 0x98, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(device::flash_chip_size(c.manufacturer, c.device), c.size)
            << std::hex << int(c.manufacturer) << " " << int(c.device);
}

TEST(FlashGeometry, BlockMapOfEachChip)
{
    struct Case {
        unsigned char device;
        std::uint32_t size;
        std::size_t blocks;  // the last is the system block
    };
    for (const Case& c : {Case{0xAB, 0x80000, 11}, Case{0x2C, 0x100000, 19}, Case{0x2F, 0x200000, 35}}) {
        SCOPED_TRACE(c.blocks);
        const auto geometry = device::flash_geometry(c.device);
        ASSERT_TRUE(geometry);
        EXPECT_EQ(geometry->size(), c.size);
        ASSERT_EQ(geometry->block_count(), c.blocks);
        EXPECT_EQ(geometry->system_block(), c.blocks - 1);
        const std::size_t main = c.blocks - 4;
        // 64 KiB blocks, then 32, 8, 8 and 16 KiB in the top 64 KiB.
        const device::FlashBlock top[] = {{c.size - 0x10000, 0x8000},
                                          {c.size - 0x8000, 0x2000},
                                          {c.size - 0x6000, 0x2000},
                                          {c.size - 0x4000, 0x4000}};
        std::uint32_t next = 0;
        for (std::size_t i = 0; i < c.blocks; ++i) {
            const device::FlashBlock block = geometry->block(i);
            EXPECT_EQ(block.offset, next) << "the blocks follow each other, block " << i;
            EXPECT_EQ(block.size, i < main ? 0x10000u : top[i - main].size) << i;
            EXPECT_EQ(geometry->block_at(block.offset), i);
            EXPECT_EQ(geometry->block_at(block.offset + block.size - 1), i);
            next = block.offset + block.size;
        }
        EXPECT_EQ(next, c.size);
    }
    EXPECT_FALSE(device::flash_geometry(0x2D));
}

}  // namespace
}  // namespace orvik::test
