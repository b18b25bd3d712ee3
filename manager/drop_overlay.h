// What a drop on the window would do, shown over the window while a file is
// dragged over it: a highlight and "Drop to write homebrew.ngc", or why the
// drop cannot be taken ("Drop one image file at a time").
#pragma once

#include <QWidget>

namespace orvik::manager {

class DropOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers parent, above its other children, and lets every click through.
    explicit DropOverlay(QWidget* parent);

    // taken: the drop would be taken, and text says what it does; else why not.
    void showDrop(const QString& text, bool taken);
    QString text() const { return text_; }
    bool taken() const { return taken_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text_;
    bool taken_ = false;
};

}  // namespace orvik::manager
