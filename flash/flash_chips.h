// The flash chips of the cartridge in the reader, identified before anything
// is written: each answers the identifier read, and after the reset its
// array again, both sent through the command file that carries every later
// command of the run, so the tool knows the chips take commands that way.
#pragma once

#include <cstdint>
#include <vector>

#include "backup/chip_probe.h"
#include "device/command_file.h"
#include "device/flash_geometry.h"
#include "platform/error.h"

namespace orvik::flash {

struct FlashChip {
    std::uint32_t base;  // the cartridge address of its first byte
    backup::FlashIdentifier identifier;
    device::FlashGeometry geometry;
};

struct FlashChips {
    enum class Verdict {
        Recognised,
        Unreadable,       // "DUMP.ROM" could not be read
        CommandFailed,    // a command file could not be written: what the chips would answer is not known
        NotRecognised,    // a chip answered no known identifier: a mask ROM, or an unknown chip
        CommandsNotTaken, // through the kept command file, a chip did not answer its identifier, or kept it after the reset
    };
    Verdict verdict = Verdict::Unreadable;
    backup::ChipProbe probe;        // what the chips answered
    std::vector<FlashChip> chips;   // Recognised: in address order
    platform::Error reason;         // Unreadable, CommandFailed: why the read or the command file failed, where known
    std::uint32_t size() const;     // of all chips
};

// On the label side's drive: the chips' identifiers as the backup asks for
// them (backup::probe_flash_chips); then, for each chip recognised, through
// commands, the identifier read, a read of it at the chip's base, the reset,
// and a read that the identifier has gone.
FlashChips identify_flash_chips(device::KeptCommandFile& commands);

}  // namespace orvik::flash
