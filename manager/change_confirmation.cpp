#include "manager/change_confirmation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    return details + QLatin1Char(' ')
           + tr("What the cartridge holds now is saved in %1 first, from which it can be put back.")
                 .arg(QDir::toNativeSeparators(change.backup));
}

bool confirmChange(QWidget* parent, const PlannedChange& change)
{
    // Plain text: the names are the person's and the cartridge's.
    QMessageBox box(QMessageBox::Warning, change.title,
                    changeQuestion(change) + QStringLiteral("\n\n") + changeDetails(change), QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* go = box.addButton(change.action, QMessageBox::AcceptRole);
    go->setAccessibleName(QString(change.action).remove(QLatin1Char('&')));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == go;
}

}  // namespace orvik::manager
