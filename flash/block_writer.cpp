#include "flash/block_writer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "device/bus_writes.h"
#include "device/cartridge_range.h"
#include "device/chip_status.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "flash/block_plan.h"
#include "platform/aligned_buffer.h"

namespace orvik::flash {

namespace {

constexpr std::size_t kProgramCycles = std::tuple_size<decltype(device::program_sequence(0, 0, 0))>::value;
// Whole program sequences in each command file, so none is split between two.
constexpr std::size_t kBytesPerFile = device::kBusWritesPerFile / kProgramCycles;

class BlockWrite {
public:
    BlockWrite(device::KeptCommandFile& commands, const Block& block, const unsigned char* now,
               const unsigned char* wanted, const BlockHooks& hooks)
        : commands_(commands),
          block_(block), now_(now), wanted_(wanted), hooks_(hooks), held_(now, now + block.size), read_(block.size)
    {
    }

    BlockResult run();

private:
    void step(BlockStep step) const
    {
        if (hooks_.step)
            hooks_.step(step);
    }
    bool device_failed()
    {
        result_.end = BlockResult::End::DeviceFailed;
        return false;
    }
    // Each returns false when the block must be left at once: the device
    // failed, or an erase did not end.
    bool erase();
    // paced: one byte a command file, each waited for.
    bool program(bool paced);
    bool read_back();
    // The operation at address, with what the unit of the window that holds
    // it held before, as far as it is known.
    device::ChipOperation operation_at(std::uint32_t address, unsigned char done) const
    {
        const std::uint32_t unit = address / device::kReadUnit * device::kReadUnit;
        return {address, done, held_.data() + (unit - block_.address)};
    }

    device::KeptCommandFile& commands_;
    const Block& block_;
    const unsigned char* now_;
    const unsigned char* wanted_;
    const BlockHooks& hooks_;
    std::vector<unsigned char> held_;  // what the block holds, as far as it is known
    platform::AlignedBuffer read_;
    BlockResult result_;
    bool erased_clean_ = false;  // the last erase left the block all 0xFF
};

bool BlockWrite::read_back()
{
    const device::RangeRead read = device::read_cartridge_range(read_.data(), block_.size, block_.address, {},
                                                                 &result_.reason);
    if (read.end != device::RangeEnd::Complete)
        return device_failed();
    std::copy_n(read_.data(), block_.size, held_.begin());
    return true;
}

bool BlockWrite::erase()
{
    step(BlockStep::Erasing);
    result_.erased = true;
    result_.changed = true;
    const auto cycles = device::block_erase_sequence(block_.chip_base, static_cast<std::int32_t>(block_.address));
    if (!device::send_bus_writes(commands_, cycles.data(), cycles.size(), &result_.reason))
        return device_failed();
    // The status is read where the erase goes on; a reset waits for it, and
    // the chip takes no other command meanwhile.
    switch (device::wait_for_chip(operation_at(block_.address, 0xFF), kEraseTimeout, kErasePollPause, &result_.reason,
                                  &result_.busy_shown)) {
    case device::ChipWait::Ready:
        break;
    case device::ChipWait::Failed:
        // A failed chip takes nothing but a reset until it has one.
        reset_chip(commands_, block_.chip_base);
        break;
    case device::ChipWait::TimedOut:
        result_.erase_timed_out = true;
        return false;
    case device::ChipWait::ReadFailed:
        return device_failed();
    }
    if (!read_back())
        return false;
    erased_clean_ = std::all_of(held_.begin(), held_.end(), [](unsigned char byte) { return byte == 0xFF; });
    result_.erase_failed = result_.erase_failed || !erased_clean_;
    return true;
}

bool BlockWrite::program(bool paced)
{
    step(BlockStep::Writing);
    const std::vector<std::uint32_t> offsets = bytes_to_program(held_.data(), wanted_, block_.size);
    const std::size_t per_file = paced ? 1 : kBytesPerFile;
    std::vector<device::BusCycle> cycles;
    cycles.reserve(device::kBusWritesPerFile);
    for (std::size_t first = 0; first < offsets.size(); first += per_file) {
        const std::size_t count = std::min(per_file, offsets.size() - first);
        cycles.clear();
        for (std::size_t i = first; i < first + count; ++i) {
            const std::uint32_t address = block_.address + offsets[i];
            const auto sequence = device::program_sequence(block_.chip_base, static_cast<std::int32_t>(address),
                                                           wanted_[offsets[i]]);
            cycles.insert(cycles.end(), sequence.begin(), sequence.end());
        }
        result_.changed = true;
        if (!device::send_bus_writes(commands_, cycles.data(), cycles.size(), &result_.reason))
            return device_failed();
        result_.programmed += static_cast<std::uint32_t>(count);
        // A chip still busy with the last byte would ignore the next file's
        // first sequence. What came of each byte the read-back judges.
        const std::uint32_t last = offsets[first + count - 1];
        switch (device::wait_for_chip(operation_at(block_.address + last, wanted_[last]), kProgramTimeout,
                                      std::chrono::microseconds(0), &result_.reason, &result_.busy_shown)) {
        case device::ChipWait::Failed:
            reset_chip(commands_, block_.chip_base);
            break;
        case device::ChipWait::ReadFailed:
            return device_failed();
        case device::ChipWait::Ready:
        case device::ChipWait::TimedOut:
            break;
        }
        if (hooks_.programmed)
            hooks_.programmed(static_cast<std::uint32_t>(count));
    }
    return true;
}

BlockResult BlockWrite::run()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const BlockAction action = plan_block(held_.data(), wanted_, block_.size);
        if (action == BlockAction::Skip)
            return result_;
        if (action == BlockAction::EraseAndProgram) {
            if (!erase())
                break;
        }
        if (attempt == 0 && hooks_.stop_before_programming && hooks_.stop_before_programming()) {
            result_.end = BlockResult::End::Abandoned;
            return result_;
        }
        if (action == BlockAction::EraseAndProgram && !erased_clean_)
            continue;
        // A chip slower than the reader ignores the sequences that reach it
        // while it still programs the byte before: the second try waits for
        // each byte.
        if (!program(attempt > 0))
            break;
        step(BlockStep::Verifying);
        if (!read_back())
            break;
        if (std::equal(held_.begin(), held_.end(), wanted_))
            return result_;
    }
    if (result_.end == BlockResult::End::DeviceFailed)
        return result_;
    reset_chip(commands_, block_.chip_base);
    const auto differing = std::mismatch(held_.begin(), held_.end(), wanted_).first;
    result_.first_difference = static_cast<std::uint32_t>(differing - held_.begin());
    const bool unchanged = !result_.erase_timed_out && std::equal(held_.begin(), held_.end(), now_);
    result_.end = unchanged ? BlockResult::End::Protected : BlockResult::End::Failed;
    return result_;
}

}  // namespace

BlockResult write_block(device::KeptCommandFile& commands, const Block& block, const unsigned char* now,
                        const unsigned char* wanted, const BlockHooks& hooks)
{
    return BlockWrite(commands, block, now, wanted, hooks).run();
}

bool reset_chip(device::KeptCommandFile& commands, std::int32_t base, platform::Error* error)
{
    const auto cycles = device::for_chip(device::kReset, base);
    return device::send_bus_writes(commands, cycles.data(), cycles.size(), error);
}

}  // namespace orvik::flash
