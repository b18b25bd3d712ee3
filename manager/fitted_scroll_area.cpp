#include "manager/fitted_scroll_area.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>

namespace orvik::manager {

FittedScrollArea::FittedScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(contents);
    contents->installEventFilter(this);
}

QSize FittedScrollArea::sizeHint() const
{
    const QWidget* contents = widget();
    const int frame = 2 * frameWidth();
    // The width without a scroll bar: one shown for a moment must not make the
    // text taller and so keep itself there.
    const int width = std::max(this->width() - frame, contents->minimumSizeHint().width());
    const int height = contents->hasHeightForWidth() ? contents->heightForWidth(width) : contents->sizeHint().height();
    return {contents->sizeHint().width() + frame + verticalScrollBar()->sizeHint().width(), height + frame};
}

QSize FittedScrollArea::minimumSizeHint() const
{
    // Narrower than the contents would scroll sideways, which it never does;
    // any height is enough, as it scrolls.
    const int frame = 2 * frameWidth();
    return {widget()->minimumSizeHint().width() + frame + verticalScrollBar()->sizeHint().width(),
            fontMetrics().height() * 3 + frame};
}

void FittedScrollArea::fitScrollBar()
{
    // Whether the contents fit is decided at the width without a scroll bar;
    // at the narrower width with one, text takes more lines, and a scroll bar
    // once shown would keep itself there.
    const QSize room = maximumViewportSize();
    const QWidget* contents = widget();
    const bool fits = !contents->hasHeightForWidth() || contents->heightForWidth(room.width()) <= room.height();
    setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

bool FittedScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The contents changed what they need: so does the area.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        fitScrollBar();
    }
    return QScrollArea::eventFilter(watched, event);
}

void FittedScrollArea::resizeEvent(QResizeEvent* event)
{
    fitScrollBar();
    QScrollArea::resizeEvent(event);
    // Another width, another height for the contents' text.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

}  // namespace orvik::manager
