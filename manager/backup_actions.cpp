// The window's backups: the whole cartridge through the save dialog, with
// the size question for a cartridge that tells none, and a save's backup,
// on its own or compared with a clean image.
#include "manager/manager_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QTimer>

#include "backup/image_name.h"
#include "manager/backup_words.h"
#include "manager/cartridge_panel.h"
#include "manager/known_lists.h"
#include "manager/log_text.h"
#include "manager/relayed.h"
#include "manager/run_panel.h"
#include "manager/save_words.h"

namespace orvik::manager {

namespace {

// The backup's reports, and its warnings kept for the window.
class BackupReports : public Relayed<backup::BackupObserver> {
public:
    using Relayed::Relayed;
    // Kept in order of arrival instead of being shown at once; the run's finish step takes a copy
    // and logs them.
    void warning(const backup::BackupWarning& warning) override { warnings_.push_back(warning); }
    const std::vector<backup::BackupWarning>& warnings() const { return warnings_; }

private:
    std::vector<backup::BackupWarning> warnings_;
};

// The sizes a cartridge can have, for a cartridge that does not tell its own.
struct SizeChoice {
    // Only marked for translation here; askForSize translates it when it builds the dialog, and
    // looks it up in ManagerWindow's context.
    const char* text;
    std::uint32_t bytes;
};
// The order counts: askForSize lists the sizes as they stand here, preselects the third and uses
// the chosen row as an index into this array.
constexpr SizeChoice kSizes[] = {
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "512 KiB (4 Mbit)"), 0x80000},
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "1 MiB (8 Mbit)"), 0x100000},
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "2 MiB (16 Mbit)"), 0x200000},
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "4 MiB (32 Mbit)"), 0x400000},
};

// The backups' note: the cartridge is read a second time when no list has its image.
QString verifyingNote(std::optional<RunPhase>, RunPhase to)
{
    return to == RunPhase::Verifying
               ? ManagerWindow::tr("No list of known images has this image: reading the cartridge again to compare.")
               : QString();
}

}  // namespace

void ManagerWindow::backUpCartridge()
{
    const QString suggested =
        QDir(folders_.files()).filePath(backup::image_file_name(cartridge_panel_->report().info));
    const QString file = QFileDialog::getSaveFileName(this, tr("Back up cartridge"), suggested,
                                                      tr("NEO GEO Pocket images (*.ngc *.ngp);;All files (*)"));
    if (file.isEmpty())
        return;
    folders_.chose(file);
    // No size yet: the run tries to find it. If it cannot, backupEnded asks the person, and
    // backUpTo runs again for the same file with the size chosen.
    backUpTo(file, std::nullopt);
}

void ManagerWindow::backUpTo(const QString& file, std::optional<std::uint32_t> size)
{
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    // The save dialog has asked whether an existing file may be replaced;
    // never a list of known images the backup reads.
    const QFileInfo target(file);
    const QStringList lists = knownListFiles();
    // isSymLink is asked too because exists follows a link and is false for one whose target is
    // missing, though the name is taken.
    backup::BackupRequest request{file, size, target.exists() || target.isSymLink(), *known, {},
                                  std::vector<QString>(lists.begin(), lists.end())};
    // The work comes in two steps: the outer function does the backup and returns a closure that
    // brings the outcome to the window. The request is captured by value, so it does not depend on
    // this function's locals. The observer is gone once the outer function returns, so the closure
    // carries its own copy of the warnings.
    startRun(tr("Backing up the cartridge to %1").arg(QDir::toNativeSeparators(file)),
             [this, request](EntrySink& reports) -> DeviceThread::Finish {
                 BackupReports observer(reports);
                 const backup::BackupOutcome outcome = backup::run_backup(request, observer);
                 return [this, file = request.file, outcome, warnings = observer.warnings()] {
                     backupEnded(file, outcome, warnings);
                 };
             },
             false, verifyingNote);
}

