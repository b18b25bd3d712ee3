// An image known to be a dump of a cartridge, as a public list names it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::backup {

struct KnownImage {
    std::string source;  // the list's name: "mame", "no-intro", a DAT's header name, or what a user's list says
    std::string system;  // "ngp" (monochrome) or "ngpc" (Color); empty where not given
    std::string name;    // the list's name for the entry (a DAT's game)
    std::string title;   // empty where not given
    std::uint32_t size = 0;
    std::uint32_t crc32 = 0;
    std::string sha1;               // 40 lower-case hexadecimal digits; empty where not given
    std::uint32_t game_number = 0;  // the header's game number; 0 where not given
    std::string md5;                // 32 lower-case hexadecimal digits; empty where not given
    std::string sha256;             // 64; empty where not given
    std::string rom;                // the image's file name on the list; empty where not given
    bool bad_dump = false;          // the list knows it as a bad dump: it names an image but never vouches for it
    std::string list;               // the file the list was read from; empty for the built-in list
    bool crc32_given = true;        // false: the list gives no CRC-32, and crc32 is 0
};

// The built-in list, made by the build from backup/known_images.tsv.
const std::vector<KnownImage>& builtin_known_images();

}  // namespace orvik::backup
