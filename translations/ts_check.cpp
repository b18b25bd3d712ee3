/*
 * Reads a Qt Linguist file in one streaming pass and collects its problems as text. The loop fills
 * a single Message from the elements inside it and hands it over for checking when the message
 * element ends. Each translation is then compared with its source by the markers both hold and by
 * the line breaks at their ends. The plural count comes from the TS element and the context from a
 * name element, so both must come before the messages they apply to.
 */
#include "translations/ts_check.h"

#include <algorithm>
#include <map>

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace orvik {

namespace {

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type;            // the translation's: "unfinished", "vanished", "obsolete" or empty
    QStringList forms;       // one translation, or a plural message's forms
};

// How many plural forms a language has, as Qt's lrelease counts them.
int plural_forms(const QString& language)
{
    static const std::map<QString, int> forms = {
        {QStringLiteral("ja"), 1}, {QStringLiteral("zh"), 1}, {QStringLiteral("ko"), 1},
        {QStringLiteral("en"), 2}, {QStringLiteral("de"), 2}, {QStringLiteral("fr"), 2}, {QStringLiteral("es"), 2},
    };
    // Only the part before the underscore counts: "de_DE" is looked up as "de" and gives 2. A
    // language not in the table gives 0, which the caller reports.
    const auto found = forms.find(language.section(QLatin1Char('_'), 0, 0));
    return found == forms.end() ? 0 : found->second;
}

// What a text holds that the program fills in or acts on, sorted: "%1",
// "%L2", "%n"; the mnemonic marker "&"; the tags "<b>", "</b>".
QStringList markers(const QString& text)
{
    // Alternatives are tried from left to right, so "&&" and "&lt;" are taken whole before their &
    // could pass for a mnemonic.
    static const QRegularExpression marker(QStringLiteral(
        "%L?(?:\\d{1,2}|n)"                  // a placeholder
        "|&&|&#?\\w+;|&(?=\\S)"              // a literal &, an entity, a mnemonic
        "|</?[A-Za-z][A-Za-z0-9]*"));        // a tag's name
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();) {
        const QString what = match.next().captured();
        // The mnemonic's letter may differ between languages, so only its presence is recorded,
        // while "&&" and entities are dropped. "&Save %1 <b>" gives "%1", "<b" and "mnemonic".
        if (what == QLatin1String("&"))
            found << QStringLiteral("mnemonic");
        else if (!what.startsWith(QLatin1Char('&')))
            found << what;
    }
    // Sorting lets a translation put its placeholders in another order. Duplicates stay, so a
    // marker the source uses twice must appear twice.
    std::sort(found.begin(), found.end());
    return found;
}

int leading_breaks(const QString& text)
{
    int n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char('\n'))
        ++n;
    return n;
}

// A text made only of line breaks has all of them counted, here and in leading_breaks.
int trailing_breaks(const QString& text)
{
    int n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == QLatin1Char('\n'))
        ++n;
    return n;
}

QString named(const Message& message)
{
    QString source = message.source;
    source.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // The two-argument arg fills both places in one pass, so a "%1" inside the context or the
    // source is left as it is.
    return QStringLiteral("%1 \"%2\"").arg(message.context, source);
}

void check(const Message& message, int forms, QStringList& problems)
{
    const QString name = named(message);
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete")) {
        problems << QStringLiteral("gone from the sources: %1").arg(name);
        return;
    }
    if (message.type == QLatin1String("unfinished")) {
        problems << QStringLiteral("not translated (new, or changed in the sources): %1").arg(name);
        return;
    }
    if (message.numerus && message.forms.size() != forms) {
        // The name goes in last, because a later arg call would replace a "%1" that the source
        // text brings with it.
        problems << QStringLiteral("%1 plural forms where the language has %2: %3")
                        .arg(message.forms.size())
                        .arg(forms)
                        .arg(name);
    }
    const QStringList wanted = markers(message.source);
    for (const QString& form : message.forms) {
        // An empty form is reported once and skipped; otherwise its missing markers would be
        // reported as well.
        if (form.isEmpty()) {
            problems << QStringLiteral("an empty translation: %1").arg(name);
            continue;
        }
        const QStringList got = markers(form);
        if (got != wanted) {
            problems << QStringLiteral("has %1 where the source has %2: %3")
                            .arg(got.isEmpty() ? QStringLiteral("nothing") : got.join(QLatin1Char(' ')),
                                 wanted.isEmpty() ? QStringLiteral("nothing") : wanted.join(QLatin1Char(' ')),
                                 name);
        }
        if (leading_breaks(form) != leading_breaks(message.source)
            || trailing_breaks(form) != trailing_breaks(message.source))
            problems << QStringLiteral("begins or ends with other line breaks than the source: %1").arg(name);
    }
}

}  // namespace

QStringList translation_problems(const QByteArray& ts)
{
    QXmlStreamReader xml(ts);
    QStringList problems;
    int forms = 0;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message"))
            check(message, forms, problems);
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            const QString language = xml.attributes().value(QLatin1String("language")).toString();
            forms = plural_forms(language);
            if (forms == 0)
                problems << QStringLiteral("the language \"%1\" is not one whose plural forms are known").arg(language);
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh Message drops the type and forms of the one before, which would otherwise
            // add up in the list.
            message = Message{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                              {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message keeps its texts in numerusform children, which the loop reaches
            // next. Reading the text here would raise an error at the first child element.
            if (!message.numerus)
                message.forms << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        } else if (name != QLatin1String("context")) {
            // Locations, comments, the source before it changed.
            xml.skipCurrentElement();
        }
    }
    // Malformed XML also ends the loop, so the error is added after the problems already found.
    if (xml.hasError())
        problems << QStringLiteral("not a translation file: %1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return problems;
}

}  // namespace orvik
