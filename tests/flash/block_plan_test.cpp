// What a block needs, from what it holds and what it must hold.
#include <gtest/gtest.h>

#include <vector>

#include "flash/block_plan.h"

namespace orvik::test {
namespace {

using flash::BlockAction;

TEST(BlockPlan, EraseOnlyWhereABitMustGoFromZeroToOne)
{
    const struct {
        const char* name;
        std::vector<unsigned char> now, wanted;
        BlockAction action;
        std::vector<std::uint32_t> to_program;  // after the action
    } cases[] = {
        {"equal", {0x12, 0xFF, 0x00}, {0x12, 0xFF, 0x00}, BlockAction::Skip, {}},
        {"bits cleared only", {0xFF, 0xF0, 0x3C}, {0x7F, 0xF0, 0x0C}, BlockAction::Program, {0, 2}},
        {"a bit set", {0xFF, 0x70, 0x00}, {0x00, 0xF0, 0xFF}, BlockAction::EraseAndProgram, {0, 1}},
        {"blank to anything", {0xFF, 0xFF, 0xFF}, {0xA5, 0xFF, 0x00}, BlockAction::Program, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = static_cast<std::uint32_t>(c.now.size());
        EXPECT_EQ(flash::plan_block(c.now.data(), c.wanted.data(), size), c.action);
        // After an erase the block holds 0xFF, and only the rest is programmed.
        const std::vector<unsigned char> erased(size, 0xFF);
        const auto& from = c.action == BlockAction::EraseAndProgram ? erased : c.now;
        EXPECT_EQ(flash::bytes_to_program(from.data(), c.wanted.data(), size), c.to_program);
    }
}

}  // namespace
}  // namespace orvik::test
