// The ORVIK_DRIVES drive map: "E=/media/reader;F=/mnt/other".
#pragma once

#include <string>
#include <vector>

namespace orvik::platform {

struct MappedDrive {
    char letter;         // 'A' to 'Z'
    std::string folder;  // as given
};

struct DriveMap {
    std::vector<MappedDrive> drives;   // in the order given, letters unique
    std::vector<std::string> malformed;  // entries that were skipped
};

// Entries are LETTER=FOLDER separated by ';'. Empty entries are ignored. An
// entry without '=', with anything but one letter before it, with an empty
// folder, or repeating a letter already mapped is malformed and skipped.
DriveMap parse_drive_map(const std::string& text);

}  // namespace orvik::platform
