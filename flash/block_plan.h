// What writing a block takes, from what it holds and what it must hold.
#pragma once

#include <cstdint>
#include <vector>

namespace orvik::flash {

enum class BlockAction {
    Skip,             // it holds what it must
    Program,          // programming alone gets there: no bit goes from 0 to 1
    EraseAndProgram,  // some bit must go from 0 to 1, which only an erase does
};

BlockAction plan_block(const unsigned char* now, const unsigned char* wanted, std::uint32_t size);

// The offsets in the block to program after the action, which has left it
// holding now (all 0xFF after an erase): where wanted differs. Programming
// one of these can only clear bits, so plan_block must allow it.
std::vector<std::uint32_t> bytes_to_program(const unsigned char* now, const unsigned char* wanted, std::uint32_t size);

}  // namespace orvik::flash
