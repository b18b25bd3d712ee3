#include "manager/interface_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace orvik::manager {

namespace {

// The faces a Japanese desktop draws its interface in, the best first:
// Windows' (Yu Gothic UI from Windows 8.1 on, Meiryo UI from Vista on) and
// those Debian packages.
const char* const kJapaneseFaces[] = {
    "Yu Gothic UI", "Meiryo UI", "MS UI Gothic", "Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "VL PGothic",
    "TakaoPGothic",
};

}  // namespace

void fitFontToLanguage(const QString& language)
{
    if (language != QLatin1String("ja"))
        return;
    const QFontDatabase fonts;
    QFont font = QApplication::font();
    if (fonts.writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Japanese))
        return;
    const QStringList japanese = fonts.families(QFontDatabase::Japanese);
    if (japanese.isEmpty())
        return;
    QString chosen = japanese.front();
    for (const char* face : kJapaneseFaces) {
        if (japanese.contains(QLatin1String(face))) {
            chosen = QLatin1String(face);
            break;
        }
    }
    font.setFamily(chosen);
    QApplication::setFont(font);
}

}  // namespace orvik::manager
