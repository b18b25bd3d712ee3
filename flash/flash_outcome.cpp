/*
 * Sums up a run's block records: which block may be half-written, and how the system blocks of all
 * chips ended, as one worst state.
 */
#include "flash/flash_outcome.h"

#include <algorithm>

namespace orvik::flash {

const BlockRecord* FlashOutcome::half_written() const
{
    for (const BlockRecord& block : blocks) {
        if (block.state == BlockRecord::State::Failed || block.state == BlockRecord::State::Interrupted)
            return &block;
    }
    return nullptr;
}

FlashOutcome::SystemBlock FlashOutcome::system_block() const
{
    SystemBlock worst = SystemBlock::Unchanged;
    for (const BlockRecord& block : blocks) {
        if (!block.system)
            continue;
        SystemBlock now = SystemBlock::Unchanged;
        // Holds only if the state below is Untouched or Skipped; any other state overrides the
        // plan.
        if (block.plan == BlockRecord::Plan::LeftAlone)
            now = SystemBlock::LeftAlone;
        switch (block.state) {
        case BlockRecord::State::Written:
            now = SystemBlock::Written;
            break;
        case BlockRecord::State::Protected:
            now = SystemBlock::Protected;
            break;
        case BlockRecord::State::Interrupted:
            now = SystemBlock::Interrupted;
            break;
        case BlockRecord::State::Failed:
            now = SystemBlock::Failed;
            break;
        case BlockRecord::State::Untouched:
        case BlockRecord::State::Skipped:
            break;
        }
        // SystemBlock's enumerators run from mildest to worst, so max works: Written on one chip
        // and Failed on the other give Failed. A new enumerator must keep that order.
        worst = std::max(worst, now);
    }
    return worst;
}

bool FlashOutcome::system_block_changed() const
{
    const SystemBlock state = system_block();
    return state == SystemBlock::Written || state == SystemBlock::Interrupted || state == SystemBlock::Failed;
}

}  // namespace orvik::flash
