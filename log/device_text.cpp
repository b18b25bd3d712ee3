/*
 * Turns raw device bytes into text and puts such text into log lines.
 */
#include "log/device_text.h"

namespace orvik {

QString withDeviceText(const QString& prefix, const QString& text)
{
    const QString line = prefix + text;
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        return line;
    // The prefix is escaped as well; pre-wrap keeps spaces HTML would collapse.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + line.toHtmlEscaped() + QStringLiteral("</p>");
}

QString textFromDevice(const char* bytes, std::size_t capacity)
{
    return QString::fromUtf8(bytes, static_cast<int>(qstrnlen(bytes, static_cast<uint>(capacity))));
}

}  // namespace orvik
