/*
 * Turns the probe's chip identifiers into flash areas, then picks blocks from them by counting
 * down from each chip's system block. The ranges handed out are cartridge offsets, with the chip's
 * base already added.
 */
#include "saves/save_areas.h"

#include "device/cartridge_layout.h"

namespace orvik::saves {

namespace {

std::optional<device::FlashGeometry> geometry_of(const backup::FlashIdentifier& id)
{
    // The size lookup takes both identifier bytes and acts as the test for a known chip; the
    // geometry is looked up from the second byte alone.
    if (device::flash_chip_size(id[0], id[1]) == 0)
        return std::nullopt;
    return device::flash_geometry(id[1]);
}

ByteRange range_of(const ChipArea& chip, std::size_t block)
{
    const device::FlashBlock found = chip.geometry.block(block);
    return {chip.base + found.offset, chip.base + found.offset + found.size};
}

}  // namespace

std::vector<ChipArea> recognised_chips(const backup::ChipProbe& probe)
{
    std::vector<ChipArea> chips;
    const auto first = geometry_of(probe.first);
    if (!first)
        return chips;
    chips.push_back({0, *first});
    // A second chip counts only behind a first one that fills its whole span.
    if (probe.second && first->size() == device::kSecondChipBase) {
        if (const auto second = geometry_of(*probe.second))
            chips.push_back({device::kSecondChipBase, *second});
    }
    return chips;
}

std::vector<ChipBlock> usual_save_blocks(const std::vector<ChipArea>& chips)
{
    std::vector<ChipBlock> blocks;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const std::size_t system = chips[i].geometry.system_block();
        // Three blocks below the system block must exist, or this unsigned subtraction wraps.
        for (std::size_t block = system - 3; block < system; ++block)
            blocks.push_back({static_cast<int>(i), block, range_of(chips[i], block)});
    }
    return blocks;
}

std::vector<ByteRange> system_blocks(const std::vector<ChipArea>& chips)
{
    std::vector<ByteRange> ranges;
    for (const ChipArea& chip : chips)
        ranges.push_back(range_of(chip, chip.geometry.system_block()));
    return ranges;
}

}  // namespace orvik::saves
