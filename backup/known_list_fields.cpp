/*
 * Checks the strings an entry gives for an image and converts them, so that the parsers of the
 * different formats accept and refuse the same values. Status comes first, then size, then the
 * hashes, and the outcome tells the parser to keep the image, pass it over or give up. The number
 * and hash helpers also serve the parsers directly, for game numbers.
 */
#include "backup/known_list_fields.h"

#include <algorithm>
#include <cctype>

namespace orvik::backup {

namespace {

// True for empty text, so callers have to check the length themselves.
bool all_of(const std::string& text, int (*test)(int))
{
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// A hash field: absent is fine, anything else must be digits hexadecimal digits.
bool take_hash(const std::optional<std::string>& field, std::size_t digits, const char* what, std::string& hash,
               std::string& why)
{
    // An absent field leaves hash as it was; one that is present but empty fails the digit count.
    if (!field)
        return true;
    const auto value = hex_field(*field, digits);
    if (!value) {
        why = std::string("the ") + what + " is not " + std::to_string(digits) + " hexadecimal digits";
        return false;
    }
    hash = *value;
    return true;
}

}  // namespace

std::optional<std::uint32_t> decimal_field(const std::string& text, std::uint32_t max)
{
    // Ten digits are enough for 4294967295 and far too few to overflow stoull, so it cannot throw.
    // The digit test also keeps out the signs and leading blanks that stoull would accept.
    if (text.empty() || text.size() > 10 || !all_of(text, std::isdigit))
        return std::nullopt;
    const unsigned long long value = std::stoull(text);
    if (value > max)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<std::string> hex_field(const std::string& text, std::size_t digits)
{
    if (text.size() != digits || !all_of(text, std::isxdigit))
        return std::nullopt;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

FieldsTaken take_image_fields(const ImageFields& fields, KnownImage& image, std::string& why)
{
    // Tested before all else, so a "nodump" entry may lack a size and hashes without failing the
    // list.
    const std::string status = fields.status.value_or(std::string());
    if (status == "nodump")
        return FieldsTaken::Skipped;
    image.bad_dump = status == "baddump";
    const auto size = fields.size ? decimal_field(*fields.size, 0xFFFFFFFF) : std::nullopt;
    if (!size || *size == 0) {
        why = fields.size ? "the size is not a number of bytes" : "no size";
        return FieldsTaken::Unusable;
    }
    image.size = *size;
    std::string crc32;
    if (!take_hash(fields.crc32, 8, "CRC-32", crc32, why) || !take_hash(fields.md5, 32, "MD5", image.md5, why)
        || !take_hash(fields.sha1, 40, "SHA-1", image.sha1, why)
        || !take_hash(fields.sha256, 64, "SHA-256", image.sha256, why))
        return FieldsTaken::Unusable;
    // Tells a CRC-32 that really is "00000000" from one that was not given, as crc32 is 0 in both
    // cases.
    image.crc32_given = !crc32.empty();
    image.crc32 = image.crc32_given ? static_cast<std::uint32_t>(std::stoul(crc32, nullptr, 16)) : 0;
    // The size and the bad_dump mark are already in image here, so a caller must go by the result,
    // not by whether image was changed.
    if (crc32.empty() && image.md5.empty() && image.sha1.empty() && image.sha256.empty())
        return FieldsTaken::Skipped;
    return FieldsTaken::Taken;
}

bool field_fits(const std::string& text, const char* what, std::string& why)
{
    if (text.size() <= kLongestField)
        return true;
    why = std::string("the ") + what + " is longer than " + std::to_string(kLongestField) + " bytes";
    return false;
}

}  // namespace orvik::backup
