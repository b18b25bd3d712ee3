// Where a cartridge's flash chips appear in the reader's "DUMP.ROM" window.
#pragma once

#include <cstdint>

namespace orvik::device {

// A 32 Mbit cartridge is two 16 Mbit chips. The reader shows chip 1 right
// after chip 0, at the size of one 16 Mbit chip, which is also the layout
// emulators load; chip 1's flash commands go to addresses from here on.
inline constexpr std::uint32_t kSecondChipBase = 0x200000;

// Two 16 Mbit chips.
inline constexpr std::uint32_t kLargestCartridge = 2 * kSecondChipBase;

}  // namespace orvik::device
