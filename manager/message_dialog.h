// A dialog that says something in a sentence, with details under it, and
// asks for an answer by its buttons: the manager's own in place of a message
// box, as its text wraps to the dialog's width (a long path or name never
// makes it wider than the screen) and it can hold more controls. Plain text
// only, never markup; the caller escapes what it quotes of a file or device.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace orvik::manager {

class WrappedLabel;

class MessageDialog : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Information, Warning, Failure };

    MessageDialog(Kind kind, const QString& title, const QString& text, const QString& details, QWidget* parent);

    // The sentence, then its details after an empty line.
    QString text() const;
    QString heading() const;
    QString details() const;
    void setDetails(const QString& details);
    // A button that answers: accept (the default action's) or reject. Its
    // accessible name is its text without the mnemonic.
    QPushButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role);
    QList<QAbstractButton*> buttons() const;
    // The button the dialog was answered with, null for Escape or a close.
    QAbstractButton* clickedButton() const { return clicked_; }
    // Room for more controls, between the details and the buttons.
    QVBoxLayout* extras() const { return extras_; }

    // Shown over parent (window-modal) without waiting for the answer; deletes itself once answered.
    void showOver();

private:
    WrappedLabel* text_;
    WrappedLabel* details_;
    QVBoxLayout* extras_;
    QDialogButtonBox* buttons_;
    QAbstractButton* clicked_ = nullptr;
};

}  // namespace orvik::manager
