#include "flash/flash_outcome.h"

namespace orvik::flash {

const BlockRecord* FlashOutcome::half_written() const
{
    for (const BlockRecord& block : blocks) {
        if (block.state == BlockRecord::State::Failed || block.state == BlockRecord::State::Interrupted)
            return &block;
    }
    return nullptr;
}

}  // namespace orvik::flash
