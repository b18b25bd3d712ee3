// The language a person reads the tool in: the system's, or the one
// ORVIK_LANGUAGE names (for tests and screenshots), with English where the
// tool has no translation for it.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace orvik {

// The locale ORVIK_LANGUAGE names ("ja", "de_DE"), else the system's.
QLocale interface_locale();

// While it lives: the tool's translation for locale (English where it has
// none) and Qt's own for the same language, for the standard dialogs'
// buttons, installed on the application; and locale the default one, which
// numbers are written in.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // "ja", "de", ...: the language the tool speaks; "en" for English.
    QString language() const { return language_; }

private:
    QTranslator tool_;
    QTranslator qt_;
    QString language_;
};

}  // namespace orvik
