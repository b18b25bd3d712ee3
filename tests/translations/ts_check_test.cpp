// What the build refuses in a translation file, one message at a time.
#include <gtest/gtest.h>

#include <QString>

#include "translations/ts_check.h"

namespace {

// A file of one language holding one message.
QByteArray ts(const char* language, const QString& message)
{
    // The message is joined on with + and not put in through arg(), so placeholders such as %1 in
    // its text reach the checker untouched.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
            + QLatin1String(language) + QStringLiteral("\">\n<context>\n    <name>Words</name>\n") + message
            + QStringLiteral("</context>\n</TS>\n"))
        .toUtf8();
}

// Both texts go into the XML as they are, so a caller escapes them itself: "&amp;Detect" is read
// back as "&Detect". Without a type the translation has no type attribute and counts as finished.
QString message(const char* source, const char* translation, const char* type = nullptr)
{
    const QString kind = type ? QStringLiteral(" type=\"%1\"").arg(QLatin1String(type)) : QString();
    // One arg() call with all three strings fills the places in a single pass. Chained calls would
    // take the %1 in a source such as "%1 of %2" for a place of their own.
    return QStringLiteral("<message><source>%1</source><translation%2>%3</translation></message>\n")
        .arg(QString::fromUtf8(source), kind, QString::fromUtf8(translation));
}

// Writes one numerusform for each entry of forms, so the length of the list is the number of
// plural forms the checker sees. The source is read as Latin-1 and has to stay plain ASCII, while
// the forms may be any UTF-8.
QString plural(const char* source, std::initializer_list<const char*> forms)
{
    QString text = QStringLiteral("<message numerus=\"yes\"><source>%1</source><translation>").arg(QLatin1String(source));
    for (const char* form : forms)
        text += QStringLiteral("<numerusform>%1</numerusform>").arg(QString::fromUtf8(form));
    return text + QStringLiteral("</translation></message>\n");
}

// One row of the table: message is a whole element from message() or plural(), which ts() wraps in
// a file of the given language.
struct Case {
    const char* name;
    const char* language;
    QString message;
    const char* problem;  // a part of the one problem found, or null for none
};

TEST(TranslationCheck, RefusesWhatWouldShipWrongAndTakesTheRest)
{
    // Each refused row breaks a single rule, because the loop wants exactly one problem from it.
    // The accepted rows stand close to the refused ones: "%2: %1" passes for "%1 of %2", since
    // order is free, but "%1 de" fails for losing %2. In the ampersand rows, "&amp;&amp;" reaches
    // the checker as "&&" and "&amp;lt;" as "&lt;", and neither may count as a mnemonic.
    const Case cases[] = {
        {"a translation", "ja", message("Write image…", "イメージを書き込む…"), nullptr},
        {"placeholders in another order", "de", message("%1 of %2", "%2: %1"), nullptr},
        {"a localised placeholder kept", "fr", message("%L1 bytes", "%L1 octets"), nullptr},
        {"a mnemonic where the language puts it", "ja", message("&amp;Write image…", "イメージの書き込み(&amp;W)…"),
         nullptr},
        {"a literal ampersand is no mnemonic", "de", message("Tom &amp;&amp; Jerry", "Tom und Jerry"), nullptr},
        {"an entity is no mnemonic", "es", message("a &amp;lt; b", "a &amp;lt; b"), nullptr},
        {"Japanese has one plural form", "ja", plural("%n block(s)", {"%n ブロック"}), nullptr},
        {"French has two", "fr", plural("%n block(s)", {"%n bloc", "%n blocs"}), nullptr},
        {"not translated", "ja", message("Detect", "", "unfinished"), "not translated"},
        {"gone from the sources", "de", message("Detect", "Erkennen", "vanished"), "gone from the sources"},
        {"an obsolete one too", "de", message("Detect", "Erkennen", "obsolete"), "gone from the sources"},
        {"empty though finished", "fr", message("Detect", ""), "an empty translation"},
        {"a placeholder lost", "es", message("%1 of %2", "%1 de"), "where the source has %1 %2"},
        {"a placeholder no longer localised", "de", message("%L1 bytes", "%1 Bytes"), "where the source has %L1"},
        {"a placeholder added", "fr", message("Detect", "Détecter %1"), "has %1 where the source has nothing"},
        {"a mnemonic lost", "ja", message("&amp;Detect", "検出"), "where the source has mnemonic"},
        {"a second mnemonic", "de", message("&amp;Detect", "&amp;Er&amp;kennen"), "has mnemonic mnemonic"},
        {"a tag lost", "es", message("&lt;b&gt;Orvik&lt;/b&gt;", "Orvik"), "where the source has </b <b"},
        {"a line break lost at the end", "fr", message("Written.\n", "Écrit."), "line breaks"},
        {"a plural form missing", "de", plural("%n block(s)", {"%n Block"}), "1 plural forms where the language has 2"},
        {"a plural form without its number", "es", plural("%n block(s)", {"un bloque", "%n bloques"}),
         "has nothing where the source has %n"},
    };
    for (const Case& c : cases) {
        const QStringList problems = orvik::translation_problems(ts(c.language, c.message));
        if (!c.problem) {
            EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join('\n').toStdString();
            continue;
        }
        // Has to be an ASSERT, since front() below needs a problem to be there; a wrong count
        // therefore ends the test and the later rows do not run.
        ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join('\n').toStdString();
        EXPECT_TRUE(problems.front().contains(QLatin1String(c.problem))) << c.name << ": " << problems.front().toStdString();
        // Words is the context name that ts() writes into every file, and the quote after it opens
        // what the problem line cites next.
        EXPECT_TRUE(problems.front().contains(QLatin1String("Words \""))) << c.name << " names the message's context";
    }
}

TEST(TranslationCheck, RefusesALanguageWhosePluralFormsItDoesNotKnow)
{
    // The message itself is finished and matches its source, so the unknown language is the one
    // thing left to report.
    const QStringList problems = orvik::translation_problems(ts("xx", message("Detect", "Detect")));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().contains("plural forms are known")) << problems.front().toStdString();
}

TEST(TranslationCheck, RefusesWhatIsNoTranslationFile)
{
    // Japanese is accepted in the table above, so the refusal here comes from the elements left
    // open, and it is reported once, not once per element.
    const QStringList problems = orvik::translation_problems("<TS version=\"2.1\" language=\"ja\"><context>");
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().startsWith("not a translation file")) << problems.front().toStdString();
}

}  // namespace
