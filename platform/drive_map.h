// The ORVIK_DRIVES drive map: "E=/media/reader;F=/mnt/other".
#pragma once

#include <string>
#include <vector>

namespace orvik::platform {

struct MappedDrive {
    char letter;         // 'A' to 'Z'
    std::string folder;  // as given
};

struct DriveMapProblem {
    enum class Kind {
        Malformed,        // not LETTER=FOLDER
        DuplicateLetter,  // the letter is mapped by an earlier entry
    };
    Kind kind;
    std::string entry;
};

struct DriveMap {
    std::vector<MappedDrive> drives;        // in the order given, letters unique
    std::vector<DriveMapProblem> problems;  // entries that were skipped, in order
};

// Entries are LETTER=FOLDER separated by ';'. Empty entries are ignored. An
// entry without '=', with anything but one ASCII letter before it, or with an
// empty folder is malformed; one that repeats a letter is a duplicate. Both
// are skipped.
DriveMap parse_drive_map(const std::string& text);

// One line for standard error about a skipped entry.
std::string describe(const DriveMapProblem& problem);

}  // namespace orvik::platform
