// The window's changes to the cartridge: an image written (chosen in the open
// dialog or dropped on the window) and a save restored, each asked about
// once the run has backed up what it changes and planned the blocks.
#include "manager/manager_window.h"

#include <memory>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "flash/backup_name.h"
#include "log/escaped_text.h"
#include "manager/cartridge_panel.h"
#include "manager/change_confirmation.h"
#include "manager/drop_overlay.h"
#include "manager/known_lists.h"
#include "manager/log_text.h"
#include "manager/run_panel.h"
#include "manager/save_words.h"
#include "manager/write_words.h"

namespace orvik::manager {

namespace {

// What a run that writes the cartridge says as its phases begin: reading for
// the backup, reading again, writing, and comparing with source at the end.
ManagerWindow::PhaseNote writingNote(const QString& reading, const QString& comparing)
{
    return [reading, comparing](std::optional<RunPhase> from, RunPhase to) {
        const auto writing = [](std::optional<RunPhase> phase) {
            return phase == RunPhase::Erasing || phase == RunPhase::Writing || phase == RunPhase::ReadingBack;
        };
        if (to == RunPhase::Reading)
            return reading;
        if (to == RunPhase::Comparing)
            return comparing;
        if (to == RunPhase::Verifying)
            return ManagerWindow::tr("Reading it again to compare.");
        if (writing(to) && !writing(from))
            return ManagerWindow::tr("Writing the blocks that differ, each read back and compared.");
        return QString();
    };
}

}  // namespace

void ManagerWindow::writeImage()
{
    const QString image = QFileDialog::getOpenFileName(
        this, tr("Write image"), folders_.files(), tr("NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)"));
    if (image.isEmpty())
        return;
    folders_.chose(image);
    writeImageFile(image);
}

PlannedChange ManagerWindow::plannedChange(const QString& title, const QString& verb, const QString& action,
                                           const QString& source)
{
    PlannedChange change;
    change.title = title;
    change.verb = verb;
    change.action = action;
    change.source = source;
    change.cartridge = cartridge_panel_->gameName();
    change.blank = cartridge_panel_->blank();
    change.move_backup = [this](const QString& to) { return moveBackup(to); };
    change_.emplace();
    change_->noun = title == tr("Write image") ? tr("A write") : tr("A save restore");
    return change;
}

void ManagerWindow::writeImageFile(const QString& image)
{
    if (!write_->isEnabled() || offerRestoreInstead(image))
        return;
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    flash::FlashRequest request;
    request.image = image;
    request.known = *known;
    request.backup =
        flash::free_path(QDir(folders_.backups(image)).filePath(flash::backup_file_name(cartridge_panel_->report().info)));
    request.write_anyway = writeAnyway(image);
    // What will change, and the backup, the run tells once it has planned.
    PlannedChange change = plannedChange(tr("Write image"), tr("Write"), tr("&Write"), image);
    // Set on the window's thread before the answer, as the system block's choice is.
    const auto watch = std::make_shared<bool>(false);
    change.watch = [watch](bool chosen) { *watch = chosen; };
    startRun(tr("Writing %1 onto the cartridge").arg(QDir::toNativeSeparators(image)),
             [this, request, confirm = confirmation(change), watch](EntrySink& reports) mutable -> DeviceThread::Finish {
                 request.confirm = confirm;
                 return writeAndWatch(request, watch, reports);
             },
             true,
             writingNote(tr("Reading the cartridge for the backup."), tr("Comparing the written range with the image.")));
}

void ManagerWindow::restoreSave()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Restore save"), folders_.files(),
                                                      tr("Save files (*.ngf *.flash);;All files (*)"));
    if (file.isEmpty())
        return;
    folders_.chose(file);
    restoreSaveFile(file);
}

void ManagerWindow::restoreSaveFile(const QString& file, const QByteArray& game_header, const QString& backup)
{
    if (!restore_save_->isEnabled())
        return;
    const QString suggested =
        backup.isEmpty() ? QDir(folders_.backups(file)).filePath(QFileInfo(saves::restore_backup_name(file)).fileName())
                         : backup;
    saves::RestoreRequest request;
    request.file = file;
    request.backup = flash::free_path(suggested);
    request.game_header = game_header;
    const PlannedChange change = plannedChange(tr("Restore save"), tr("Restore"), tr("&Restore"), file);
    startRun(tr("Restoring %1 onto the cartridge").arg(QDir::toNativeSeparators(file)),
             [this, request, confirm = confirmation(change)](EntrySink& reports) mutable -> DeviceThread::Finish {
                 request.confirm = confirm;
                 saves::RestoreOutcome outcome = saves::run_save_restore(request, reports);
                 return [this, outcome]() mutable {
                     const RunEnd end = changeEnd(outcome.writing);
                     changeEnded(restoreResult(outcome, end));
                 };
             },
             true,
             writingNote(tr("Reading the blocks the save touches for the backup."),
                         tr("Comparing the written blocks with the save.")));
}

