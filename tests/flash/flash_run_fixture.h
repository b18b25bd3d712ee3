// The flash run against the in-process simulated reader, as its tests drive
// it: a recorder of what the run reports, which may ask it to stop, and the
// run asked for an image with the backup in the test's folder.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "log/run_sink.h"
#include "runs/flash_run.h"
#include "tests/flash/flash_fixture.h"

namespace orvik::test {

struct Recorder : EntrySink {
    void entry(const Entry& entry) override
    {
        if (entry.kind == EntryKind::ReaderBusy && stop_when_busy)
            stop = true;
    }
    void block(std::uint32_t address) override { block_address = address; }
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        if (phase != RunPhase::Erasing && phase != RunPhase::Writing && phase != RunPhase::ReadingBack)
            return;
        last_programmed = done;
        total_programmed = total;
        if (on_step)
            on_step(block_address, phase);
    }
    bool stop_requested() override { return stop; }

    std::uint32_t block_address = 0;
    std::uint64_t last_programmed = 0;
    std::uint64_t total_programmed = 0;
    bool stop = false;
    bool stop_when_busy = false;  // a stop asked while the run waits for a reader another run holds
    // Each time the writing reports, with the block being written.
    std::function<void(std::uint32_t, RunPhase)> on_step;
};

// The blocks of the outcome in a state, by cartridge address.
inline std::vector<std::uint32_t> blocks_in(const flash::FlashOutcome& outcome, flash::BlockRecord::State state)
{
    std::vector<std::uint32_t> found;
    for (const flash::BlockRecord& block : outcome.blocks) {
        if (block.state == state)
            found.push_back(block.address);
    }
    return found;
}

class FlashRunTest : public FlashFixture {
protected:
    flash::FlashOutcome flash(const std::vector<unsigned char>& image, bool system_block = false)
    {
        flash::FlashRequest request;
        request.image = image_file(image);
        request.backup = path("backup.ngc");
        request.system_block = system_block;
        request.confirm = confirm;
        return flash::run_flash(request, recorder);
    }

    // Every failure leaves the whole cartridge as it was before in the backup.
    void expect_backup_of(const std::vector<unsigned char>& before)
    {
        EXPECT_TRUE(contents("backup.ngc") == bytes(before)) << "the backup is the whole cartridge as it was";
    }

    Recorder recorder;
    std::function<bool(flash::FlashPlan&)> confirm;  // not set: no question
};

}  // namespace orvik::test
