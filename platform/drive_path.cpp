#include "platform/drive_path.h"

#include <cctype>
#include <cstring>

namespace orvik::platform {

namespace {

std::optional<char> letter_of(const char* text)
{
    if (!text || !std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':')
        return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

}  // namespace

std::optional<char> root_letter(const char* root)
{
    auto letter = letter_of(root);
    if (!letter || root[2] != '\0')
        return std::nullopt;
    return letter;
}

std::optional<DrivePath> split_drive_path(const char* path)
{
    auto letter = letter_of(path);
    if (!letter)
        return std::nullopt;
    const char* rest = path + 2;
    if (*rest != '\0' && *rest != '\\' && *rest != '/')
        return std::nullopt;

    DrivePath result{*letter, {}};
    std::string component;
    auto flush = [&]() {
        if (component.empty() || component == ".") {
            component.clear();
            return true;
        }
        if (component == "..")
            return false;
        if (!result.relative.empty())
            result.relative += '/';
        result.relative += component;
        component.clear();
        return true;
    };
    for (; *rest; ++rest) {
        if (*rest == '\\' || *rest == '/') {
            if (!flush())
                return std::nullopt;
        } else {
            component += *rest;
        }
    }
    if (!flush())
        return std::nullopt;
    return result;
}

}  // namespace orvik::platform
