// The manager in the languages it ships, over the in-process simulated
// reader: every action's text, mnemonic and accessible name, the question
// before a write and its result in the language, and every text the window
// shows on the way found in the language's catalogue.
#include <QCoreApplication>
#include <QMenuBar>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <optional>

#include "manager/mnemonic.h"
#include "tests/flash/flash_fixture.h"
#include "tests/manager/cartridge_change_fixture.h"
#include "translations/interface_language.h"

namespace orvik::test {
namespace {

// Keeps every text the program asks Qt to translate, from any thread, and
// translates none: the catalogues installed before it answer.
class RecordingTranslator : public QTranslator {
public:
    // Qt asks the translator installed last first and goes on to the next one when the answer is a
    // null string. Returning {} therefore records the text and leaves the answer to the
    // catalogues. The lock is needed because threads other than the window's may translate too.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QMutexLocker lock(&mutex_);
        asked_.insert({QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation), n});
        return {};
    }
    // A QTranslator with no file loaded calls itself empty, and installTranslator reports failure
    // for an empty one. This one has no file but must count as a working translator.
    bool isEmpty() const override { return false; }

    // The number n is part of the identity because it selects the plural form: the same source
    // asked with 1 and with 2 gives two entries, and both forms are looked up later.
    struct Asked {
        QString context, source, disambiguation;
        int n;
        bool operator==(const Asked& other) const
        {
            return context == other.context && source == other.source && disambiguation == other.disambiguation
                   && n == other.n;
        }
    };
    // Hands out a copy made under the lock, so the caller can go through it while other threads
    // still add to the set.
    QList<Asked> asked() const
    {
        const QMutexLocker lock(&mutex_);
        return asked_.values();
    }

private:
    mutable QMutex mutex_;
    mutable QSet<Asked> asked_;
};

// QSet finds this by the argument's namespace. Disambiguation and n are left out of the hash,
// which is allowed: entries that differ in those alone share a hash value and operator== tells
// them apart.
uint qHash(const RecordingTranslator::Asked& asked, uint seed = 0)
{
    return ::qHash(asked.context + asked.source, seed);
}

struct Language {
    const char* name;
    // What the question before writing homebrew.ngc says, before the backup's name.
    const char* question;
    // Compared whole, unlike the question, which is compared as a beginning.
    const char* written;  // the result's summary
};

const Language kJapanese = {"ja",
                            "homebrew.ngc をカートリッジ「Cool Cool Jam (Jpn)」に書き込みますか?\n\n"
                            "1 ブロックを消去し、1 KiB を書き込みます。 カートリッジの今の内容は ",
                            "書き込みと検証が完了しました。"};

// Both counts in the question are 1, so the singular is expected: "1 Block wird", where a larger
// count would need the plural.
const Language kGerman = {"de",
                          "homebrew.ngc auf das Modul Cool Cool Jam (Jpn) schreiben?\n\n"
                          "1 Block wird gelöscht und 1 KiB geschrieben. Was das Modul jetzt enthält, wurde in ",
                          "Geschrieben und geprüft."};

const Language kFrench = {"fr",
                          "Écrire homebrew.ngc sur la cartouche Cool Cool Jam (Jpn)\u00a0?\n\n"
                          "1 bloc sera effacé, et l'écriture portera sur 1 Kio. Ce que contient la cartouche maintenant a été copié dans ",
                          "Écrite et vérifiée."};

const Language kSpanish = {"es",
                           "¿Escribir homebrew.ngc en el cartucho Cool Cool Jam (Jpn)?\n\n"
                           "Se borrará 1 bloque y se escribirá un total de 1 KiB. Lo que contiene ahora el cartucho se ha copiado en ",
                           "Escrita y verificada."};

// Runs each test once per Language. The catalogue and the recorder are in place before a test
// calls open(), so the texts asked for while the window is built are translated and recorded as
// well.
class LanguageTest : public CartridgeChangeFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        CartridgeChangeFixture::SetUp();
        translations.emplace(QLocale(QString::fromLatin1(GetParam().name)));
        // Stops here if another language was chosen than the one asked for; the tests would
        // otherwise compare against the wrong words. TearDown still runs then, and removing a
        // translator that was not installed does no harm.
        ASSERT_EQ(translations->language(), GetParam().name);
        QCoreApplication::installTranslator(&recorder);
    }

    // Undoes SetUp in reverse: the fixture first, then the recorder, then the catalogues. The
    // default locale is set to C at the end, so the next test does not inherit this language's
    // number and date formats.
    void TearDown() override
    {
        CartridgeChangeFixture::TearDown();
        QCoreApplication::removeTranslator(&recorder);
        translations.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Gives the source text itself back when no catalogue has it. The lookup passes through the
    // recorder like the window's own.
    static QString words(const char* context, const char* source)
    {
        return QCoreApplication::translate(context, source);
    }

    // The button of an action, by the words its accessible name has in the language.
    QPushButton* action(const char* source)
    {
        // The lookup comes first, since the catalogue's key is the source with its ampersand and
        // ellipsis; both are then taken off the translated text. Untranslated, "&Back up
        // cartridge…" would become "Back up cartridge".
        return button(manager::withoutMnemonic(words("orvik::manager::ManagerWindow", source)).remove(QStringLiteral("…")));
    }

    std::optional<Translations> translations;
    RecordingTranslator recorder;
};

