#include "tests/saves/saving_rom.h"

#include <algorithm>

#include "tests/support/cartridge_blocks.h"

namespace orvik::test {

namespace {

// The header's fields, from their start: the program's entry point.
constexpr std::uint32_t kStartAddress = 0x1c;
constexpr std::uint32_t kProgram = 0x40;
// Chip 0 on the console's bus.
constexpr std::uint32_t kChip0 = 0x200000;

void put24(std::vector<unsigned char>& code, std::uint32_t address)
{
    code.push_back(static_cast<unsigned char>(address));
    code.push_back(static_cast<unsigned char>(address >> 8));
    code.push_back(static_cast<unsigned char>(address >> 16));
}

// TLCS-900/H "ld (address), value": a byte to a 24-bit address.
void store(std::vector<unsigned char>& code, std::uint32_t address, unsigned char value)
{
    code.push_back(0xf2);
    put24(code, address);
    code.push_back(0x00);
    code.push_back(value);
}

}  // namespace

std::vector<unsigned char> saving_rom(std::uint32_t size, std::uint32_t save_offset)
{
    std::vector<unsigned char> image(size, 0xff);
    std::vector<unsigned char> header = header_block({"COPYRIGHT BY SNK CORPORATION", 0x5a5a, 0x10, "SAVING ROM"});
    header.resize(kProgram);
    std::copy(header.begin(), header.end(), image.begin());
    for (int i = 0; i < 4; ++i)
        image[kStartAddress + i] = static_cast<unsigned char>((kChip0 + kProgram) >> (8 * i));

    std::vector<unsigned char> saving;
    for (std::size_t i = 0; i < kSavedText.size(); ++i) {
        store(saving, kChip0 + 0x5555, 0xaa);
        store(saving, kChip0 + 0x2aaa, 0x55);
        store(saving, kChip0 + 0x5555, 0xa0);
        store(saving, kChip0 + save_offset + static_cast<std::uint32_t>(i), static_cast<unsigned char>(kSavedText[i]));
    }
    std::vector<unsigned char> code = {0x06, 0x07};  // di
    code.push_back(0xc2);                            // cp (save_offset), 0xff
    put24(code, kChip0 + save_offset);
    code.push_back(0x3f);
    code.push_back(0xff);
    code.push_back(0x6e);  // jr nz, over the saving
    code.push_back(static_cast<unsigned char>(saving.size()));
    code.insert(code.end(), saving.begin(), saving.end());
    code.push_back(0x68);  // jr t, to itself
    code.push_back(0xfe);
    std::copy(code.begin(), code.end(), image.begin() + kProgram);
    return image;
}

}  // namespace orvik::test
