// The log of the runs' entries: one line an entry, in a fixed-width font.
// It follows the newest line while it is at its end, and stays where the
// person scrolled to otherwise, also when the window or the panels above it
// change size.
#pragma once

#include <QPlainTextEdit>

namespace orvik::manager {

class LogView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LogView(QWidget* parent = nullptr);

    void appendLine(const QString& line);
    // Whether the newest line is in sight.
    bool atEnd() const;

    // A few lines: the rest of the window's height goes to the log once the
    // panels above have theirs.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollToEnd();

    bool following_ = true;  // at the end, as of the last scroll the person or a line made
};

}  // namespace orvik::manager
