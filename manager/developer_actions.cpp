// The manager's actions for people who make games: an image checked before it
// is written, written again whenever its file changes, its save handed to
// Mednafen and back, and Mednafen started on it.
#include "manager/manager_window.h"

#include <memory>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "log/escaped_text.h"
#include "log/run_lines.h"
#include "manager/cartridge_panel.h"
#include "manager/image_questions.h"
#include "manager/known_lists.h"
#include "manager/log_text.h"
#include "manager/run_panel.h"
#include "manager/watch_reports.h"
#include "manager/watch_words.h"
#include "manager/write_words.h"
#include "saves/mednafen_save.h"

namespace orvik::manager {

namespace {

// Only marked for the translators here, under the ManagerWindow context; mednafenSave passes it
// through tr when it opens the dialog, so that context has to stay the class whose tr is used.
const char* const kImageFilter = QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)");

// Where the image Mednafen runs for a cartridge is remembered, by its title.
QString imageKey(const QString& title)
{
    // Percent-encoding keeps a title to one key: a slash left in it would open another settings
    // group. "A/B" becomes mednafen-images/A%2FB. The encoded text is plain ASCII, so Latin-1
    // loses nothing.
    return QStringLiteral("mednafen-images/") + QString::fromLatin1(QUrl::toPercentEncoding(title));
}

}  // namespace

// Has to run before updateDeveloperActions or any of the slots, which use the three actions and
// mednafen_ without checking the pointers. The search for the program happens here and not at each
// update.
void ManagerWindow::addDeveloperActions(QMenu* file)
{
    save_to_mednafen_ = new QAction(tr("Save &to Mednafen…"), this);
    save_to_mednafen_->setToolTip(tr("Copy the cartridge's save to where Mednafen looks for the save of its image"));
    connect(save_to_mednafen_, &QAction::triggered, this, &ManagerWindow::saveToMednafen);
    restore_from_mednafen_ = new QAction(tr("Restore &from Mednafen…"), this);
    restore_from_mednafen_->setToolTip(tr("Write the save Mednafen keeps for the cartridge's image onto the cartridge"));
    connect(restore_from_mednafen_, &QAction::triggered, this, &ManagerWindow::restoreFromMednafen);
    open_in_mednafen_ = new QAction(tr("&Open in Mednafen"), this);
    connect(open_in_mednafen_, &QAction::triggered, this, &ManagerWindow::openInMednafen);
    // Offered only where Mednafen is there to start.
    mednafen_ = QStandardPaths::findExecutable(QStringLiteral("mednafen"));
    open_in_mednafen_->setVisible(!mednafen_.isEmpty());
    file->addSeparator();
    file->addAction(save_to_mednafen_);
    file->addAction(restore_from_mednafen_);
    file->addAction(open_in_mednafen_);
}

void ManagerWindow::updateDeveloperActions(bool ready, bool game_on_flash)
{
    save_to_mednafen_->setEnabled(game_on_flash);
    restore_from_mednafen_->setEnabled(game_on_flash);
    // The file is looked for at each update, so an image deleted or moved since it was remembered
    // turns the action off at the next one.
    open_in_mednafen_->setEnabled(ready && !mednafen_.isEmpty() && QFileInfo(last_image_).isFile());
    open_in_mednafen_->setToolTip(last_image_.isEmpty() ? tr("Start Mednafen on the image last written or backed up")
                                                        : tr("Start Mednafen on %1").arg(QDir::toNativeSeparators(last_image_)));
}

void ManagerWindow::imageOnCartridge(const QString& image)
{
    // Made absolute so that a later change of working directory does not matter, and because
    // openInMednafen passes it as a bare argument. The action's state and tooltip follow only at
    // the next updateDeveloperActions.
    last_image_ = QFileInfo(image).absoluteFilePath();
    if (!mednafen_.isEmpty())
        logLine(tr("Open in Mednafen (in the File menu) starts Mednafen on %1.").arg(QDir::toNativeSeparators(last_image_)));
}

