#include "backup/verification.h"

#include <QByteArray>

#include "cartridge/crc32.h"

namespace orvik::backup {

void ImageSummer::add(const unsigned char* part, std::uint32_t size)
{
    if (hashing_.valid())
        hashing_.wait();
    hashing_ = std::async(std::launch::async, [this, part, size] {
        sha1_.addData(reinterpret_cast<const char*>(part), static_cast<int>(size));
    });
}

ImageSums ImageSummer::sums(const unsigned char* image, std::uint32_t size)
{
    if (hashing_.valid())
        hashing_.wait();
    return {cartridge::crc32_block(static_cast<std::int32_t>(size), image), sha1_.result().toHex().toStdString()};
}

Verification verify(const ImageSums& sums, std::uint32_t size, const std::vector<KnownImage>& known)
{
    Verification verification;
    for (const KnownImage& image : known) {
        if (image.sha1 == sums.sha1) {
            verification.match = image;
            verification.crc32_only.clear();
            return verification;
        }
        if (image.crc32 == sums.crc32 && image.size == size)
            verification.crc32_only.push_back(image);
    }
    return verification;
}

}  // namespace orvik::backup
