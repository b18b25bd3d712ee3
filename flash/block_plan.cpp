/*
 * Decides for a block whether to skip, program or erase it, and lists the bytes to program, from
 * comparing bytes alone.
 */
#include "flash/block_plan.h"

namespace orvik::flash {

BlockAction plan_block(const unsigned char* now, const unsigned char* wanted, std::uint32_t size)
{
    bool same = true;
    for (std::uint32_t i = 0; i < size; ++i) {
        // Wanted 0x1F over 0x0F needs bit 4 set (0x0F & 0x1F is 0x0F), so the block is erased;
        // 0x0F over 0x1F passes.
        if ((now[i] & wanted[i]) != wanted[i])
            return BlockAction::EraseAndProgram;
        same = same && now[i] == wanted[i];
    }
    return same ? BlockAction::Skip : BlockAction::Program;
}

std::vector<std::uint32_t> bytes_to_program(const unsigned char* now, const unsigned char* wanted, std::uint32_t size)
{
    std::vector<std::uint32_t> offsets;
    for (std::uint32_t i = 0; i < size; ++i) {
        if (now[i] != wanted[i])
            offsets.push_back(i);
    }
    return offsets;
}

}  // namespace orvik::flash
