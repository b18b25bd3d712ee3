#include "backup/image_name.h"

#include <QStringList>

namespace orvik::backup {

namespace {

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

}  // namespace

QString image_file_name(const cartridge::CartridgeInfo& info)
{
    // A catalogue match sets the English title; without one it is the header's.
    QString stem = info.english_title.isEmpty() ? info.header_title : info.english_title;
    if (stem.trimmed().isEmpty())
        stem = QStringLiteral("cartridge");
    for (QChar& c : stem) {
        if (unsafe(c))
            c = QLatin1Char('_');
    }
    // Windows drops trailing dots and blanks; a leading dot hides the file.
    for (int i = stem.size() - 1; i >= 0 && (stem[i] == QLatin1Char('.') || stem[i] == QLatin1Char(' ')); --i)
        stem[i] = QLatin1Char('_');
    if (stem.startsWith(QLatin1Char('.')) || stem.startsWith(QLatin1Char('-')))
        stem[0] = QLatin1Char('_');
    if (reserved_on_windows(stem))
        stem += QLatin1Char('_');
    const bool colour = info.system == static_cast<std::int32_t>(cartridge::kColourSystem);
    return stem + (colour ? QStringLiteral(".ngc") : QStringLiteral(".ngp"));
}

}  // namespace orvik::backup
