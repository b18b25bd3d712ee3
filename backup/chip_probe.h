// Asking a cartridge's flash chips who they are, to learn its size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "device/second_chip.h"
#include "platform/error.h"

namespace orvik::backup {

using FlashIdentifier = std::array<unsigned char, device::kIdentifierBytes>;

struct ChipProbe {
    // Every command file and read of the probe went through, so the rest is
    // what the chips answered. Where one failed, a chip may have missed a
    // sequence or its reset, or what "DUMP.ROM" showed is no answer of the
    // chips: nothing may be concluded of the cartridge from a probe that is
    // not whole, its size least of all.
    bool read = false;
    bool commands_failed = false;  // of those, a command file could not be written; else a read failed
    platform::Error reason;        // the first command file or read that failed, with the file's name
    bool first_read = false;       // chip 0's identifier read and its reset went through: first is its answer
    FlashIdentifier first{};
    // What the identifier read at chip 1's base found; asked only behind a
    // 16 Mbit chip 0.
    device::SecondBase second_base = device::SecondBase::NotAsked;
    FlashIdentifier at_second_base{};       // what answered there: for Chip, NoChip and Mirror
    std::optional<FlashIdentifier> second;  // chip 1: for Chip
    std::uint32_t size = 0;  // of the chips recognised; 0 when chip 0 is not one, or the probe is not whole
    // Chip 0's "identifier" is the cartridge's own first bytes, as a mask ROM
    // answers: no chip answered. Known once the header has been read.
    bool echoed = false;
};

// On the label side's drive: chip 0's identifier read and reset, as the
// cartridge report sends them; behind a 16 Mbit chip 0, the same at chip 1's
// base, with chip 0's own window read before that reset, to tell a chip 1
// from chip 0 answering through a mirror. Each reset goes out whatever came
// back, so the cartridge is left in array read.
ChipProbe probe_flash_chips();

}  // namespace orvik::backup
