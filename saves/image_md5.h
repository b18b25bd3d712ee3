// The MD5 of an image, as Mednafen names a game's save by it.
#pragma once

#include <QByteArray>

namespace orvik::saves {

// 32 lowercase hexadecimal digits.
QByteArray image_md5_hex(const QByteArray& image);

}  // namespace orvik::saves
