#include "manager/change_confirmation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "log/escaped_text.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ChangeConfirmation", text);
}

}  // namespace

QString changeQuestion(const PlannedChange& change)
{
    return tr("%1 %2 onto the cartridge %3?")
        .arg(change.verb, escape_controls(QFileInfo(change.source).fileName()), escape_controls(change.cartridge));
}

QString changeDetails(const PlannedChange& change)
{
    QString details;
    if (change.blocks_to_erase == 0 && change.bytes_to_write == 0)
        details = tr("The cartridge already holds these bytes: nothing will be erased or written.");
    else
        details = change.blocks_to_erase == 1
                      ? tr("1 block will be erased and %1 written.").arg(sizeText(change.bytes_to_write))
                      : tr("%1 blocks will be erased and %2 written.")
                            .arg(change.blocks_to_erase)
                            .arg(sizeText(change.bytes_to_write));
    details += QLatin1Char(' ')
               + tr("What the cartridge holds now has been saved in %1, from which it can be put back.")
                     .arg(QDir::toNativeSeparators(change.backup));
    if (change.system_block)
        details += QStringLiteral("\n\n")
                   + tr("The image's system block (the last block of a chip) differs from the cartridge's. The "
                        "console checks that block every time it starts, so a wrong one can leave the cartridge "
                        "unable to start: it is left as it is unless you tick the box below. The figures above "
                        "do not count it.");
    return details;
}

namespace {

// A second box to tick under the message box's own: in its grid, between the
// message (and the first box) and the buttons.
QCheckBox* addOption(QMessageBox* box, const QString& text)
{
    auto* option = new QCheckBox(text, box);
    option->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    auto* buttons = box->findChild<QDialogButtonBox*>();
    if (!grid || !buttons) {
        box->layout()->addWidget(option);
        return option;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rows, &columns);
    grid->removeWidget(buttons);
    // Under the text, as the message box places its own.
    grid->addWidget(option, row, columns - 1, 1, 1, Qt::AlignLeft);
    grid->addWidget(buttons, row + 1, 0, 1, columns);
    return option;
}

}  // namespace

QMessageBox* askChange(QWidget* parent, const PlannedChange& change, std::function<void(bool)> answered)
{
    // Plain text: the names are the person's and the cartridge's.
    auto* box = new QMessageBox(QMessageBox::Warning, change.title,
                                changeQuestion(change) + QStringLiteral("\n\n") + changeDetails(change),
                                QMessageBox::Cancel, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    QCheckBox* system_block = nullptr;
    if (change.system_block) {
        system_block = new QCheckBox(tr("Also write the &system block"), box);
        system_block->setAccessibleName(tr("Also write the system block"));
        box->setCheckBox(system_block);
    }
    QCheckBox* watch = change.watch ? addOption(box, tr("Write &again whenever the file changes")) : nullptr;
    QPushButton* go = box->addButton(change.action, QMessageBox::AcceptRole);
    go->setAccessibleName(QString(change.action).remove(QLatin1Char('&')));
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    // Not exec(): the window and its run go on while the question is open.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, go, system_block, chosen = change.system_block, watch, watching = change.watch,
                      answered = std::move(answered)] {
                         if (system_block)
                             chosen(system_block->isChecked());
                         if (watch)
                             watching(watch->isChecked());
                         answered(box->clickedButton() == go);
                     });
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->show();
    return box;
}

}  // namespace orvik::manager