std::function<bool(flash::FlashPlan&)> ManagerWindow::confirmation(const PlannedChange& change)
{
    // Called on the device thread: of the window it touches only the thread.
    return [this, change](flash::FlashPlan& plan) {
        PlannedChange planned = change;
        planned.blocks_to_erase = plan.blocks_to_erase;
        planned.bytes_to_write = plan.bytes_to_write;
        planned.backup = plan.backup;
        // Set on the window's thread before the answer, which the wait for it orders before the read below.
        const auto system_block = std::make_shared<bool>(false);
        if (plan.system_block_differs)
            planned.system_block = [system_block](bool chosen) { *system_block = chosen; };
        const bool go =
            device_.ask([this, planned](DeviceThread::Answer answer) { askToGoOn(planned, std::move(answer)); });
        plan.write_system_block = go && *system_block;
        return go;
    };
}

void ManagerWindow::askToGoOn(const PlannedChange& change, DeviceThread::Answer answer)
{
    if (close_when_done_ || !change_) {
        answer(false);
        return;
    }
    change_->backup = change.backup;
    run_panel_->setWaiting(tr("Backed up. Waiting for your answer…"));
    question_ = askChange(this, change, [this, answer = std::move(answer)](const ChangeAnswer& given) {
        if (change_) {
            change_->committed = given.go;
            change_->keep_backup = given.keep_backup;
        }
        answer(given.go);
    });
}

QString ManagerWindow::moveBackup(const QString& to)
{
    if (!change_ || change_->backup.isEmpty())
        return tr("There is no backup to move.");
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return tr("%1 exists: a backup never replaces a file. Choose another name.").arg(QDir::toNativeSeparators(to));
    // A rename within one file system, else a copy that Qt removes again if it fails.
    QFile backup(change_->backup);
    if (!backup.rename(to))
        return tr("It could not be moved to %1: %2.").arg(QDir::toNativeSeparators(to), backup.errorString());
    change_->backup = to;
    change_->moved = true;
    folders_.movedBackupTo(to);
    return {};
}

RunEnd ManagerWindow::changeEnd(flash::FlashOutcome& writing)
{
    RunEnd end;
    end.reader_gone = device_.readerGoneAfterRun();
    end.question = device_.lastQuestionEnd();
    if (change_ && change_->moved)
        writing.backup = change_->backup;
    // A backup of a cartridge that ends unchanged is of no use to keep,
    // unless the person asked to; the run wrote it, under a name it chose free.
    const QFileInfo backup(writing.backup);
    const bool keep = change_ && (change_->keep_backup || change_->moved);
    if (writing.backup_written && !writing.changes_began && !keep && backup.isFile() && !backup.isSymLink())
        end.backup_removed = QFile::remove(writing.backup);
    if (change_ && !end.backup_removed && writing.backup_written)
        shown_file_ = writing.backup;
    return end;
}

void ManagerWindow::changeEnded(const RunResult& result)
{
    // A stop ended the run while it asked: the question is moot.
    if (question_)
        question_->reject();
    if (close_when_done_ && change_ && change_->committed)
        seen_before_closing_ = result;
    showResult(result);
    logLine(result.summary);
    for (const QString& line : result.details.split(QLatin1Char('\n')))
        logLine(line);
    logLine(kLogRule);
}

QString ManagerWindow::dropVerdict(const QMimeData* data, QString* image) const
{
    if (!data->hasUrls() || data->urls().isEmpty())
        return tr("Only a file can be dropped here: an image to write onto the cartridge.");
    if (data->urls().size() != 1)
        return tr("Drop one image file at a time.");
    const QUrl url = data->urls().front();
    if (!url.isLocalFile())
        return tr("Only a file on this computer can be written.");
    const QFileInfo file(url.toLocalFile());
    const QString name = escape_controls(file.fileName());
    if (file.isDir())
        return tr("%1 is a folder: drop an image file.").arg(name);
    if (!file.isFile())
        return tr("%1 is not a file that can be read.").arg(name);
    if (running_ || close_when_done_)
        return tr("A run is under way: drop the image once it has ended.");
    if (reader_.status != ReaderState::Status::Found)
        return tr("No reader is ready to write %1 with.").arg(name);
    if (!write_->isEnabled())
        return tr("This cartridge has no flash chip that can be written.");
    *image = file.filePath();
    return tr("Drop to write %1 onto the cartridge.").arg(name);
}

bool ManagerWindow::showDropVerdict(const QMimeData* data)
{
    QString image;
    const QString verdict = dropVerdict(data, &image);
    drop_overlay_->showDrop(verdict, !image.isEmpty());
    return !image.isEmpty();
}

void ManagerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Taken whatever it is, so that what the drop would do, or why it cannot,
    // shows until the drag leaves; a drop that cannot be taken is entered
    // with no action, so the pointer says so and nothing is dropped.
    if (!showDropVerdict(event->mimeData()))
        event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void ManagerWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (showDropVerdict(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ManagerWindow::dragLeaveEvent(QDragLeaveEvent*)
{
    drop_overlay_->hide();
}

void ManagerWindow::dropEvent(QDropEvent* event)
{
    drop_overlay_->hide();
    QString image;
    dropVerdict(event->mimeData(), &image);
    if (image.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    folders_.chose(image);
    writeImageFile(image);
}

}  // namespace orvik::manager
