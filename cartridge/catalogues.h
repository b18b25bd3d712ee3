// The built-in game catalogues: constant rows, scanned in order, first match wins.
#pragma once

#include <cstdint>
#include <vector>

namespace orvik::cartridge {

// Keyed by the header's game number (the box serial NEOP0xyz read as hex 0xyz).
struct GameNumberRow {
    std::uint32_t game_number;
    std::uint32_t size;          // image size in bytes
    const char* english_title;   // with its region tag
    const char* japanese_title;  // UTF-8; empty for a release without one
    const char* year;
    const char* publisher;
};

// Keyed by the CRC-32 of an image's first 1024 bytes.
struct ChecksumRow {
    std::uint32_t key;
    std::uint32_t size;
    const char* name;  // with its region and dump tags
};

const std::vector<GameNumberRow>& game_number_catalogue();
const std::vector<ChecksumRow>& checksum_catalogue();

}  // namespace orvik::cartridge
