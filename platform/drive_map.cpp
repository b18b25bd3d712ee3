/*
 * Reads a drive map in one pass from left to right, sorting each entry into mapped drives or
 * problems, and words a problem for a person. A bad entry never stops the parse and nothing is
 * printed here: the caller takes the problems from the result and passes them to describe.
 */
#include "platform/drive_map.h"

#include <algorithm>

#include "platform/ascii.h"

namespace orvik::platform {

DriveMap parse_drive_map(const std::string& text)
{
    DriveMap map;
    std::size_t start = 0;
    // The bound is <= because start may equal the size after a closing ';'. For "E=/a;" the second
    // round starts at 5, finds an empty entry and sets start to 6, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
            continue;

        // The length is tested first, so entry[1] exists when it is read; "E=" stops here too,
        // having no folder.
        if (entry.size() <= 2 || entry[1] != '=' || !is_ascii_letter(entry[0])) {
            map.problems.push_back({DriveMapProblem::Kind::Malformed, entry});
            continue;
        }
        const char letter = ascii_upper(entry[0]);
        // Compared after folding to upper case, so "e=/b" after "E=/a" is a duplicate and the
        // first folder stays.
        const bool taken = std::any_of(map.drives.begin(), map.drives.end(),
                                       [letter](const MappedDrive& drive) { return drive.letter == letter; });
        if (taken) {
            map.problems.push_back({DriveMapProblem::Kind::DuplicateLetter, entry});
            continue;
        }
        map.drives.push_back({letter, entry.substr(2)});
    }
    return map;
}

std::string describe(const DriveMapProblem& problem)
{
    const std::string quoted = "\"" + problem.entry + "\"";
    switch (problem.kind) {
    case DriveMapProblem::Kind::Malformed:
        return "ORVIK_DRIVES: skipping malformed entry " + quoted + " (expected LETTER=FOLDER)";
    case DriveMapProblem::Kind::DuplicateLetter:
        return "ORVIK_DRIVES: skipping " + quoted + ": drive " + std::string(1, ascii_upper(problem.entry[0]))
               + " is mapped already";
    }
    return {};
}

}  // namespace orvik::platform
