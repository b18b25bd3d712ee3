// The window's actions around lists of known images: the lists themselves,
// Compare with image… and Save report… after a backup.
#include "manager/manager_window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "backup/system_path.h"
#include "files/whole_file.h"
#include "log/run_lines.h"
#include "log/system_error.h"
#include "manager/cartridge_panel.h"
#include "manager/known_lists.h"
#include "manager/relayed.h"
#include "manager/run_panel.h"
#include "manager/verify_words.h"
#include "runs/dump_report.h"
#include "runs/verify_run.h"

namespace orvik::manager {

namespace {

// The backup's reports; verify's warnings are the log's only.
class CompareReports : public Relayed<backup::BackupObserver> {
public:
    using Relayed::Relayed;
    void warning(const backup::BackupWarning&) override {}
};

}  // namespace

// Must have run before the first updateActions, as updateListActions dereferences the three
// actions made here. They land in the menu at the point where the constructor calls this.
void ManagerWindow::addListActions(QMenu* file)
{
    compare_ = new QAction(tr("Co&mpare with image…"), this);
    compare_->setToolTip(tr("Read the whole cartridge and compare it with an image file, block by block"));
    connect(compare_, &QAction::triggered, this, &ManagerWindow::compareWithImage);
    save_report_ = new QAction(tr("Save re&port…"), this);
    save_report_->setToolTip(tr("Save a dump report of the last backup: the reader, the cartridge, the image's "
                                "hashes, its verification and the reads' time"));
    connect(save_report_, &QAction::triggered, this, &ManagerWindow::saveReport);
    lists_ = new QAction(tr("&Lists of known images…"), this);
    lists_->setToolTip(tr("Choose the DATs and other lists backups are verified and named with"));
    connect(lists_, &QAction::triggered, this, &ManagerWindow::editKnownLists);
    file->addAction(compare_);
    file->addAction(save_report_);
    file->addSeparator();
    file->addAction(lists_);
}

// Only comparing needs a reader with a game in it. The report is made from last_backup_ and the
// lists are the program's own, so both stay available with the reader unplugged, as long as no run
// goes on.
void ManagerWindow::updateListActions(bool ready)
{
    compare_->setEnabled(ready && cartridge_panel_->hasGame());
    save_report_->setEnabled(!running_ && last_backup_.has_value());
    lists_->setEnabled(!running_);
}

void ManagerWindow::editKnownLists()
{
    KnownListsDialog dialog(this);
    dialog.exec();
}

void ManagerWindow::compareWithImage()
{
    const QString image = QFileDialog::getOpenFileName(
        this, tr("Compare with image"), folders_.files(),
        tr("NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)"));
    // An empty name means the dialog was cancelled; the remembered folder is then left as it was.
    if (image.isEmpty())
        return;
    folders_.chose(image);
    compareWithImageFile(image);
}

void ManagerWindow::compareWithImageFile(const QString& image)
{
    // The slot is public and can be called without going through the action, so the action's state
    // is checked again here: it stands for no run, a reader found and a game in it.
    if (!compare_->isEnabled())
        return;
    const auto known = knownImagesFor(this);
    // Without an answer from knownImagesFor no run is started, and nothing is logged.
    if (!known)
        return;
    const VerifyRequest request{image, std::nullopt, *known};
    startRun(tr("Comparing the cartridge with %1").arg(QDir::toNativeSeparators(image)),
             [this, request](EntrySink& reports) -> DeviceThread::Finish {
                 CompareReports observer(reports);
                 const VerifyOutcome outcome = run_verify(request, observer);
                 return [this, outcome] { changeEnded(verifyResult(outcome)); };
             },
             false, [](std::optional<RunPhase>, RunPhase to) {
                 return to == RunPhase::Verifying
                            ? tr("No list of known images has this cartridge's image: reading it again before "
                                 "comparing.")
                            : QString();
             });
}

void ManagerWindow::saveReport()
{
    if (!last_backup_)
        return;
    const QFileInfo image(last_backup_->file);
    // Suggests a name beside the image. completeBaseName drops the last suffix only, so "Game
    // v1.1.ngc" gives "Game v1.1-report.txt" and keeps the version whole.
    const QString suggested = image.dir().filePath(image.completeBaseName() + QStringLiteral("-report.txt"));
    const QString file = QFileDialog::getSaveFileName(this, tr("Save report"), suggested,
                                                      tr("Text files (*.txt);;All files (*)"));
    if (!file.isEmpty())
        saveReportTo(file);
}

// Makes the text from last_backup_ and writes it in one commit. Both outcomes of the writing are
// told to the person: a failure in a message box with the system's reason, a success as a line in
// the log.
bool ManagerWindow::saveReportTo(const QString& file)
{
    if (!last_backup_)
        return false;
    // Left empty unless a reader is found at this moment, since only then does reader_ hold a
    // detection to report.
    std::optional<DetectionResult> reader;
    if (reader_.status == ReaderState::Status::Found)
        reader = reader_.detection;
    const DumpReport report{QStringLiteral("Orvik Cart Manager " ORVIK_VERSION), reader, *last_backup_};
    const QByteArray text = dump_report_text(report).toUtf8();
    // The save dialog has asked whether an existing file may be replaced.
    const QFileInfo target(file);
    // The second argument says whether something at that path may be replaced. exists() follows
    // links and is false for one whose target is gone, so isSymLink() is asked as well to count
    // such a link as present.
    files::WholeFile whole(backup::system_path(file), target.exists() || target.isSymLink());
    if (!whole.commit(text.constData(), static_cast<std::size_t>(text.size()))) {
        QMessageBox::warning(this, tr("Save report"),
                             tr("%1 could not be written: %2")
                                 .arg(QDir::toNativeSeparators(file), systemErrorText(whole.error())));
        return false;
    }
    logLine(tr("Report saved to %1.").arg(QDir::toNativeSeparators(file)));
    return true;
}

}  // namespace orvik::manager
