#include "log/run_lines.h"

#include <QCoreApplication>

namespace orvik {

QString separatorLine()
{
    return QStringLiteral("<hr><br>");
}

QString verdictLine(int err)
{
    if (err == 0)
        return QCoreApplication::translate("Gui", "<p>>Failure!</p>");
    if (err == 1)
        return QCoreApplication::translate("Gui", "<p>>Success!</p>");
    return QString();
}

QString verdictText(int err)
{
    if (err == 0)
        return QStringLiteral(">Failure!");
    if (err == 1)
        return QStringLiteral(">Success!");
    return QString();
}

}  // namespace orvik
