// A label of plain text that wraps to the width it is given: at word
// boundaries where it can, and anywhere inside a word longer than a line (a
// path, a name without spaces, a Japanese title where the platform finds no
// break), on every platform alike. It asks for the height its text takes at
// its width and never for more width than a few characters, so no text makes
// the window wider.
#pragma once

#include <QLabel>

namespace orvik::manager {

class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The lines the text takes at the label's width, for tests and the tour.
    int lineCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvik::manager