void ManagerWindow::openInMednafen()
{
    if (!open_in_mednafen_->isEnabled())
        return;
    // An absolute path, so no name reads as an option; a process of its own, never waited for.
    if (QProcess::startDetached(mednafen_, {last_image_}))
        logLine(tr("Mednafen started on %1.").arg(QDir::toNativeSeparators(last_image_)));
    else
        logLine(tr("Mednafen (%1) could not be started.").arg(QDir::toNativeSeparators(mednafen_)));
}

// True means the file was a save and has been dealt with here, by a refusal or by the question,
// whatever the answer; false leaves it to the caller as an image.
bool ManagerWindow::offerRestoreInstead(const QString& file)
{
    if (!isSaveFile(file))
        return false;
    if (!restore_save_->isEnabled()) {
        showRefusal(tr("Nothing was written."),
                    tr("%1 is a save file, not an image. Restore save… puts a save onto a cartridge that holds its "
                       "game.")
                        .arg(escape_controls(QFileInfo(file).fileName())));
        return true;
    }
    // The answer arrives through the callback, so file is captured by value. A no does nothing
    // more.
    askRestoreInstead(this, file, [this, file](bool restore) {
        if (restore)
            restoreSaveFile(file);
    });
    return true;
}

std::function<bool(const flash::ImageCheck&)> ManagerWindow::writeAnyway(const QString& image)
{
    // Called on the device thread: of the window it touches only the thread.
    return [this, image](const flash::ImageCheck& check) {
        // ask runs this on the window's thread, where the window's members may be used, and holds
        // the device thread until an answer. A stop can end that wait before this has run, so
        // image and check are copies: references into the run could be dead by then.
        return device_.ask([this, image, check](DeviceThread::Answer answer) {
            // A window that is closing answers no at once instead of putting up a question.
            if (close_when_done_) {
                answer(false);
                return;
            }
            run_panel_->setWaiting(tr("Waiting for your answer…"));
            question_ = askWriteAnyway(this, image, check, std::move(answer));
        });
    };
}

// Runs on the device thread and returns what the window's thread does afterwards. A first write
// that did not succeed, or no watch chosen, ends the run here; otherwise the same run goes on to
// watch the file.
DeviceThread::Finish ManagerWindow::writeAndWatch(flash::FlashRequest request, std::shared_ptr<const bool> watch,
                                                  EntrySink& reports)
{
    flash::FlashOutcome first = flash::run_flash(request, reports);
    // The choice is read only after run_flash has returned, so one made while that run was asking
    // its question counts.
    if (first.status != flash::FlashStatus::Written || !*watch)
        return [this, first]() mutable {
            if (first.status == flash::FlashStatus::Written)
                imageOnCartridge(first.image);
            const RunEnd end = changeEnd(first);
            changeEnded(writeResult(first, end));
        };
    // Said on the window's thread, in the order it happens.
    const auto say = [this](const QString& line, const QString& waiting) {
        // Queued, so the device thread does not wait for the window, and the lines are copied
        // because they outlive the call.
        QMetaObject::invokeMethod(
            this,
            [this, line, waiting] {
                // One log entry for each line: "a\nb" is logged as a, then b.
                for (const QString& part : line.split(QLatin1Char('\n')))
                    logLine(part);
                if (!waiting.isEmpty())
                    run_panel_->setWaiting(waiting);
            },
            Qt::QueuedConnection);
    };
    // Reported now, as the Finish below runs only when the watch has ended, which may be much
    // later.
    const RunResult written = writeResult(first);
    say(written.summary + QLatin1Char('\n') + written.details, watchingText(request.image));
    // The person's answers hold for every build: an image written all the
    // same, and a system block they chose to write.
    request.any_image = request.any_image || !first.image_check.program();
    // These two flags can only be turned on. With system_block false in the request and
    // system_block_written true after the first write, false || true makes it true for the later
    // builds; if neither is true it stays off.
    request.system_block = request.system_block || first.system_block_written;
    WatchReports observer(reports, request.image, say);
    // Holds the device thread until the watch ends, so meanwhile startRun refuses other runs and
    // the thread does not look at the drives itself.
    flash::WatchOutcome outcome = flash::watch_image({request, flash::kDefaultSettle}, first, observer);
    // first and outcome are captured by value, since this runs after the function has returned.
    return [this, first, outcome]() mutable {
        imageOnCartridge(outcome.last.image);
        // The backup holds the cartridge as it was before the watch: kept
        // once any build changed it, and where the person moved it.
        first.changes_began = first.changes_began || outcome.writes > 0 || outcome.last.changes_began;
        // changeEnd comes before the backup path is copied, so watchResult gets the path as first
        // holds it after that call. first.changes_began must be settled before it too.
        const RunEnd end = changeEnd(first);
        outcome.last.backup = first.backup;
        changeEnded(watchResult(outcome, end));
    };
}

