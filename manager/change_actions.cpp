// The window's changes to the cartridge: an image written (chosen in the open
// dialog or dropped on the window) and a save restored, each asked about
// once the run has backed up what it changes and planned the blocks.
#include "manager/manager_window.h"

#include <memory>

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include "flash/backup_name.h"
#include "manager/cartridge_panel.h"
#include "manager/change_confirmation.h"
#include "manager/log_text.h"
#include "manager/run_panel.h"
#include "manager/save_words.h"
#include "manager/write_words.h"

namespace orvik::manager {

namespace {

// name in folder, or with " (2)", " (3)"… before its extension, the first
// that is not taken: a backup never replaces a file, and a second write of a
// cartridge needs no new name from the person.
QString freePath(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension));
    return path;
}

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
        this, tr("Write image"), folder_, tr("NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)"));
    if (image.isEmpty())
        return;
    folder_ = QFileInfo(image).absolutePath();
    writeImageFile(image);
}

void ManagerWindow::writeImageFile(const QString& image)
{
    if (!write_->isEnabled())
        return;
    flash::FlashRequest request;
    request.image = image;
    request.backup = freePath(folder_, flash::backup_file_name(cartridge_panel_->report().info));
    // What will change, and the backup, the run tells once it has planned.
    PlannedChange change{tr("Write image"), tr("Write"), tr("&Write"), image, cartridge_panel_->heading(), 0, 0, {}, {}};
    startRun(tr("Writing %1 onto the cartridge").arg(QDir::toNativeSeparators(image)),
             [this, request, confirm = confirmation(change)](EntrySink& reports) mutable -> DeviceThread::Finish {
                 request.confirm = confirm;
                 const flash::FlashOutcome outcome = flash::run_flash(request, reports);
                 return [this, outcome] { changeEnded(writeResult(outcome)); };
             },
             true,
             writingNote(tr("Reading the cartridge for the backup."), tr("Comparing the written range with the image.")));
}

void ManagerWindow::restoreSave()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Restore save"), folder_,
                                                      tr("Save files (*.ngf *.flash);;All files (*)"));
    if (file.isEmpty() || !restore_save_->isEnabled())
        return;
    folder_ = QFileInfo(file).absolutePath();
    saves::RestoreRequest request;
    request.file = file;
    request.backup = freePath(folder_, QFileInfo(saves::restore_backup_name(file)).fileName());
    PlannedChange change{tr("Restore save"), tr("Restore"), tr("&Restore"), file, cartridge_panel_->heading(),
                         0, 0, {}, {}};
    startRun(tr("Restoring %1 onto the cartridge").arg(QDir::toNativeSeparators(file)),
             [this, request, confirm = confirmation(change)](EntrySink& reports) mutable -> DeviceThread::Finish {
                 request.confirm = confirm;
                 const saves::RestoreOutcome outcome = saves::run_save_restore(request, reports);
                 return [this, outcome] { changeEnded(restoreResult(outcome)); };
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
    if (close_when_done_) {
        answer(false);
        return;
    }
    run_panel_->setWaiting(tr("Backed up. Waiting for your answer…"));
    question_ = askChange(this, change, std::move(answer));
}

void ManagerWindow::changeEnded(const RunResult& result)
{
    // A stop ended the run while it asked: the question is moot.
    if (question_)
        question_->reject();
    run_panel_->end(result);
    logLine(result.summary);
    for (const QString& line : result.details.split(QLatin1Char('\n')))
        logLine(line);
    logLine(kLogRule);
}

QString ManagerWindow::droppedImage(const QMimeData* data) const
{
    if (!write_->isEnabled() || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
        return {};
    return url.toLocalFile();
}

void ManagerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedImage(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ManagerWindow::dropEvent(QDropEvent* event)
{
    const QString image = droppedImage(event->mimeData());
    if (image.isEmpty())
        return;
    event->acceptProposedAction();
    writeImageFile(image);
}

}  // namespace orvik::manager
