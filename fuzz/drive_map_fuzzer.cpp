// The ORVIK_DRIVES parser on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/drive_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const orvik::platform::DriveMap map = orvik::platform::parse_drive_map(text);
    std::set<char> letters;
    for (const orvik::platform::MappedDrive& drive : map.drives) {
        if (drive.letter < 'A' || drive.letter > 'Z' || drive.folder.empty() || !letters.insert(drive.letter).second)
            std::abort();
    }
    for (const orvik::platform::DriveMapProblem& problem : map.problems) {
        // Every skipped entry is a piece of the text, and is said in one line.
        if (problem.entry.empty() || text.find(problem.entry) == std::string::npos
            || orvik::platform::describe(problem).find(problem.entry) == std::string::npos)
            std::abort();
    }
    return 0;
}
