// Where on a cartridge's flash chips saves lie: the blocks games usually save
// to, and the system block, which a save never takes.
#pragma once

#include <cstdint>
#include <vector>

#include "backup/chip_probe.h"
#include "device/flash_geometry.h"
#include "saves/save_plan.h"

namespace orvik::saves {

struct ChipArea {
    std::uint32_t base;  // the cartridge offset of its first byte
    device::FlashGeometry geometry;
};

// The chips the probe recognised, in address order: none when chip 0 is no
// known flash chip; chip 0 alone when chip 1 is not one.
std::vector<ChipArea> recognised_chips(const backup::ChipProbe& probe);

struct ChipBlock {
    int chip;           // 0 or 1
    std::size_t index;  // among its chip's blocks
    ByteRange range;    // cartridge offsets
};

// Of each chip, the 32 KiB block and both 8 KiB blocks below its system
// block, where games usually save.
std::vector<ChipBlock> usual_save_blocks(const std::vector<ChipArea>& chips);

// Each chip's system block, which the console's system program tests.
std::vector<ByteRange> system_blocks(const std::vector<ChipArea>& chips);

}  // namespace orvik::saves