// Fills image and save and returns true, or returns false when the caller must stop: silently if
// the file dialog was cancelled, with the caller's refused text if no save could be worked out.
// image may have been changed even then.
bool ManagerWindow::mednafenSave(const QString& refused, QString* image, saves::MednafenSave* save)
{
    const QString title = cartridge_panel_->gameName();
    QSettings settings;
    *image = settings.value(imageKey(title)).toString();
    // Asks when nothing is remembered for this title and also when the remembered file is gone.
    if (!QFileInfo(*image).isFile()) {
        *image = QFileDialog::getOpenFileName(this, tr("The image Mednafen runs for %1").arg(escape_controls(title)),
                                              folders_.files(), tr(kImageFilter));
        if (image->isEmpty())
            return false;
        folders_.chose(*image);
        // Stored before the save is looked up, so the choice is remembered even if that fails.
        settings.setValue(imageKey(title), *image);
    }
    *save = saves::mednafen_save_for(*image);
    if (save->error.isEmpty())
        return true;
    showRefusal(refused, escape_controls(save->error));
    return false;
}

void ManagerWindow::showRefusal(const QString& summary, const QString& details)
{
    showResult({false, summary, details});
    logLine(summary + QLatin1Char(' ') + details);
    logLine(kLogRule);
}

void ManagerWindow::saveToMednafen()
{
    QString image;
    saves::MednafenSave save;
    const QString refused = tr("Nothing was saved to Mednafen.");
    // The order matters: mednafenSave can open a file dialog, which must not appear for a disabled
    // action.
    if (!save_to_mednafen_->isEnabled() || !mednafenSave(refused, &image, &save))
        return;
    const QString folder = QFileInfo(save.path).absolutePath();
    // mkpath makes missing parent folders and also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return showRefusal(refused, tr("Mednafen's save folder %1 could not be made.").arg(QDir::toNativeSeparators(folder)));
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    // Everything is captured by value because the answer to the question may come after this
    // method has returned.
    const auto start = [this, image, save, known = *known](bool replace) {
        backUpSaveTo({save.path, {}, replace, known, save.header},
                     tr("Mednafen loads it when it runs %1.").arg(QDir::toNativeSeparators(image)));
    };
    // With no save there is nothing to replace, so it starts without asking. Otherwise replace is
    // true only after a yes, and a no leaves Mednafen's save as it is.
    if (!save.exists)
        return start(false);
    askReplaceSave(this, image, save.path, [start](bool replace) {
        if (replace)
            start(true);
    });
}

// The backup's name drops only the image's last suffix: game.v2.ngc gives
// game.v2-before-restore.ngf in the same folder.
void ManagerWindow::restoreFromMednafen()
{
    QString image;
    saves::MednafenSave save;
    const QString refused = tr("Nothing was restored from Mednafen.");
    if (!restore_from_mednafen_->isEnabled() || !mednafenSave(refused, &image, &save))
        return;
    if (!save.exists)
        return showRefusal(refused, tr("Mednafen keeps no save for %1: %2.")
                                        .arg(escape_controls(QFileInfo(image).fileName()), saves::looked_text(save)));
    // Mednafen's folder stays as Mednafen has it: the blocks' backup goes beside the image.
    restoreSaveFile(save.path, save.header,
                    QFileInfo(image).absoluteDir().filePath(QFileInfo(image).completeBaseName()
                                                            + QStringLiteral("-before-restore.ngf")));
}

}  // namespace orvik::manager
