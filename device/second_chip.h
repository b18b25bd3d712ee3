// What answers the identifier read sent to chip 1's base: chip 1, or chip 0
// again through a bus that does not decode that address line.
#pragma once

namespace orvik::device {

// The bytes of a flash identifier: manufacturer, device, and two more.
inline constexpr int kIdentifierBytes = 4;

enum class SecondBase {
    NotAsked,    // chip 0 is no 16 Mbit chip, so there is no chip 1 to ask
    Nothing,     // the window ends before chip 1's base
    Chip,        // chip 1: its bytes name a chip the tool knows
    NoChip,      // bytes that name no chip the tool knows
    Mirror,      // chip 0 again: the sequence reached chip 0
    Unreadable,  // a command file or a read failed, so what the chips took is not known
};

// Chip, NoChip or Mirror, from the first bytes read at chip 1's base after
// the identifier read sent there, the first bytes of chip 0's window read
// before the reset, and chip 0's own identifier. Chip 0 in array read shows
// its array (a cartridge starts with its licence text); where it shows its
// identifier, the sequence meant for chip 1 reached it, and what answered at
// chip 1's base is chip 0 again, whatever chip 1's bytes say.
SecondBase second_base_answer(const unsigned char* at_base, const unsigned char* chip0_window,
                              const unsigned char* chip0_identifier);

}  // namespace orvik::device
