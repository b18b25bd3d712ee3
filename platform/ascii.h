// Letter tests and case folding for drive letters and FAT names. The C
// library's isalpha and toupper follow the locale, where a Latin-1 byte such
// as 0xE9 is a letter; drive letters and the reader's names are ASCII only.
#pragma once

#include <string>

namespace orvik::platform {

constexpr bool is_ascii_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr char ascii_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ascii_upper(std::string text)
{
    for (char& c : text)
        c = ascii_upper(c);
    return text;
}

}  // namespace orvik::platform
