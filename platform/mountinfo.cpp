/*
 * Turns mount table text into entries, one line at a time. Each line is split at whitespace first
 * and its escapes are decoded afterwards, so an escaped space in a path cannot break a field in
 * two. A line that does not parse is dropped with its half-filled entry, and the rest are still
 * read.
 */
#include "platform/mountinfo.h"

#include <cstdio>
#include <sstream>

namespace orvik::platform {

namespace {

// The kernel writes space, tab, newline and backslash as \ooo octal escapes.
std::string unescape(const std::string& field)
{
    auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A first digit above 3 would not fit in a byte (\377 is 255). For example, \040 gives 0 *
        // 64 + 4 * 8 + 0 = 32, a space; a cut-off escape is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] <= '3' && octal(field[i + 1])
            && octal(field[i + 2]) && octal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

bool parse_line(const std::string& line, MountEntry& entry)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    // id parent major:minor root mount-point options [optional...] - type source super-options
    std::size_t separator = 6;
    // The number of optional fields varies, so what follows them can only be found from the lone
    // "-".
    while (separator < fields.size() && fields[separator] != "-")
        ++separator;
    if (fields.size() < 6 || separator + 2 >= fields.size())
        return false;
    char tail = 0;
    // The extra %c catches trailing characters: "8:17" converts two values, "8:17x" three, and is
    // refused.
    if (std::sscanf(fields[2].c_str(), "%u:%u%c", &entry.major, &entry.minor, &tail) != 2)
        return false;
    entry.root = unescape(fields[3]);
    entry.mount_point = unescape(fields[4]);
    entry.fs_type = fields[separator + 1];
    entry.source = unescape(fields[separator + 2]);
    entry.options = fields[5];
    if (separator + 3 < fields.size())
        entry.super_options = unescape(fields[separator + 3]);
    return true;
}

}  // namespace

std::vector<MountEntry> parse_mountinfo(const std::string& text)
{
    std::vector<MountEntry> entries;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        MountEntry entry;
        if (parse_line(line, entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace orvik::platform
