// What every format of list of known images gives for an image, checked the
// same way in all of them: the size in bytes, the hashes in hexadecimal
// digits of either case, and a status.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backup/known_image.h"

namespace orvik::backup {

// Far more than any list of these cartridges' images has; a list with more
// is not one, and so is a name or a field longer than kLongestField bytes.
inline constexpr std::size_t kMostImages = 100000;
inline constexpr std::size_t kLongestField = 1024;

// A decimal number up to max; nothing for anything else.
std::optional<std::uint32_t> decimal_field(const std::string& text, std::uint32_t max);
// digits hexadecimal digits of either case, in lower case; nothing for anything else.
std::optional<std::string> hex_field(const std::string& text, std::size_t digits);

// An image's fields as a list gives them; a field the list leaves out is nothing.
struct ImageFields {
    std::optional<std::string> size, crc32, md5, sha1, sha256, status;
};

enum class FieldsTaken { Taken, Skipped, Unusable };

// Checks the fields into image: Skipped for an image the list says was never
// dumped ("nodump"), Unusable with why for a field that is not what its name
// says, Taken otherwise. A size is needed; an image with no hash at all is
// Skipped too, as nothing could match it.
FieldsTaken take_image_fields(const ImageFields& fields, KnownImage& image, std::string& why);

// A name or other text field of a list: false, with why, when it is too long.
bool field_fits(const std::string& text, const char* what, std::string& why);

}  // namespace orvik::backup
