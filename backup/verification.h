// An image's checksums, and what they say about it against lists of known
// images. Only the SHA-1 names an image: CRC-32 values can be forged or
// collide, so a CRC-32 that matches alone is no match.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <QCryptographicHash>

#include "backup/known_image.h"

namespace orvik::backup {

struct ImageSums {
    std::uint32_t crc32 = 0;
    std::string sha1;  // 40 lower-case hexadecimal digits
};

// The checksums of an image that arrives in parts. Each part is hashed on a
// thread of its own while the next one is read, so the SHA-1 costs the
// backup next to nothing; the CRC-32 takes the whole image at the end.
class ImageSummer {
public:
    // The next part; the parts come in order. Waits for the part before.
    void add(const unsigned char* part, std::uint32_t size);
    // The sums of the whole image, once every part of it has been added.
    ImageSums sums(const unsigned char* image, std::uint32_t size);

private:
    QCryptographicHash sha1_{QCryptographicHash::Sha1};
    std::future<void> hashing_;  // joins the thread when destroyed
};

struct Verification {
    std::optional<KnownImage> match;     // the first known image with the same SHA-1
    std::vector<KnownImage> crc32_only;  // known images of the same size and CRC-32 but another SHA-1
};

Verification verify(const ImageSums& sums, std::uint32_t size, const std::vector<KnownImage>& known);

}  // namespace orvik::backup
