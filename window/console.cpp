/*
 * Sets up a read-only, coloured log view and scrolls to its end after each entry.
 */
#include "window/console.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QTextCursor>

Console::Console(QWidget* parent) : QTextEdit(parent)
{
    setMinimumWidth(400);
    setReadOnly(true);
    QPalette palette;
    palette.setBrush(QPalette::Base, QBrush(QColor(112, 146, 190, 255)));
    setPalette(palette);
    setFont(QFont(QStringLiteral("Courier"), 9));
}

void Console::appendLine(const QString& text)
{
    append(text);
    // textCursor returns a copy, so moving it changes nothing until it is set back.
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor, 1);
    setTextCursor(cursor);
}