void ManagerWindow::backupEnded(const QString& file, const backup::BackupOutcome& outcome,
                                const std::vector<backup::BackupWarning>& warnings)
{
    RunEnd end;
    end.reader_gone = device_.readerGoneAfterRun();
    const RunResult result = backupResult(outcome, end);
    // Stored before the size question can return early, so a run that ended without a size also
    // replaces the earlier outcome.
    last_backup_ = outcome;
    cartridge_panel_->setBackup(outcome);
    for (const backup::BackupWarning& warning : warnings)
        logLine(tr("Warning: %1").arg(backupWarningText(warning)));
    // The result is neither logged nor shown yet. It goes along to askForSize, which reports it
    // only if the person chooses no size; otherwise the next run reports its own.
    if (outcome.status == backup::BackupStatus::SizeUnknown) {
        logLine(tr("No flash chip answered and the catalogue does not list this game: asking for its size."));
        askForSize(file, result);
        return;
    }
    logLine(result.summary + QLatin1Char(' ') + result.details);
    logLine(kLogRule);
    // Only an image that was written becomes the shown file; after any other end the earlier one
    // stays.
    if (outcome.status == backup::BackupStatus::Written) {
        shown_file_ = outcome.file;
        imageOnCartridge(outcome.file);
    }
    showResult(result);
}

void ManagerWindow::askForSize(const QString& file, const RunResult& unknown)
{
    // Not a failure yet: only the person can tell the size.
    run_panel_->pause(tr("The cartridge's size is unknown: choose it to go on…"));
    // Asked once the run has ended, so the next one can start.
    QTimer::singleShot(0, this, [this, file, unknown] {
        QStringList sizes;
        for (const SizeChoice& choice : kSizes)
            sizes << tr(choice.text);
        bool chosen = false;
        // The third size, 2 MiB, is preselected. The list cannot be edited, so the answer is one
        // of its rows.
        const QString size = QInputDialog::getItem(
            this, tr("Cartridge size"),
            tr("No flash chip answered and the catalogue does not list this game, so its size is unknown.\n"
               "Choose the cartridge's size to back it up:"),
            sizes, 2, false, &chosen);
        if (chosen) {
            // Finds the row by its text: "4 MiB (32 Mbit)" is row 3, so 0x400000 bytes. The
            // translated texts must differ from each other, since indexOf stops at the first
            // match.
            backUpTo(file, kSizes[sizes.indexOf(size)].bytes);
            return;
        }
        logLine(unknown.summary + QLatin1Char(' ') + unknown.details);
        logLine(kLogRule);
        showResult(unknown);
    });
}

void ManagerWindow::backUpSave()
{
    // An empty path means that no clean image is compared.
    backUpSaveFrom({});
}

void ManagerWindow::backUpSaveComparing()
{
    const QString clean =
        QFileDialog::getOpenFileName(this, tr("Clean image"), folders_.files(),
                                     tr("NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)"));
    if (clean.isEmpty())
        return;
    folders_.chose(clean);
    backUpSaveFrom(clean);
}

void ManagerWindow::backUpSaveFrom(const QString& clean)
{
    QString name = backup::image_file_name(cartridge_panel_->report().info);
    // Swaps only the last extension: "a.b.ngc" becomes "a.b.ngf". Without a dot, lastIndexOf gives
    // -1, for which left keeps the whole name.
    name = name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ngf");
    const QString file = QFileDialog::getSaveFileName(this, tr("Back up save"), QDir(folders_.files()).filePath(name),
                                                      tr("Save files (*.ngf);;All files (*)"));
    if (file.isEmpty())
        return;
    folders_.chose(file);
    // The known images are fetched here and not in backUpSaveTo, so any other caller of that
    // method has to put them in its request itself.
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    // The save dialog has asked whether an existing file may be replaced.
    const QFileInfo target(file);
    backUpSaveTo({file, clean, target.exists() || target.isSymLink(), *known});
}

void ManagerWindow::backUpSaveTo(const saves::SaveBackupRequest& request, const QString& note)
{
    // Built like the run in backUpTo, with the outcome handled in the closure itself. The warnings
    // the observer gathers are not taken over here.
    startRun(tr("Backing up the cartridge's save to %1").arg(QDir::toNativeSeparators(request.file)),
             [this, request, note](EntrySink& reports) -> DeviceThread::Finish {
                 BackupReports observer(reports);
                 const saves::SaveBackupOutcome outcome = saves::run_save_backup(request, observer);
                 return [this, outcome, note] {
                     RunEnd end;
                     end.reader_gone = device_.readerGoneAfterRun();
                     RunResult result = saveBackupResult(outcome, end);
                     // The note is added to the details of a successful backup only; a failed one
                     // keeps its own explanation alone.
                     if (result.success && !note.isEmpty())
                         result.details += QLatin1Char('\n') + note;
                     logLine(result.summary + QLatin1Char(' ') + result.details);
                     logLine(kLogRule);
                     if (outcome.status == saves::SaveBackupStatus::Written)
                         shown_file_ = outcome.file;
                     showResult(result);
                 };
             },
             false, verifyingNote);
}

}  // namespace orvik::manager
