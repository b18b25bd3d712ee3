// The NEO GEO Pocket cartridge header and the game lookup.
#pragma once

#include <cstdint>

#include <QString>

namespace orvik::cartridge {

inline constexpr int kHeaderBlockSize = 1024;
inline constexpr std::uint32_t kColourSystem = 0x10;

struct CartridgeInfo {
    std::int32_t found = 0;        // 1 when a catalogue row matched
    std::int32_t game_number = 0;  // from the header
    std::int32_t size = 0;         // the row's image size; 1 when no row matched
    std::int32_t system = 0;       // the header's system code; 0x10 is colour
    QString header_title;
    QString native_title;
    QString english_title;
};

// Checks the magic text, reads the header's fields and names the game from
// the catalogues, by game number first and then by the block's CRC-32. Returns
// false, leaving info unchanged, when the magic text does not match. info must
// be fresh: found is set but never cleared.
bool parse_cartridge_header(const unsigned char* block, CartridgeInfo& info);

}  // namespace orvik::cartridge
