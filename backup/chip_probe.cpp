#include "backup/chip_probe.h"

#include <algorithm>

#include "device/cartridge_layout.h"
#include "device/cartridge_range.h"
#include "device/flash_geometry.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "device/reply_files.h"

namespace orvik::backup {

namespace {

using device::SecondBase;

enum class Answer {
    Answered,
    Nothing,     // the window ends before the base
    Unreadable,  // a command file or a read failed
};

// The first failure's reason is the one worth telling: what follows it may
// only be its consequence.
void keep_first(platform::Error& reason, const platform::Error& failed)
{
    if (!reason.is_set() && failed.is_set())
        reason = failed;
}

// The unit at the start of the chip's part of the window. Only chip 1's base
// may lie past the window's end: at 0, a window that ends is one that cannot
// be read.
Answer read_unit(unsigned char* unit, std::uint32_t base, platform::Error& reason)
{
    platform::Error failed;
    Answer answer = Answer::Answered;
    if (base == 0) {
        if (device::read_cartridge_window(unit, device::kReadUnit, 0, &failed) != device::kReadUnit)
            answer = Answer::Unreadable;
    } else {
        const device::RangeRead read = device::read_cartridge_range(unit, device::kReadUnit, base, {}, &failed);
        if (read.end == device::RangeEnd::FileEnded)
            answer = Answer::Nothing;
        else if (read.end != device::RangeEnd::Complete)
            answer = Answer::Unreadable;
    }
    keep_first(reason, failed);
    return answer;
}

// The identifier read to the chip at base, its answer read into id and, with
// chip0 not null, chip 0's window as well where something answered; then the
// reset, which goes out whatever came back so that no chip stays in
// identifier mode. A failure goes to probe.
Answer identifier_at(std::uint32_t base, FlashIdentifier& id, FlashIdentifier* chip0, ChipProbe& probe)
{
    platform::Error asked;
    device::send_identifier_read(static_cast<std::int32_t>(base), &asked);
    keep_first(probe.reason, asked);
    alignas(4096) unsigned char unit[device::kReadUnit];
    Answer answer = read_unit(unit, base, probe.reason);
    std::copy_n(unit, id.size(), id.begin());
    if (answer == Answer::Answered && chip0) {
        alignas(4096) unsigned char own[device::kReadUnit];
        if (read_unit(own, 0, probe.reason) != Answer::Answered)
            answer = Answer::Unreadable;
        std::copy_n(own, chip0->size(), chip0->begin());
    }
    platform::Error reset;
    device::send_reset(static_cast<std::int32_t>(base), &reset);
    keep_first(probe.reason, reset);
    // What the window showed after a sequence that did not reach the reader
    // whole is no answer, and the chip may still be in identifier mode.
    if (asked.is_set() || reset.is_set()) {
        probe.commands_failed = true;
        return Answer::Unreadable;
    }
    return answer;
}

std::uint32_t size_of(const FlashIdentifier& id)
{
    return device::flash_chip_size(id[0], id[1]);
}

}  // namespace

ChipProbe probe_flash_chips()
{
    ChipProbe probe;
    if (identifier_at(0, probe.first, nullptr, probe) != Answer::Answered)
        return probe;
    probe.first_read = true;
    probe.size = size_of(probe.first);
    // Only a cartridge whose chip 0 fills its part of the window has a chip 1.
    if (probe.size == device::kSecondChipBase) {
        FlashIdentifier chip0_window;
        switch (identifier_at(device::kSecondChipBase, probe.at_second_base, &chip0_window, probe)) {
        case Answer::Unreadable:
            probe.second_base = SecondBase::Unreadable;
            probe.size = 0;
            return probe;
        case Answer::Nothing:
            probe.second_base = SecondBase::Nothing;
            break;
        case Answer::Answered:
            probe.second_base =
                device::second_base_answer(probe.at_second_base.data(), chip0_window.data(), probe.first.data());
            break;
        }
        if (probe.second_base == SecondBase::Chip) {
            probe.second = probe.at_second_base;
            probe.size += size_of(*probe.second);
        }
    }
    probe.read = true;
    return probe;
}

}  // namespace orvik::backup
