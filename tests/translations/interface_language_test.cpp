// The languages the programs load: the tool's catalogue and Qt's own for a
// shipped language, English for any other, and the numbers of the locale.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "translations/interface_language.h"

namespace {

QString translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

TEST(InterfaceLanguage, AShippedLanguageBringsTheToolsWordsAndQtsOwn)
{
    const orvik::Translations japanese(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(japanese.language(), "ja");
    EXPECT_EQ(translated("DumpThread", "Open device..."), QString::fromUtf8("デバイスを開いています..."));
    EXPECT_EQ(translated("orvik::manager::ManagerWindow", "&Write image…"), QString::fromUtf8("イメージの書き込み(&W)…"));
    // The standard dialogs' buttons, from Debian's qttranslations5-l10n.
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QString::fromUtf8("キャンセル"));
    EXPECT_EQ(QStringLiteral("%L1").arg(2097152), "2,097,152");
}

TEST(InterfaceLanguage, AnyOtherLanguageIsEnglishInItsOwnNumbers)
{
    const orvik::Translations italian(QLocale(QStringLiteral("it_IT")));
    EXPECT_EQ(italian.language(), "en");
    EXPECT_EQ(translated("DumpThread", "Open device..."), "Open device...");
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), "Cancel") << "no half-Italian dialogs";
    EXPECT_EQ(QStringLiteral("%L1").arg(2097152), "2.097.152");
}

// Qt's system C locale, which the tests run in, groups digits where C's own
// never does.
TEST(InterfaceLanguage, TheCLocaleWritesPlainDigits)
{
    const orvik::Translations c(QLocale::system().language() == QLocale::C ? QLocale::system() : QLocale::c());
    EXPECT_EQ(c.language(), "en");
    EXPECT_EQ(QStringLiteral("%L1").arg(2097152), "2097152");
}

TEST(InterfaceLanguage, TheLanguageCanBeForced)
{
    qputenv("ORVIK_LANGUAGE", "ja");
    EXPECT_EQ(orvik::interface_locale().language(), QLocale::Japanese);
    qunsetenv("ORVIK_LANGUAGE");
    EXPECT_EQ(orvik::interface_locale(), QLocale::system());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
