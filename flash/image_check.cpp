/*
 * Judges a file's bytes as a console program and words what is wrong with them. check_image looks
 * in a fixed order: the save mark, the licence text, the header's length, then the start address
 * and the system byte. A fault that leaves the later fields absent or meaningless ends the check
 * at once, while a wrong licence, a bad start address and an unknown system byte can be reported
 * together. image_faults_text turns the faults into clauses in that order, quoting the values kept
 * beside them in the ImageCheck.
 */
#include "flash/image_check.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QCoreApplication>
#include <QStringList>

#include "cartridge/cartridge_header.h"
#include "flash/flash_words.h"
#include "log/escaped_text.h"
#include "saves/console_address.h"
#include "saves/save_file.h"

namespace orvik::flash {

namespace {

struct ImageFaults {
    Q_DECLARE_TR_FUNCTIONS(ImageFaults)
};

// What the console's start-up compares at the cartridge's first byte.
constexpr const char* kLicences[] = {"COPYRIGHT BY SNK CORPORATION", " LICENSED BY SNK CORPORATION"};
constexpr std::size_t kLicenceLength = 28;
constexpr std::size_t kStartOffset = 0x1c;
// The licence text, the start address, the game's number, version and
// system, its title and the reserved bytes after it.
constexpr std::size_t kHeaderFields = 0x40;
constexpr unsigned kMonochrome = 0x00;

// Compares no more than the file holds, so a file cut inside the text matches as a prefix and an
// empty one matches too. A caller that needs the whole text rules out shorter files first.
bool is_licence(const unsigned char* bytes, std::size_t size)
{
    return std::any_of(std::begin(kLicences), std::end(kLicences), [&](const char* licence) {
        return std::memcmp(bytes, licence, std::min(size, kLicenceLength)) == 0;
    });
}

// Little-endian: the bytes 40 00 20 00 give 0x00200040. The top byte is widened before its shift,
// because one of 0x80 or more would not fit a signed int.
std::uint32_t u32_at(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

QString licences_text()
{
    return ImageFaults::tr("\"%1\" or \"%2\"").arg(QLatin1String(kLicences[0]), QLatin1String(kLicences[1]));
}

QString fault_text(const ImageCheck& check, ImageFault fault)
{
    switch (fault) {
    case ImageFault::SaveFile:
        return ImageFaults::tr("it is a save file (it begins with the save format's mark), not an image");
    case ImageFault::LicenceMissing:
        return ImageFaults::tr("it does not begin with the licence text the console checks at start-up (%1)")
            .arg(licences_text());
    case ImageFault::LicenceWrong:
        // One arg() call fills both places, so a %2 among the file's own bytes stays text and is
        // not taken for the second place.
        return ImageFaults::tr("its licence text reads \"%1\", where the console checks for %2")
            .arg(escape_controls(QString::fromLatin1(check.licence)), licences_text());
    case ImageFault::LicenceCut:
        return ImageFaults::tr("it ends after %L1 bytes, inside the licence text the console checks").arg(check.size);
    case ImageFault::HeaderCut:
        return ImageFaults::tr("it ends after %L1 bytes, inside the header (its fields take the first %L2)")
            .arg(check.size)
            .arg(kHeaderFields);
    case ImageFault::StartOutside:
        return ImageFaults::tr("its start address %1 is outside the cartridge's window on the console's bus "
                              "(0x200000-0x3fffff, and 0x800000-0x9fffff for a second chip)")
            .arg(address_text(check.start));
    case ImageFault::StartPastImage:
        return ImageFaults::tr("its start address %1 lies past the image's end (%L2 bytes)")
            .arg(address_text(check.start))
            .arg(check.size);
    case ImageFault::UnknownSystem:
        return ImageFaults::tr("its system byte is 0x%1, which the console does not know (0x00 monochrome, 0x10 "
                              "colour)")
            .arg(check.system, 2, 16, QLatin1Char('0'));
    }
    return {};
}

}  // namespace

bool ImageCheck::save_file() const
{
    return std::find(faults.begin(), faults.end(), ImageFault::SaveFile) != faults.end();
}

ImageCheck check_image(const unsigned char* bytes, std::size_t size)
{
    ImageCheck check;
    check.size = size;
    if (size >= 2 && (bytes[0] | (bytes[1] << 8)) == saves::kSaveFileId) {
        check.faults.push_back(ImageFault::SaveFile);
        return check;
    }
    // The parser takes a whole header block; what the file lacks reads as
    // erased flash.
    unsigned char block[cartridge::kHeaderBlockSize];
    std::fill(std::begin(block), std::end(block), 0xFF);
    std::copy_n(bytes, std::min<std::size_t>(size, sizeof block), block);
    cartridge::CartridgeInfo info;
    const bool begins_as_licence = cartridge::parse_cartridge_header(block, info);
    if (size < kLicenceLength && is_licence(bytes, size)) {
        check.faults.push_back(ImageFault::LicenceCut);
        return check;
    }
    if (!begins_as_licence) {
        check.faults.push_back(ImageFault::LicenceMissing);
        return check;
    }
    if (!is_licence(bytes, size)) {
        // A copy of at most 28 bytes, so the report can quote them once the caller's buffer is
        // gone. The check goes on, as the other fields can still be judged.
        check.licence = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(std::min(size, kLicenceLength)));
        check.faults.push_back(ImageFault::LicenceWrong);
    }
    // Guards the read of bytes 0x1c to 0x1f below, and keeps padding from being judged as the
    // file's own fields.
    if (size < kHeaderFields) {
        check.faults.push_back(ImageFault::HeaderCut);
        return check;
    }
    check.start = u32_at(bytes + kStartOffset);
    const std::optional<std::uint32_t> start = saves::cartridge_offset(check.start, 1);
    if (!start)
        check.faults.push_back(ImageFault::StartOutside);
    else if (*start >= size)
        check.faults.push_back(ImageFault::StartPastImage);
    check.system = static_cast<unsigned>(info.system);
    if (check.system != kMonochrome && check.system != cartridge::kColourSystem)
        check.faults.push_back(ImageFault::UnknownSystem);
    return check;
}

QString image_faults_text(const ImageCheck& check)
{
    QStringList clauses;
    for (const ImageFault fault : check.faults)
        clauses << fault_text(check, fault);
    return clauses.join(ImageFaults::tr("; "));
}

}  // namespace orvik::flash
