/*
 * Turns tab-separated text into image records, one line at a time. The first line that is neither
 * empty nor a '#' comment says which column stands where; each later one is split at its tabs,
 * looked up by column name and put through the checks shared with the other formats. The first
 * line that cannot be used ends the parse, and the result then holds its number and the reason,
 * but no images.
 */
#include "backup/known_list.h"

#include <map>
#include <optional>
#include <sstream>

#include "backup/known_list_fields.h"

namespace orvik::backup {

namespace {

// Empty fields are kept so that positions still match the column names: "a", tab, tab, "b" gives
// three fields, the middle one empty.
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

class Columns {
public:
    // The column names' line; false, with why, when a needed one is missing.
    bool read(const std::string& line, std::string& why)
    {
        const std::vector<std::string> names = fields_of(line);
        // A column name that appears twice keeps its first position, as emplace does not
        // overwrite.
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
        // A row may be shorter than the line of column names; the fields it lacks read as empty.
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
    image.rom = columns.field(row, "rom");
    // An empty cell has to become nothing here, because take_image_fields accepts an absent hash
    // but refuses an empty one.
    const auto present = [&](const char* name) {
        const std::string value = columns.field(row, name);
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    };
    ImageFields fields;
    fields.size = columns.field(row, "size");
    fields.crc32 = columns.field(row, "crc32");
    // Passed on even when empty, so a row without a SHA-1 is unusable unless its status is
    // "nodump". That is why parse_known_list can take an empty image.sha1 as the mark of a skipped
    // row.
    fields.sha1 = columns.field(row, "sha1");
    fields.md5 = present("md5");
    fields.sha256 = present("sha256");
    fields.status = present("status");
    const std::string game_number = columns.field(row, "game_number");
    // An empty cell counts as 0, "not given"; "65535" passes, while "65536" gives nothing and the
    // row is refused below.
    const auto number = game_number.empty() ? std::optional<std::uint32_t>(0) : decimal_field(game_number, 0xFFFF);
    if (image.source.empty() || image.name.empty()) {
        why = "no source or no name";
        return false;
    }
    if (!number) {
        why = "the game number is not a number from 0 to 65535";
        return false;
    }
    image.game_number = *number;
    for (const std::string* text : {&image.source, &image.system, &image.name, &image.title, &image.rom}) {
        if (!field_fits(*text, "field", why))
            return false;
    }
    return take_image_fields(fields, image, why) != FieldsTaken::Unusable;
}

}  // namespace

KnownList parse_known_list(const std::string& text)
{
    KnownList list;
    std::istringstream in(text);
    std::optional<Columns> columns;
    int number = 0;
    // A list that cannot be used gives no image at all.
    const auto fail = [&](const std::string& why) {
        list.error = "line " + std::to_string(number) + ": " + why;
        list.images.clear();
        return list;
    };
    for (std::string line; std::getline(in, line);) {
        ++number;
        // getline cuts at the line feed only; a carriage return left over would become part of the
        // last field or column name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::string why;
        KnownImage image;
        if (!columns) {
            columns.emplace();
            if (!columns->read(line, why))
                return fail(why);
        } else if (image_of(*columns, fields_of(line), image, why)) {
            // A "nodump" row names no image.
            if (!image.sha1.empty())
                list.images.push_back(std::move(image));
            // Tested after the push, so exactly kMostImages images are still accepted.
            if (list.images.size() > kMostImages)
                return fail("more than " + std::to_string(kMostImages) + " images");
        } else {
            return fail(why);
        }
    }
    if (!columns)
        list.error = "no line of column names";
    return list;
}

}  // namespace orvik::backup
