// A flash run's progress as the runs' one contract has it: the two reads of
// the backup, the bytes programmed (with the block's step as the phase) and
// the last comparison, and a wait for a reader another run holds.
#pragma once

#include "flash/flash_run.h"
#include "log/run_sink.h"

namespace orvik::manager {

class FlashProgress : public flash::FlashObserver {
public:
    explicit FlashProgress(EntrySink& reports) : reports_(reports) {}

    void phase(flash::FlashPhase phase, std::uint32_t size) override;
    void reading(std::uint32_t bytes, std::uint32_t size) override;
    void block_step(const flash::BlockRecord& block, flash::BlockStep step) override;
    void programmed(std::uint64_t bytes, std::uint64_t total) override;
    void reader_busy() override;

private:
    EntrySink& reports_;
    RunPhase reading_ = RunPhase::Reading;
    RunPhase writing_ = RunPhase::Writing;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace orvik::manager
