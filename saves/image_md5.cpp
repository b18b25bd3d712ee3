/*
 * Hashes the whole array in one call and hex-encodes the digest.
 */
#include "saves/image_md5.h"

#include <QCryptographicHash>

namespace orvik::saves {

QByteArray image_md5_hex(const QByteArray& image)
{
    return QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
}

}  // namespace orvik::saves
