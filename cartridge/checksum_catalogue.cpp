// The ChecksumCatalogue: images known by the CRC-32 of their first 1024 bytes.
// No public source lists that checksum for cartridges, so it holds only rows
// whose keys are known.
#include "cartridge/catalogues.h"

namespace orvik::cartridge {

const std::vector<ChecksumRow>& checksum_catalogue()
{
    // clang-format off
    static const std::vector<ChecksumRow> rows = {
    // key, size, name
    {0x5F45CCD5, 0x100000, "Baseball Stars Color (W) [!]"},
    {0x5F45CCD5, 0x100000, "Baseball Stars Color (W) [a1][!]"},
    {0x006895F8, 0x400000, "Metal Slug - 2nd Mission (W) [!]"},
    {0xCB51C1AF, 0x10000, "Neo Geo Pocket BIOS (J)"},
    {0xCB51C1AF, 0x10000, "Neo Geo Pocket Color BIOS (JE)"},
    {0x04B98E65, 0x80000, "Pocket Reversi (UE) [b1]"},
    {0x04B98E65, 0x100000, "Pocket Reversi (UE)"},
    };
    // clang-format on
    return rows;
}

}  // namespace orvik::cartridge
