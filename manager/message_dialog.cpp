/*
 * A dialog with an icon, a bold heading, optional details and buttons the caller adds. The
 * constructor lays out the parts, addButton gives each button a role, and that role decides in the
 * click handler whether the dialog closes. The handler keeps the button in clicked_ before
 * closing, so whoever handles the result can tell which one it was.
 */
#include "manager/message_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "manager/mnemonic.h"
#include "manager/wrapped_label.h"

namespace orvik::manager {

namespace {

// Wide enough for a question and its details at a glance.
constexpr int kWidthInCharacters = 60;

// There is no default case, so a compiler can warn when a new Kind is not handled; the return
// after the switch answers for a value outside the enumerators.
QStyle::StandardPixmap iconOf(MessageDialog::Kind kind)
{
    switch (kind) {
    case MessageDialog::Kind::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageDialog::Kind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageDialog::Kind::Failure:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

MessageDialog::MessageDialog(Kind kind, const QString& title, const QString& text, const QString& details,
                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* row = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(iconOf(kind), nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);

    text_ = new WrappedLabel(this);
    QFont bold = text_->font();
    bold.setBold(true);
    text_->setFont(bold);
    text_->setText(text);
    text_->setAccessibleName(title);
    column->addWidget(text_);
    details_ = new WrappedLabel(this);
    details_->setAccessibleName(tr("Details"));
    column->addWidget(details_);
    // Goes through the setter so that empty details are hidden from the start; details_ must exist
    // by now.
    setDetails(details);
    // An empty layout that holds a place between the details and the buttons: widgets added to it
    // later appear there.
    extras_ = new QVBoxLayout;
    column->addLayout(extras_);
    column->addStretch(1);
    buttons_ = new QDialogButtonBox(this);
    column->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        // A button of another role acts within the dialog.
        const QDialogButtonBox::ButtonRole role = buttons_->buttonRole(button);
        // Only AcceptRole and RejectRole close the dialog. A button given YesRole or ActionRole,
        // for example, leaves it open and clicked_ unchanged.
        if (role != QDialogButtonBox::AcceptRole && role != QDialogButtonBox::RejectRole)
            return;
        // Set before accept() or reject(), because these emit the dialog's signals and a slot may
        // ask for the button. Closing with Escape calls reject() without passing here, so no
        // button is recorded.
        clicked_ = button;
        if (role == QDialogButtonBox::AcceptRole)
            accept();
        else
            reject();
    });
    // Measured in characters to follow the font: at an average width of 7 pixels the minimum is
    // 420.
    setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
}

QString MessageDialog::heading() const
{
    return text_->text();
}

// The whole message as one string, with a blank line between heading and details, or the heading
// alone where there are no details.
QString MessageDialog::text() const
{
    return details_->text().isEmpty() ? text_->text() : text_->text() + QStringLiteral("\n\n") + details_->text();
}

QString MessageDialog::details() const
{
    return details_->text();
}

void MessageDialog::setDetails(const QString& details)
{
    details_->setText(details);
    // A hidden label takes no room in the layout, so a message without details shows no gap.
    details_->setVisible(!details.isEmpty());
}

QPushButton* MessageDialog::addButton(const QString& text, QDialogButtonBox::ButtonRole role)
{
    QPushButton* button = buttons_->addButton(text, role);
    button->setAccessibleName(withoutMnemonic(text));
    return button;
}

QList<QAbstractButton*> MessageDialog::buttons() const
{
    return buttons_->buttons();
}

// Returns at once, without waiting for an answer. The dialog deletes itself when closed, so it
// must have been made with new, and a pointer kept to it has to cope with its going, as a QPointer
// does.
void MessageDialog::showOver()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before show(), since a change of modality has no effect on a window already visible.
    // With a parent only that window is blocked; without one there is none to name, so the whole
    // application is.
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    show();
}

}  // namespace orvik::manager
