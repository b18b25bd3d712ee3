// Asking a cartridge's flash chips who they are, to learn its size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/error.h"

namespace orvik::backup {

using FlashIdentifier = std::array<unsigned char, 4>;

struct ChipProbe {
    bool read = false;  // chip 0's answer could be read from "DUMP.ROM"
    FlashIdentifier first{};
    std::optional<FlashIdentifier> second;  // asked only behind a 16 Mbit chip 0, and read: chip 1
    // What answered at chip 1's base when chip 0 answered its identifier
    // there too: a bus that does not decode that address line, so the
    // sequence reached chip 0 again. No second chip; second stays empty.
    std::optional<FlashIdentifier> mirror;
    std::uint32_t size = 0;  // of the chips recognised; 0 when chip 0 is not one
    // A command file of the probe could not be written: what "DUMP.ROM"
    // showed then is no answer of the chips, so nothing here may be concluded
    // of the cartridge. reason says why, with the file's name.
    bool commands_failed = false;
    platform::Error reason;  // the first command or read that failed
};

// On the label side's drive: chip 0's identifier read and reset, as the
// cartridge report sends them; behind a 16 Mbit chip 0, the same at chip 1's
// base, with chip 0's own window read before that reset, to tell a chip 1
// from chip 0 answering through a mirror. The cartridge is left in array read.
ChipProbe probe_flash_chips();

}  // namespace orvik::backup
