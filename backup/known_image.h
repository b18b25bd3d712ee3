// An image known to be a good dump of a cartridge, as a public list names it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::backup {

struct KnownImage {
    std::string source;  // the list: "mame", "no-intro", or what a user's list says
    std::string system;  // "ngp" (monochrome) or "ngpc" (Color); empty where not given
    std::string name;    // the list's name for the image
    std::string title;   // empty where not given
    std::uint32_t size = 0;
    std::uint32_t crc32 = 0;
    std::string sha1;              // 40 lower-case hexadecimal digits
    std::uint32_t game_number = 0;  // the header's game number; 0 where not given
};

// The built-in list, made by the build from backup/known_images.tsv.
const std::vector<KnownImage>& builtin_known_images();

}  // namespace orvik::backup
