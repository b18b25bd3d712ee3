/*
 * Builds the data the backup tests share: cartridge images with a header, list entries describing
 * them, and the text of a list. An image goes to known_image, which computes its size and hashes,
 * and the entries go to known_list_text, which writes them in the order given. No state is kept
 * between calls.
 */
#include "tests/backup/backup_fixture.h"

#include <QCryptographicHash>

#include "cartridge/crc32.h"
#include "tests/core/cartridge_image.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {

std::vector<unsigned char> cartridge_image(std::size_t size, std::uint16_t game_number, unsigned char system,
                                           const std::string& title)
{
    // The pattern comes first and the header is copied over its start; the other way round the
    // pattern would overwrite the header. size must be at least the header's length.
    std::vector<unsigned char> image = patterned_image(size, game_number);
    const std::vector<unsigned char> header = header_block({" LICENSED BY SNK CORPORATION", game_number, system, title, kProgramStart});
    std::copy(header.begin(), header.end(), image.begin());
    return image;
}

backup::KnownImage known_image(const std::vector<unsigned char>& image, const std::string& name,
                               const std::string& source)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    backup::KnownImage known;
    known.source = source;
    known.system = "ngpc";
    known.name = name;
    known.title = name;
    known.size = static_cast<std::uint32_t>(image.size());
    // Qt's hash class has no CRC-32, so this one value comes from the cartridge code. The length
    // is passed as a signed 32-bit number.
    known.crc32 = cartridge::crc32_block(static_cast<std::int32_t>(image.size()), image.data());
    known.md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toStdString();
    known.sha1 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
    known.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    return known;
}

QByteArray known_list_text(const std::vector<backup::KnownImage>& images)
{
    QByteArray text = "# A fixture list of known images.\nsource\tsystem\tname\ttitle\tsize\tcrc32\tsha1\tgame_number\n";
    for (const backup::KnownImage& image : images) {
        // The final tab leaves the eighth column, game_number, empty.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t\n")
                    .arg(QString::fromStdString(image.source), QString::fromStdString(image.system),
                         QString::fromStdString(image.name), QString::fromStdString(image.title))
                    .arg(image.size)
                    .arg(image.crc32, 8, 16, QLatin1Char('0'))
                    .arg(QString::fromStdString(image.sha1))
                    .toUtf8();
    }
    return text;
}

}  // namespace orvik::test
