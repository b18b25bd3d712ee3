#include "manager/change_confirmation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "log/escaped_text.h"
#include "manager/mnemonic.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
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
                      : tr("%L1 blocks will be erased and %2 written.")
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
    QPushButton* go = box->addButton(change.action, QMessageBox::AcceptRole);
    go->setAccessibleName(withoutMnemonic(change.action));
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    // Not exec(): the window and its run go on while the question is open.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, go, system_block, chosen = change.system_block, answered = std::move(answered)] {
                         if (system_block)
                             chosen(system_block->isChecked());
                         answered(box->clickedButton() == go);
                     });
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->show();
    return box;
}

}  // namespace orvik::manager
