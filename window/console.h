// The window's log: a read-only rich-text view that only grows and always
// shows its end.
#pragma once

#include <QString>
#include <QTextEdit>

class Console : public QTextEdit {
public:
    explicit Console(QWidget* parent = nullptr);

    // Appends one entry, as HTML when the toolkit detects markup in its first
    // line and as plain text otherwise, then shows the end of the log.
    void appendLine(const QString& text);
};
