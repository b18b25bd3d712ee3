/*
 * Asks the person whether a planned change to the cartridge goes ahead. changeQuestion and
 * changeDetails turn the plan into text, ChangeQuestion shows it with the choices that apply, and
 * askChange opens it and passes the choices on once it closes. The optional callbacks in
 * PlannedChange double as switches: their box or button exists only where the callback is set.
 * Moving the backup updates the dialog's own copy of the change, from which the details and the
 * answer are taken.
 */
#include "manager/change_confirmation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "log/escaped_text.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

}  // namespace

// Names the cartridge by its game if there is one, then as blank, else as unreadable. The single
// arg call keeps a %2 or %3 in a file name from being filled in.
QString changeQuestion(const PlannedChange& change)
{
    const QString source = escape_controls(QFileInfo(change.source).fileName());
    if (!change.cartridge.isEmpty())
        return tr("%1 %2 onto the cartridge %3?").arg(change.verb, source, escape_controls(change.cartridge));
    if (change.blank)
        return tr("%1 %2 onto the blank cartridge?").arg(change.verb, source);
    return tr("%1 %2 onto the cartridge, whose header could not be read?").arg(change.verb, source);
}

QString changeDetails(const PlannedChange& change)
{
    // The counts leave out the system block. One block has its own sentence for the singular; for
    // more, %L1 groups the digits by locale, 1200 showing as 1,200 in English.
    QString details;
    if (change.blocks_to_erase == 0 && change.bytes_to_write == 0)
        details = tr("The cartridge already holds these bytes: nothing will be erased or written.");
    else if (change.blocks_to_erase == 0)
        details = tr("Nothing will be erased, and %1 written.").arg(sizeText(change.bytes_to_write));
    else
        details = change.blocks_to_erase == 1
                      ? tr("1 block will be erased and %1 written.").arg(sizeText(change.bytes_to_write))
                      : tr("%L1 blocks will be erased and %2 written.")
                            .arg(change.blocks_to_erase)
                            .arg(sizeText(change.bytes_to_write));
    details += QLatin1Char(' ')
               + tr("What the cartridge holds now has been saved in %1, from which it can be put back.")
                     .arg(escape_controls(QDir::toNativeSeparators(change.backup)));
    if (change.system_block)
        details += QStringLiteral("\n\n")
                   + tr("The image's system block (the last block of a chip) differs from the cartridge's. The "
                        "console checks that block every time it starts, so a wrong one can leave the cartridge "
                        "unable to start: it is left as it is unless you tick the box below. The figures above "
                        "do not count it.");
    return details;
}

ChangeQuestion::ChangeQuestion(const PlannedChange& change, QWidget* parent)
    : MessageDialog(Kind::Warning, change.title, changeQuestion(change), changeDetails(change), parent), change_(change)
{
    if (change.system_block) {
        system_block_ = new QCheckBox(tr("Also write the &system block"), this);
        system_block_->setAccessibleName(tr("Also write the system block"));
        extras()->addWidget(system_block_);
    }
    if (change.watch) {
        watch_ = new QCheckBox(tr("Write &again whenever the file changes"), this);
        watch_->setAccessibleName(tr("Write again whenever the file changes"));
        extras()->addWidget(watch_);
    }
    keep_ = new QCheckBox(tr("&Keep the backup even if nothing is written"), this);
    keep_->setAccessibleName(tr("Keep the backup even if nothing is written"));
    keep_->setToolTip(tr("Without it, a backup of a cartridge that ends unchanged is removed again"));
    extras()->addWidget(keep_);
    if (change.move_backup) {
        QPushButton* move = addButton(tr("&Move backup…"), QDialogButtonBox::ActionRole);
        move->setToolTip(tr("Put the backup in another folder, or under another name"));
        move->setAutoDefault(false);
        connect(move, &QPushButton::clicked, this, &ChangeQuestion::moveBackup);
    }
    go_ = addButton(change.action, QDialogButtonBox::AcceptRole);
    // With auto-default off, Enter on this button goes to the dialog's default, Cancel, so a stray
    // Enter does not start the change.
    go_->setAutoDefault(false);
    QPushButton* cancel = addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setDefault(true);
    cancel->setFocus();
}

void ChangeQuestion::moveBackup()
{
    // The file dialog's overwrite question is turned off, since move_backup refuses a name that
    // exists and agreeing to replace it would lead nowhere.
    const QString to = QFileDialog::getSaveFileName(this, tr("Move backup"), change_.backup,
                                                    tr("NEO GEO Pocket images (*.ngc *.ngp);;All files (*)"), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
    // By path: QFileInfo's == takes two files that are not there for one.
    if (to.isEmpty() || QFileInfo(to).absoluteFilePath() == QFileInfo(change_.backup).absoluteFilePath())
        return;
    // An empty text means the move was made; otherwise it is the reason, and change_ keeps the old
    // path.
    const QString why = change_.move_backup(to);
    if (!why.isEmpty()) {
        auto* refused = new MessageDialog(Kind::Failure, tr("Move backup"), tr("The backup stays where it is."), why, this);
        refused->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
        refused->showOver();
        return;
    }
    // Kept in step with the file, as the details, the answer and the start of a further move take
    // the path from here.
    change_.backup = to;
    // Put somewhere on purpose, it is the person's to keep.
    keep_->setChecked(true);
    setDetails(changeDetails(change_));
}

// The first field is true only if the action button was the one clicked; Cancel counts as no.
ChangeAnswer ChangeQuestion::answer() const
{
    return {clickedButton() == go_, keep_->isChecked(), change_.backup};
}

ChangeQuestion* askChange(QWidget* parent, const PlannedChange& change, std::function<void(const ChangeAnswer&)> answered)
{
    auto* question = new ChangeQuestion(change, parent);
    // Both boxes are reported before answered is called: the answer lets the waiting device thread
    // go on, and that thread then reads the system block's choice. The callbacks are copied into
    // the handler because change may be gone when the dialog closes. They run on Cancel too, so
    // the caller has to weigh them with the answer.
    QObject::connect(question, &QDialog::finished, question,
                     [question, chosen = change.system_block, watching = change.watch,
                      answered = std::move(answered)] {
                         if (question->checkBox())
                             chosen(question->checkBox()->isChecked());
                         if (question->watchBox())
                             watching(question->watchBox()->isChecked());
                         answered(question->answer());
                     });
    question->showOver();
    return question;
}

}  // namespace orvik::manager
