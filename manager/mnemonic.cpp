/*
 * Strips a control text's mnemonic in two passes.
 */
#include "manager/mnemonic.h"

#include <QRegularExpression>

namespace orvik::manager {

QString withoutMnemonic(const QString& text)
{
    static const QRegularExpression after_words(QStringLiteral("[(\\x{FF08}]&[^&][)\\x{FF09}]"));
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    QString plain = text;
    // Goes first: the marker pass would leave "(W)", which this pattern cannot match.
    plain.remove(after_words);
    return plain.replace(marker, QStringLiteral("\\1"));
}

}  // namespace orvik::manager
