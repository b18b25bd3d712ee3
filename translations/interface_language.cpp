#include "translations/interface_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>

// The catalogues are compiled into the program, from a static library.
static void load_catalogue_resources()
{
    Q_INIT_RESOURCE(orvik_translations);
}

namespace orvik {

namespace {

const QString kCatalogues = QStringLiteral(":/i18n/");
const QString kEnglish = QStringLiteral("en");

// The tool's languages for locale, the closest first: "ja_JP", then "ja".
QStringList candidates(const QLocale& locale)
{
    QStringList names;
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        names << name << name.section(QLatin1Char('_'), 0, 0);
    }
    names.removeDuplicates();
    return names;
}

// Qt's translation of its standard dialogs: from Qt's folder (Debian's
// qttranslations5-l10n), or beside the program, where the Windows release
// puts it.
bool load_qt(QTranslator& translator, const QString& language)
{
    const QStringList folders = {QLibraryInfo::location(QLibraryInfo::TranslationsPath),
                                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator.load(QStringLiteral("qtbase_") + language, folder))
            return true;
    }
    return false;
}

}  // namespace

QLocale interface_locale()
{
    const QString forced = qEnvironmentVariable("ORVIK_LANGUAGE");
    return forced.isEmpty() ? QLocale::system() : QLocale(forced);
}

Translations::Translations(const QLocale& locale)
{
    load_catalogue_resources();
    // Qt's system C locale would group digits, which C's own never does.
    QLocale::setDefault(locale.language() == QLocale::C ? QLocale::c() : locale);
    // English is the sources' own language: it needs no catalogue.
    language_ = kEnglish;
    for (const QString& name : candidates(locale)) {
        const QString catalogue = kCatalogues + QStringLiteral("orvik_%1.qm").arg(name);
        if (QFile::exists(catalogue) && tool_.load(catalogue)) {
            language_ = name;
            QCoreApplication::installTranslator(&tool_);
            if (load_qt(qt_, name))
                QCoreApplication::installTranslator(&qt_);
            return;
        }
    }
}

}  // namespace orvik
