// Where a cartridge's bytes lie on the console's bus, which is how save files
// name them: chip 0 from 0x200000, chip 1 from 0x800000.
#pragma once

#include <cstdint>
#include <optional>

namespace orvik::saves {

inline constexpr std::uint32_t kFirstChipConsole = 0x200000;
inline constexpr std::uint32_t kSecondChipConsole = 0x800000;

// The console address of the cartridge byte at offset (below 4 MiB).
std::uint32_t console_address(std::uint32_t offset);

// The cartridge offset of count bytes from a console address, where all of
// them lie within one chip's part of the bus; nothing otherwise.
std::optional<std::uint32_t> cartridge_offset(std::uint32_t address, std::uint32_t count);

}  // namespace orvik::saves
