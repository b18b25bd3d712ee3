#include "manager/flash_progress.h"

#include <algorithm>

namespace orvik::manager {

void FlashProgress::phase(flash::FlashPhase phase, std::uint32_t size)
{
    switch (phase) {
    case flash::FlashPhase::Backup:
        reading_ = RunPhase::Reading;
        break;
    case flash::FlashPhase::Compare:
    case flash::FlashPhase::FinalCompare:
        reading_ = RunPhase::Verifying;
        break;
    case flash::FlashPhase::Write:
        return;
    }
    reading(0, size);
}

void FlashProgress::reading(std::uint32_t bytes, std::uint32_t size)
{
    reports_.progress(reading_, bytes, size);
}

void FlashProgress::block_step(const flash::BlockRecord&, flash::BlockStep step)
{
    // A block read back stays under writing: the bar counts bytes programmed.
    writing_ = step == flash::BlockStep::Erasing ? RunPhase::Erasing : RunPhase::Writing;
    reports_.progress(writing_, done_, total_);
}

void FlashProgress::programmed(std::uint64_t bytes, std::uint64_t total)
{
    // A block tried again programs bytes beyond the plan's.
    done_ = std::min(bytes, total);
    total_ = total;
    reports_.progress(writing_, done_, total_);
}

void FlashProgress::reader_busy()
{
    reports_.entry({EntryKind::ReaderBusy});
}

}  // namespace orvik::manager
