// An image's checksums, and what they say about it against lists of known
// images. Only the SHA-1 names an image: CRC-32 values can be forged or
// collide, so a CRC-32 that matches alone is no match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backup/known_image.h"

namespace orvik::backup {

struct ImageSums {
    std::uint32_t crc32 = 0;
    std::string sha1;  // 40 lower-case hexadecimal digits
};

ImageSums sums_of(const unsigned char* image, std::uint32_t size);

struct Verification {
    std::optional<KnownImage> match;     // the first known image with the same SHA-1
    std::vector<KnownImage> crc32_only;  // known images of the same size and CRC-32 but another SHA-1
};

Verification verify(const ImageSums& sums, std::uint32_t size, const std::vector<KnownImage>& known);

}  // namespace orvik::backup
