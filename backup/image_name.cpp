#include "backup/image_name.h"

#include <QStringList>

namespace orvik::backup {

namespace {

// The most bytes of a name before its extension: a file system takes 255,
// which leaves room for "-before-flash", " (2)" and the extension.
constexpr int kLongestStem = 200;

bool unsafe(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QStringLiteral("<>:\"/\\|?*").contains(c);
    }
}

// Names Windows keeps for devices, whatever extension follows.
bool reserved_on_windows(const QString& stem)
{
    static const QStringList devices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    return devices.contains(stem, Qt::CaseInsensitive);
}

QString system_extension(const std::string& system, const cartridge::CartridgeInfo& info)
{
    const bool colour = system.empty() ? info.system == static_cast<std::int32_t>(cartridge::kColourSystem)
                                       : system == "ngpc";
    return colour ? QStringLiteral(".ngc") : QStringLiteral(".ngp");
}

// At most kLongestStem bytes in UTF-8; surrogates are gone by then, so any
// cut falls between characters.
QString bounded(QString stem)
{
    while (stem.toUtf8().size() > kLongestStem)
        stem.chop(1);
    return stem;
}

QString safe_name(QString stem, const QString& extension)
{
    if (stem.trimmed().isEmpty())
        stem = QStringLiteral("cartridge");
    for (QChar& c : stem) {
        if (unsafe(c))
            c = QLatin1Char('_');
    }
    stem = bounded(stem);
    // Windows drops trailing dots and blanks; a leading dot hides the file.
    for (int i = stem.size() - 1; i >= 0 && (stem[i] == QLatin1Char('.') || stem[i] == QLatin1Char(' ')); --i)
        stem[i] = QLatin1Char('_');
    if (stem.startsWith(QLatin1Char('.')) || stem.startsWith(QLatin1Char('-')))
        stem[0] = QLatin1Char('_');
    if (reserved_on_windows(stem))
        stem += QLatin1Char('_');
    return stem + extension;
}

}  // namespace

QString image_file_name(const cartridge::CartridgeInfo& info)
{
    // A catalogue match sets the English title; without one it is the header's.
    const QString stem = info.english_title.isEmpty() ? info.header_title : info.english_title;
    return safe_name(stem, system_extension({}, info));
}

QString known_image_file_name(const KnownImage& image, const cartridge::CartridgeInfo& info)
{
    const QString extension = system_extension(image.system, info);
    if (image.rom.empty())
        return safe_name(QString::fromStdString(image.title.empty() ? image.name : image.title), extension);
    const QString rom = QString::fromStdString(image.rom);
    const int dot = rom.lastIndexOf(QLatin1Char('.'));
    const QString own = dot > 0 ? rom.mid(dot).toLower() : QString();
    const QStringList images = {QStringLiteral(".ngc"), QStringLiteral(".ngp"), QStringLiteral(".npc"),
                                QStringLiteral(".bin")};
    if (images.contains(own))
        return safe_name(rom.left(dot), rom.mid(dot));
    return safe_name(rom, extension);
}

QString backup_file_name(const std::optional<KnownImage>& verified, const cartridge::CartridgeInfo& info)
{
    return verified ? known_image_file_name(*verified, info) : image_file_name(info);
}

}  // namespace orvik::backup
