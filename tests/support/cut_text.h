// What of a window's text is cut: a label shorter than its text needs at its
// width, a label, button or field that reaches past the window, a button
// narrower than its text, an area that has to scroll, a log shorter than its
// least. Each a line, empty when nothing is cut. Header-only, for the tests
// and the tours.
#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace orvik::test {

inline QString describeWidget(const QWidget* widget)
{
    const QString name = widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text().left(40);
    else if (const auto* button = qobject_cast<const QPushButton*>(widget))
        text = button->text();
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(widget->metaObject()->className()), text, name);
}

// Visible in window and not scrolled out of sight of an area it is in.
inline bool shownIn(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window) && widget->window() == window;
}

// Handles events until the layout of window has settled: a label's new text
// or a new width can take a few rounds of layout requests to reach the top.
inline void settleLayout(QWidget& window)
{
    const auto geometries = [&window] {
        QList<QRect> all;
        for (const QWidget* widget : window.findChildren<QWidget*>())
            all << widget->geometry();
        return all;
    };
    for (QList<QRect> before; before != geometries();) {
        before = geometries();
        QCoreApplication::processEvents();
    }
}

inline QStringList cutText(const QWidget& window)
{
    QStringList cut;
    const QRect bounds = window.rect();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!shownIn(widget, &window) || widget->size().isEmpty())
            continue;
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QPushButton*>(widget);
        if ((label || button) && !bounds.contains(place))
            cut << QStringLiteral("%1 reaches past the window: %2,%3 %4x%5 in %6x%7")
                       .arg(describeWidget(widget))
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height())
                       .arg(bounds.width())
                       .arg(bounds.height());
        if (label && !label->text().isEmpty()) {
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                            : label->sizeHint().height();
            if (label->height() < needed || (!label->wordWrap() && !label->hasHeightForWidth()
                                             && label->width() < label->sizeHint().width()))
                cut << QStringLiteral("%1 is cut: %2x%3, its text needs %4x%5")
                           .arg(describeWidget(widget))
                           .arg(label->width())
                           .arg(label->height())
                           .arg(label->sizeHint().width())
                           .arg(needed);
        }
        if (button && button->width() < button->sizeHint().width())
            cut << QStringLiteral("%1 is narrower than its text").arg(describeWidget(widget));
        if (const auto* log = qobject_cast<const QPlainTextEdit*>(widget)) {
            if (log->height() < log->minimumSizeHint().height())
                cut << QStringLiteral("the log is %1 px high, less than its %2")
                           .arg(log->height())
                           .arg(log->minimumSizeHint().height());
        } else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget)) {
            if (area->verticalScrollBar()->maximum() > 0)
                cut << QStringLiteral("%1 has to scroll").arg(describeWidget(widget));
        }
    }
    return cut;
}

}  // namespace orvik::test
