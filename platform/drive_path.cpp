/*
 * Takes device paths apart character by character without asking the file system. Both the root
 * test and the full split start from the same check for a letter and a colon, and report a path
 * they do not accept as an empty optional. The split drops redundant separators and "." components
 * and gives up at "..", so a result cannot climb above the root.
 */
#include "platform/drive_path.h"

#include "platform/ascii.h"

namespace orvik::platform {

namespace {

std::optional<char> letter_of(const char* text)
{
    // The order matters: an empty string fails the letter test, so text[1] is not read past its
    // terminator.
    if (!text || !is_ascii_letter(text[0]) || text[1] != ':')
        return std::nullopt;
    return ascii_upper(text[0]);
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
    // A name straight after the colon, as in "E:NAME", is refused; a separator must come first.
    if (*rest != '\0' && *rest != '\\' && *rest != '/')
        return std::nullopt;

    DrivePath result{*letter, {}};
    std::string component;
    // Ends the component gathered so far and returns false only for "..". With "E:\a\\.\b" the
    // empty and "." components vanish, leaving "a/b".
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
    // The last component has no separator after it, so it is added, or refused, here.
    if (!flush())
        return std::nullopt;
    return result;
}

std::string file_name_of(const char* path)
{
    const std::string text = path ? path : "";
    // With no separator found, npos + 1 wraps to 0 and the whole text is the name.
    return text.substr(text.find_last_of("\\/:") + 1);
}

}  // namespace orvik::platform
