/*
 * Identifies the cartridge's flash chips and checks that they obey the command file kept for the
 * run. identify_flash_chips() probes for identifiers, matches each against the known chips, then
 * has takes_commands() switch each chip to its identifier and back to its array. The first step
 * that fails settles the verdict and ends the work, and the chip list is handed over only when
 * every chip has passed.
 */
#include "flash/flash_chips.h"

#include <algorithm>
#include <optional>

#include "device/bus_writes.h"
#include "device/cartridge_layout.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "device/reply_files.h"

namespace orvik::flash {

namespace {

std::optional<FlashChip> chip_of(std::uint32_t base, const backup::FlashIdentifier& id)
{
    // Both lookups must know the chip: the size goes by the first two identifier bytes, the
    // geometry by the second alone.
    const auto geometry = device::flash_geometry(id[1]);
    if (device::flash_chip_size(id[0], id[1]) == 0 || !geometry)
        return std::nullopt;
    return FlashChip{base, id, *geometry};
}

enum class Answer { Identifier, Array, CommandFailed, ReadFailed };

// Sends the sequence to the chip, then reads whether it answers its
// identifier at its base.
Answer answer_to(device::KeptCommandFile& commands, const FlashChip& chip, const device::FlashSequence& sequence,
                 platform::Error* error)
{
    const auto cycles = device::for_chip(sequence, static_cast<std::int32_t>(chip.base));
    alignas(4096) unsigned char unit[device::kReadUnit];
    if (!device::send_bus_writes(commands, cycles.data(), cycles.size(), error))
        return Answer::CommandFailed;
    if (device::read_cartridge_window(unit, sizeof unit, chip.base, error) != sizeof unit)
        return Answer::ReadFailed;
    return std::equal(chip.identifier.begin(), chip.identifier.end(), unit) ? Answer::Identifier : Answer::Array;
}

// The chip answers its identifier after the identifier read and its array
// after the reset: the licence text at a cartridge's start, or whatever a
// chip 1 holds, cannot be its identifier.
bool takes_commands(device::KeptCommandFile& commands, const FlashChip& chip, FlashChips& found)
{
    const Answer asked = answer_to(commands, chip, device::kIdentifierRead, &found.reason);
    const bool failed = asked == Answer::CommandFailed || asked == Answer::ReadFailed;
    // A failure in the first exchange is carried over and no reset is sent; otherwise the reset
    // goes out even if no identifier showed, before the verdict is given.
    const Answer reset = failed ? asked : answer_to(commands, chip, device::kReset, &found.reason);
    if (reset == Answer::CommandFailed || reset == Answer::ReadFailed) {
        found.verdict =
            reset == Answer::CommandFailed ? FlashChips::Verdict::CommandFailed : FlashChips::Verdict::Unreadable;
        return false;
    }
    // Passing takes Identifier, then Array. Array the first time means the identifier did not
    // show, Identifier the second time that the reset did not clear it.
    if (asked != Answer::Identifier || reset == Answer::Identifier) {
        found.verdict = FlashChips::Verdict::CommandsNotTaken;
        return false;
    }
    return true;
}

}  // namespace

std::uint32_t FlashChips::size() const
{
    std::uint32_t total = 0;
    for (const FlashChip& chip : chips)
        total += chip.geometry.size();
    return total;
}

FlashChips identify_flash_chips(device::KeptCommandFile& commands)
{
    FlashChips found;
    found.probe = backup::probe_flash_chips();
    if (found.probe.commands_failed || !found.probe.read) {
        found.verdict = found.probe.commands_failed ? FlashChips::Verdict::CommandFailed : FlashChips::Verdict::Unreadable;
        found.reason = found.probe.reason;
        return found;
    }
    // Stands for the early returns below; takes_commands() replaces it when it refuses a chip.
    found.verdict = FlashChips::Verdict::NotRecognised;
    std::vector<FlashChip> chips;
    const auto first = chip_of(0, found.probe.first);
    if (!first)
        return found;
    chips.push_back(*first);
    // One unknown chip refuses the whole cartridge, even behind a known first one; found.chips
    // then stays empty and size() gives 0.
    if (found.probe.second) {
        const auto second = chip_of(device::kSecondChipBase, *found.probe.second);
        if (!second)
            return found;
        chips.push_back(*second);
    }
    for (const FlashChip& chip : chips) {
        if (!takes_commands(commands, chip, found))
            return found;
    }
    found.verdict = FlashChips::Verdict::Recognised;
    found.chips = std::move(chips);
    return found;
}

}  // namespace orvik::flash
