/*
 * Covers the parent widget with a tinted veil, a border and a plate of words. showDrop() stores
 * the words and whether the drop is taken, and paintEvent() draws from those two alone. An event
 * filter on the parent keeps the cover at the parent's size, as no layout does so.
 */
#include "manager/drop_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QTextOption>

namespace orvik::manager {

// parent must not be null: it is used at once.
DropOverlay::DropOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Drop"));
    parent->installEventFilter(this);
    hide();
}

void DropOverlay::showDrop(const QString& text, bool taken)
{
    text_ = text;
    taken_ = taken;
    setGeometry(parentWidget()->rect());
    // Raised each time, since a sibling added later would lie above. The update() is needed when
    // the overlay is already visible and only its words changed.
    raise();
    show();
    update();
}

bool DropOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void DropOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor accent = taken_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
    QColor veil = accent;
    veil.setAlpha(40);
    painter.fillRect(rect(), veil);
    QPen pen(accent, 3, taken_ ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(pen);
    // The pen is 3 wide and centred on its line. In a widget 100 wide the edges lie at 2 and 97
    // and cover 1 to 3 and 96 to 98, so nothing is cut off.
    painter.drawRect(rect().adjusted(2, 2, -3, -3));

    // The words on a plate of the window's own colour, in the middle.
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    painter.setFont(large);
    const QRect area = rect().adjusted(width() / 8, 0, -width() / 8, 0);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Measured first, so that the plate fits the words.
    QRect words = painter.boundingRect(area, Qt::AlignCenter | Qt::TextWrapAnywhere, text_);
    words.adjust(-16, -10, 16, 10);
    painter.fillRect(words, palette().color(QPalette::Window));
    painter.drawRect(words);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(words), text_, option);
}

}  // namespace orvik::manager
