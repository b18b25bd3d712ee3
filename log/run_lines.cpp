#include "log/run_lines.h"

#include <QCoreApplication>

namespace orvik {

namespace {

// The window's paragraphs, which only the window shows: it loads no
// translation, so the catalogues leave them out.
const char* const kFailureParagraph = "<p>>Failure!</p>";
const char* const kSuccessParagraph = "<p>>Success!</p>";

// The text of the verdict, which a terminal and the manager show.
struct RunLines {
    Q_DECLARE_TR_FUNCTIONS(RunLines)
};

}  // namespace

QString separatorLine()
{
    return QStringLiteral("<hr><br>");
}

QString verdictLine(int err)
{
    if (err == 0)
        return QCoreApplication::translate("Gui", kFailureParagraph);
    if (err == 1)
        return QCoreApplication::translate("Gui", kSuccessParagraph);
    return QString();
}

QString verdictText(int err)
{
    if (err == 0)
        return RunLines::tr(">Failure!");
    if (err == 1)
        return RunLines::tr(">Success!");
    return QString();
}

}  // namespace orvik
