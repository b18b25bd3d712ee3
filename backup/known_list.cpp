#include "backup/known_list.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>

namespace orvik::backup {

namespace {

std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool all_of(const std::string& text, int (*test)(int))
{
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::uint32_t> decimal(const std::string& text, std::uint32_t max)
{
    if (text.empty() || text.size() > 10 || !all_of(text, std::isdigit))
        return std::nullopt;
    const unsigned long long value = std::stoull(text);
    if (value > max)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<std::string> hexadecimal(std::string text, std::size_t digits)
{
    if (text.size() != digits || !all_of(text, std::isxdigit))
        return std::nullopt;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

class Columns {
public:
    // The column names' line; false, with why, when a needed one is missing.
    bool read(const std::string& line, std::string& why)
    {
        const std::vector<std::string> names = fields_of(line);
        for (std::size_t i = 0; i < names.size(); ++i)
            index_.emplace(names[i], i);
        for (const char* needed : {"source", "name", "size", "crc32", "sha1"}) {
            if (!index_.count(needed)) {
                why = std::string("no \"") + needed + "\" column";
                return false;
            }
        }
        return true;
    }

    // A row's field, empty for a column the list does not have.
    std::string field(const std::vector<std::string>& row, const char* name) const
    {
        const auto found = index_.find(name);
        return found == index_.end() || found->second >= row.size() ? std::string() : row[found->second];
    }

private:
    std::map<std::string, std::size_t> index_;
};

// One image from a row; false, with why, when a field is unusable.
bool image_of(const Columns& columns, const std::vector<std::string>& row, KnownImage& image, std::string& why)
{
    image.source = columns.field(row, "source");
    image.system = columns.field(row, "system");
    image.name = columns.field(row, "name");
    image.title = columns.field(row, "title");
    const auto size = decimal(columns.field(row, "size"), 0xFFFFFFFF);
    const auto crc32 = hexadecimal(columns.field(row, "crc32"), 8);
    const auto sha1 = hexadecimal(columns.field(row, "sha1"), 40);
    const std::string game_number = columns.field(row, "game_number");
    const auto number = game_number.empty() ? std::optional<std::uint32_t>(0) : decimal(game_number, 0xFFFF);
    if (image.source.empty() || image.name.empty())
        why = "no source or no name";
    else if (!size || *size == 0)
        why = "the size is not a number of bytes";
    else if (!crc32)
        why = "the CRC-32 is not 8 hexadecimal digits";
    else if (!sha1)
        why = "the SHA-1 is not 40 hexadecimal digits";
    else if (!number)
        why = "the game number is not a number from 0 to 65535";
    else {
        image.size = *size;
        image.crc32 = static_cast<std::uint32_t>(std::stoul(*crc32, nullptr, 16));
        image.sha1 = *sha1;
        image.game_number = *number;
        return true;
    }
    return false;
}

}  // namespace

KnownList parse_known_list(const std::string& text)
{
    KnownList list;
    std::istringstream in(text);
    std::optional<Columns> columns;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::string why;
        KnownImage image;
        if (!columns) {
            columns.emplace();
            if (!columns->read(line, why)) {
                list.error = "line " + std::to_string(number) + ": " + why;
                return list;
            }
        } else if (image_of(*columns, fields_of(line), image, why)) {
            list.images.push_back(std::move(image));
        } else {
            list.error = "line " + std::to_string(number) + ": " + why;
            return list;
        }
    }
    if (!columns)
        list.error = "no line of column names";
    return list;
}

}  // namespace orvik::backup
