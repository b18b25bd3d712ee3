#include "platform/drive_map.h"

#include <cctype>

namespace orvik::platform {

DriveMap parse_drive_map(const std::string& text)
{
    DriveMap map;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
            continue;

        const bool shaped = entry.size() > 2 && entry[1] == '='
                            && std::isalpha(static_cast<unsigned char>(entry[0]));
        const char letter = shaped ? static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0]))) : 0;
        bool taken = false;
        for (const auto& drive : map.drives)
            taken = taken || drive.letter == letter;
        if (!shaped || taken) {
            map.malformed.push_back(entry);
            continue;
        }
        map.drives.push_back({letter, entry.substr(2)});
    }
    return map;
}

}  // namespace orvik::platform
