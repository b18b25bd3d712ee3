#include "log/run_lines.h"

#include <QCoreApplication>

namespace orvik {

namespace {

// The window's paragraphs are its own; the text of the verdict is what a
// terminal and the manager show.
struct Gui {
    Q_DECLARE_TR_FUNCTIONS(Gui)
};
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
        return Gui::tr("<p>>Failure!</p>");
    if (err == 1)
        return Gui::tr("<p>>Success!</p>");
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
