// A scroll area as tall as its contents need at its width: it scrolls only
// when the window is too short for them, so nothing in it is squeezed into
// the rows around it.
#pragma once

#include <QScrollArea>

namespace orvik::manager {

class FittedScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FittedScrollArea(QWidget* contents, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitScrollBar();
};

}  // namespace orvik::manager
