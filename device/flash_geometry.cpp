/*
 * Maps flash identifier codes to chip sizes, and sizes to block layouts computed without a table
 * for each chip. Main blocks are numbered from 0, and the four blocks of kTopBlocks follow them.
 * block and block_at must split at the same place, 64 KiB below the end, to stay each other's
 * inverse.
 */
#include "device/flash_geometry.h"

#include <iterator>

namespace orvik::device {

namespace {

constexpr struct {
    unsigned char code;
    const char* name;
} kManufacturers[] = {
    {0x98, "Toshiba"},
    {0xEC, "Samsung"},
    {0xB0, "Sharp"},
};

constexpr std::uint32_t kMainBlock = 0x10000;
// The top 64 KiB, from its start.
constexpr FlashBlock kTopBlocks[] = {{0x0000, 0x8000}, {0x8000, 0x2000}, {0xA000, 0x2000}, {0xC000, 0x4000}};
constexpr std::size_t kTopBlockCount = std::size(kTopBlocks);

}  // namespace

std::size_t FlashGeometry::block_count() const
{
    // For 0x80000 bytes: 8 units of 64 KiB, less the split one, plus its 4 parts, makes 11 blocks.
    return size_ / kMainBlock - 1 + kTopBlockCount;
}

FlashBlock FlashGeometry::block(std::size_t index) const
{
    const std::size_t main_blocks = size_ / kMainBlock - 1;
    if (index < main_blocks)
        return {static_cast<std::uint32_t>(index) * kMainBlock, kMainBlock};
    // index must be below block_count(), or this reads past the table. In a 0x80000 chip, index 8
    // is top entry 1: 0x70000 + 0x8000 = 0x78000, 8 KiB long.
    const FlashBlock top = kTopBlocks[index - main_blocks];
    return {size_ - kMainBlock + top.offset, top.size};
}

std::size_t FlashGeometry::block_at(std::uint32_t offset) const
{
    const std::size_t main_blocks = size_ / kMainBlock - 1;
    if (offset < size_ - kMainBlock)
        return offset / kMainBlock;
    const std::uint32_t in_top = offset - (size_ - kMainBlock);
    std::size_t index = 0;
    // Moves on while the next block starts at or before the offset. In a 0x80000 chip, 0x7A000
    // gives in_top 0xA000, which stops at entry 2, so the result is 7 + 2 = 9.
    while (index + 1 < kTopBlockCount && in_top >= kTopBlocks[index + 1].offset)
        ++index;
    return main_blocks + index;
}

std::optional<FlashGeometry> flash_geometry(unsigned char device_code)
{
    switch (device_code) {
    case 0xAB:
        return FlashGeometry(0x80000);  // 4 Mbit
    case 0x2C:
        return FlashGeometry(0x100000);  // 8 Mbit
    case 0x2F:
        return FlashGeometry(0x200000);  // 16 Mbit
    default:
        return std::nullopt;
    }
}

const char* flash_maker_name(unsigned char manufacturer)
{
    for (const auto& maker : kManufacturers) {
        if (maker.code == manufacturer)
            return maker.name;
    }
    return nullptr;
}

std::uint32_t flash_chip_size(unsigned char manufacturer, unsigned char device_code)
{
    if (!flash_maker_name(manufacturer))
        return 0;
    const auto geometry = flash_geometry(device_code);
    return geometry ? geometry->size() : 0;
}

}  // namespace orvik::device