TEST_P(LanguageTest, EveryActionHasItsWordsAMnemonicAndAnAccessibleNameWithoutIt)
{
    open();
    QSet<QChar> keys;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QString text = button->text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("&[^&]"))), 1) << "one mnemonic";
        // The key is the character after the first ampersand, in lower case so that "&B" and "&b"
        // count as the same key.
        const QChar key = text.at(text.indexOf(QLatin1Char('&')) + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << "each key once";
        keys.insert(key);
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_FALSE(button->accessibleName().contains(QLatin1Char('&')));
        // Japanese labels commonly carry the key in brackets at the end, as in "(&B)". Taking off
        // the ampersand alone would leave "(B)" to be read aloud, so the bracketed key must be
        // gone too.
        EXPECT_FALSE(button->accessibleName().contains(QStringLiteral("(") + key.toUpper() + QStringLiteral(")")));
    }
    EXPECT_TRUE(action("&Back up cartridge…"));
    EXPECT_TRUE(action("&Write image…"));
    for (QAction* menu : window->menuBar()->actions()) {
        EXPECT_EQ(menu->text().count(QLatin1Char('&')), 1) << menu->text().toStdString();
        // A fresh set for each menu: two menus may use the same letter, while the window's buttons
        // share one set.
        QSet<QChar> menu_keys;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(text.count(QLatin1Char('&')), 1) << "one mnemonic";
            const QChar key = text.at(text.indexOf(QLatin1Char('&')) + 1).toLower();
            EXPECT_FALSE(menu_keys.contains(key)) << "each key once in a menu";
            menu_keys.insert(key);
        }
    }
}

TEST_P(LanguageTest, AWriteAsksAndEndsInTheLanguageAndEveryTextIsTranslated)
{
    insertFlash();
    open();
    // The button has to be enabled before the click further down, because a disabled button
    // ignores it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return cartridge->hasGame() && action("&Write image…")->isEnabled(); },
                                kPatience));
    QFile image(path("homebrew.ngc"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write(bytes(homebrew_image(3 * 0x10000)));
    image.close();
    // Both answers, to the question and to the file chooser, are set up before the click that
    // leads to them. The button to press is named in the language under test.
    answerQuestion(manager::withoutMnemonic(words("orvik::manager::ManagerWindow", "&Write")));
    answerNext<QFileDialog>([this](QFileDialog* dialog) {
        typeFileName(*dialog, path("homebrew.ngc"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(action("&Write image…"), Qt::LeftButton);
    ASSERT_TRUE(waitForRunEnd());

    EXPECT_TRUE(question.startsWith(QString::fromUtf8(GetParam().question))) << question.toStdString();
    EXPECT_EQ(run->summary(), QString::fromUtf8(GetParam().written));

    // Every text of the tool's own that the window asked for on the way has
    // a translation in the language's catalogue (Qt's own contexts are Qt's).
    QTranslator catalogue;
    // A translator of its own, asked directly, gives an empty string for a missing text.
    // QCoreApplication::translate would fall back to the source and hide the gap.
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/orvik_%1.qm").arg(QLatin1String(GetParam().name))));
    int ours = 0;
    for (const RecordingTranslator::Asked& asked : recorder.asked()) {
        if (asked.context.startsWith(QLatin1Char('Q')) || asked.source.isEmpty())
            continue;
        ++ours;
        EXPECT_FALSE(catalogue
                         .translate(asked.context.toUtf8().constData(), asked.source.toUtf8().constData(),
                                    asked.disambiguation.isEmpty() ? nullptr : asked.disambiguation.toUtf8().constData(),
                                    asked.n)
                         .isEmpty())
            << "not translated: " << asked.context.toStdString() << " \"" << asked.source.toStdString() << "\"";
    }
    // Without this floor the loop would pass with nothing to check, for instance if the recorder
    // had never been asked.
    EXPECT_GT(ours, 50) << "the window's texts went through the translation";
}

// The language code ends the test's name, as in "/ja", so that one language can be run by a
// filter.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, ::testing::Values(kJapanese, kGerman, kFrench, kSpanish),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik::test
