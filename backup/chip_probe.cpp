#include "backup/chip_probe.h"

#include <algorithm>

#include "device/cartridge_layout.h"
#include "device/flash_geometry.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "device/reply_files.h"

namespace orvik::backup {

namespace {

std::optional<FlashIdentifier> identifier_in(const unsigned char* block, std::uint32_t read)
{
    if (read != device::kReadUnit)
        return std::nullopt;
    FlashIdentifier id;
    std::copy_n(block, id.size(), id.begin());
    return id;
}

// The chip at base answers its identifier at the start of its part of the
// window; a failed command or read goes to probe. chip0, when not null, gets
// what chip 0's window shows meanwhile, where something answered at base.
std::optional<FlashIdentifier> identifier_at(std::uint32_t base, ChipProbe& probe,
                                             std::optional<FlashIdentifier>* chip0 = nullptr)
{
    alignas(4096) unsigned char block[device::kReadUnit];
    platform::Error asked;
    platform::Error unread;
    platform::Error reset;
    device::send_identifier_read(static_cast<std::int32_t>(base), &asked);
    const std::uint32_t read = device::read_cartridge_window(block, device::kReadUnit, base, &unread);
    if (chip0 && read == device::kReadUnit) {
        alignas(4096) unsigned char own[device::kReadUnit];
        *chip0 = identifier_in(own, device::read_cartridge_window(own, device::kReadUnit, 0));
    }
    // The reset goes out whatever came back, so no chip stays in identifier mode.
    device::send_reset(static_cast<std::int32_t>(base), &reset);
    if (asked.is_set() || reset.is_set() || read != device::kReadUnit) {
        // What the window showed after a command that did not reach the reader is no answer.
        probe.commands_failed = probe.commands_failed || asked.is_set() || reset.is_set();
        if (!probe.reason.is_set())
            probe.reason = asked.is_set() ? asked : read != device::kReadUnit ? unread : reset;
        return std::nullopt;
    }
    return identifier_in(block, read);
}

std::uint32_t size_of(const FlashIdentifier& id)
{
    return device::flash_chip_size(id[0], id[1]);
}

}  // namespace

ChipProbe probe_flash_chips()
{
    ChipProbe probe;
    const auto first = identifier_at(0, probe);
    if (!first)
        return probe;
    probe.read = true;
    probe.first = *first;
    probe.size = size_of(*first);
    // Only a cartridge whose chip 0 fills its part of the window has a chip 1.
    if (probe.size != device::kSecondChipBase)
        return probe;
    std::optional<FlashIdentifier> chip0;
    const auto second = identifier_at(device::kSecondChipBase, probe, &chip0);
    // Chip 0 in identifier mode took the sequence meant for chip 1: its own
    // window shows its identifier where, after its reset, it showed its array.
    if (second && chip0 == probe.first) {
        probe.mirror = second;
        return probe;
    }
    probe.second = second;
    if (probe.second)
        probe.size += size_of(*probe.second);
    return probe;
}

}  // namespace orvik::backup
