// What an image's hashes say about it against lists of known images. An
// entry agrees with an image when its size and every hash it gives are the
// image's, and it gives one stronger than the CRC-32: CRC-32 values can be
// forged or collide, so a CRC-32 that matches alone is no match. An entry
// the list knows as a bad dump names an image but never vouches for it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backup/image_hashes.h"
#include "backup/known_image.h"

namespace orvik::backup {

struct Verification {
    std::optional<KnownImage> match;     // the first good dump that agrees
    std::optional<KnownImage> bad_dump;  // where none does: the first known bad dump that agrees
    // Known images of the same size and CRC-32 whose stronger hashes are not
    // the image's, and those whose list gives no hash stronger than a CRC-32.
    std::vector<KnownImage> crc32_only;
    std::vector<KnownImage> crc32_alone;
};

Verification verify(const ImageSums& sums, std::uint32_t size, const std::vector<KnownImage>& known);

// The strongest hash the entry gives: "SHA-256", "SHA-1", "MD5", else "CRC-32".
const char* strongest_hash(const KnownImage& image);

}  // namespace orvik::backup
