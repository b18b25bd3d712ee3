#include "backup/verification.h"

#include <QByteArray>
#include <QCryptographicHash>

#include "cartridge/crc32.h"

namespace orvik::backup {

ImageSums sums_of(const unsigned char* image, std::uint32_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(image), static_cast<int>(size));
    return {cartridge::crc32_block(static_cast<std::int32_t>(size), image),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString()};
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
