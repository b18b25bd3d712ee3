// A cartridge image of our own that emulators run: a valid header, and a
// program that saves at its first boot, as games initialise their save area.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::test {

// What the program saves.
inline const std::string kSavedText = "SAVED!";

// size bytes (a chip's size); at boot the program looks at the byte at
// save_offset of chip 0 and, only while it reads 0xFF, programs kSavedText
// there a byte at a time with the flash chip's byte-program sequence. Then it
// waits for ever. The rest of the image is 0xFF, as on a blank chip.
std::vector<unsigned char> saving_rom(std::uint32_t size, std::uint32_t save_offset);

}  // namespace orvik::test
