/*
 * Shows log lines and scrolls along with them only while the view is at its end. following_
 * carries that state: scroll bar moves update it, and appendLine() and resizeEvent() read it
 * before they change anything, because their own changes can move the bar too.
 */
#include "manager/log_view.h"

#include <QFontDatabase>
#include <QScrollBar>

namespace orvik::manager {

namespace {

// The least the log shows, in lines.
constexpr int kLeastLines = 4;

}  // namespace

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Beyond 10000 lines the oldest are dropped.
    setMaximumBlockCount(10000);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setAccessibleName(tr("Log"));
    // Every move of the view but a resize's says whether it is at the end.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { following_ = atEnd(); });
}

bool LogView::atEnd() const
{
    const QScrollBar* bar = verticalScrollBar();
    // Also true when everything fits, as value and maximum are then equal.
    return bar->value() >= bar->maximum();
}

void LogView::scrollToEnd()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // Set by hand, since setValue() signals nothing when the bar is already there.
    following_ = true;
}

void LogView::appendLine(const QString& line)
{
    const bool follow = following_;
    appendPlainText(line);
    if (follow)
        scrollToEnd();
}

void LogView::resizeEvent(QResizeEvent* event)
{
    const bool follow = following_;
    QPlainTextEdit::resizeEvent(event);
    if (follow)
        scrollToEnd();
    // Scrolling caused by the resize may have overwritten the flag, so the earlier state is put
    // back.
    following_ = follow;
}

QSize LogView::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // With a line spacing of 15 and a document margin of 4, the height is 4 * 15 + 2 * 4 = 68,
    // plus the contents margins.
    const int lines = fontMetrics().lineSpacing() * kLeastLines;
    return {QPlainTextEdit::minimumSizeHint().width(),
            lines + margins.top() + margins.bottom() + 2 * static_cast<int>(document()->documentMargin())};
}

QSize LogView::sizeHint() const
{
    return {QPlainTextEdit::sizeHint().width(), minimumSizeHint().height()};
}

}  // namespace orvik::manager
