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
    return 0;
}
