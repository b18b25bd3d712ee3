/*
 * Maps cartridge offsets to console bus addresses and back, chip by chip; the chips are adjacent
 * as offsets but apart on the bus.
 */
#include "saves/console_address.h"

#include "device/cartridge_layout.h"

namespace orvik::saves {

std::uint32_t console_address(std::uint32_t offset)
{
    if (offset < device::kSecondChipBase)
        return kFirstChipConsole + offset;
    return kSecondChipConsole + (offset - device::kSecondChipBase);
}

std::optional<std::uint32_t> cartridge_offset(std::uint32_t address, std::uint32_t count)
{
    // Each chip has the span of a 16 Mbit chip on the bus.
    const auto within = [&](std::uint32_t base) {
        // Subtracting instead of adding keeps the sums from wrapping near the top of 32 bits.
        // Address 0x3fffff passes with count 1 and fails with count 2.
        return address >= base && address - base < device::kSecondChipBase
               && count <= device::kSecondChipBase - (address - base);
    };
    if (within(kFirstChipConsole))
        return address - kFirstChipConsole;
    if (within(kSecondChipConsole))
        return device::kSecondChipBase + (address - kSecondChipConsole);
    return std::nullopt;
}

}  // namespace orvik::saves
