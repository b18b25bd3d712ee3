#include "manager/manager_window.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "backup/image_name.h"
#include "flash/backup_name.h"
#include "log/run_lines.h"
#include "manager/backup_words.h"
#include "manager/cartridge_panel.h"
#include "manager/change_confirmation.h"
#include "manager/known_lists.h"
#include "manager/log_text.h"
#include "manager/mnemonic.h"
#include "manager/reader_panel.h"
#include "manager/relayed.h"
#include "manager/run_panel.h"
#include "manager/save_words.h"
#include "manager/write_words.h"

namespace orvik::manager {

namespace {

// The backup's reports, and its warnings kept for the window.
class BackupReports : public Relayed<backup::BackupObserver> {
public:
    using Relayed::Relayed;
    void warning(const backup::BackupWarning& warning) override { warnings_.push_back(warning); }
    const std::vector<backup::BackupWarning>& warnings() const { return warnings_; }

private:
    std::vector<backup::BackupWarning> warnings_;
};

// The sizes a cartridge can have, for a cartridge that does not tell its own.
struct SizeChoice {
    const char* text;
    std::uint32_t bytes;
};
constexpr SizeChoice kSizes[] = {
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "512 KiB (4 Mbit)"), 0x80000},
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "1 MiB (8 Mbit)"), 0x100000},
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "2 MiB (16 Mbit)"), 0x200000},
    {QT_TRANSLATE_NOOP("orvik::manager::ManagerWindow", "4 MiB (32 Mbit)"), 0x400000},
};

QString nativePath(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

// The backups' note: the cartridge is read a second time when no list has its image.
QString verifyingNote(std::optional<RunPhase>, RunPhase to)
{
    return to == RunPhase::Verifying
               ? ManagerWindow::tr("No list of known images has this image: reading the cartridge again to compare.")
               : QString();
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

ManagerWindow::ManagerWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Orvik Cart Manager"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.orvik_cart_manager")));
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists())
        folder_ = QDir::homePath();

    back_up_ = new QAction(tr("&Back up cartridge…"), this);
    back_up_->setToolTip(tr("Copy the whole cartridge to an image file, verified"));
    connect(back_up_, &QAction::triggered, this, &ManagerWindow::backUpCartridge);
    write_ = new QAction(tr("&Write image…"), this);
    write_->setToolTip(tr("Write an image file onto the rewritable cartridge, backed up first and verified"));
    connect(write_, &QAction::triggered, this, &ManagerWindow::writeImage);
    back_up_save_ = new QAction(tr("Back up &save…"), this);
    back_up_save_->setToolTip(tr("Copy the save the cartridge holds to a save file, as emulators keep them"));
    connect(back_up_save_, &QAction::triggered, this, &ManagerWindow::backUpSave);
    back_up_save_clean_ = new QAction(tr("Back up save, compared with a &clean image…"), this);
    back_up_save_clean_->setToolTip(tr("Copy only what differs from an image of the same game without a save: "
                                       "an earlier backup, or any image on the list of known images"));
    connect(back_up_save_clean_, &QAction::triggered, this, &ManagerWindow::backUpSaveComparing);
    restore_save_ = new QAction(tr("&Restore save…"), this);
    restore_save_->setToolTip(tr("Write a save file onto the cartridge, the blocks it touches backed up first"));
    connect(restore_save_, &QAction::triggered, this, &ManagerWindow::restoreSave);
    detect_ = new QAction(tr("&Detect"), this);
    detect_->setShortcut(QKeySequence::Refresh);
    detect_->setToolTip(tr("Ask the reader and the cartridge again"));
    connect(detect_, &QAction::triggered, this, &ManagerWindow::detect);
    quit_ = new QAction(tr("&Quit"), this);
    quit_->setShortcut(QKeySequence::Quit);
    connect(quit_, &QAction::triggered, this, &QWidget::close);
    about_ = new QAction(tr("&About Orvik Cart Manager"), this);
    connect(about_, &QAction::triggered, this, &ManagerWindow::about);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(back_up_);
    file->addAction(write_);
    file->addAction(back_up_save_);
    file->addAction(back_up_save_clean_);
    file->addAction(restore_save_);
    addListActions(file);
    file->addSeparator();
    file->addAction(detect_);
    file->addSeparator();
    file->addAction(quit_);
    diagnostics_ = new QAction(tr("Reader &diagnostics…"), this);
    diagnostics_->setToolTip(tr("Check the reader with commands that change nothing, for a bug report"));
    connect(diagnostics_, &QAction::triggered, this, &ManagerWindow::readerDiagnostics);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(diagnostics_);
    help->addAction(about_);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* panels = new QHBoxLayout;
    reader_panel_ = new ReaderPanel(central);
    cartridge_panel_ = new CartridgePanel(central);
    panels->addWidget(reader_panel_, 2);
    panels->addWidget(cartridge_panel_, 3);
    column->addLayout(panels);

    auto* actions = new QHBoxLayout;
    actions->addWidget(buttonFor(back_up_));
    actions->addWidget(buttonFor(write_));
    actions->addWidget(buttonFor(back_up_save_));
    actions->addWidget(buttonFor(restore_save_));
    actions->addStretch(1);
    actions->addWidget(buttonFor(detect_));
    column->addLayout(actions);

    run_panel_ = new RunPanel(central);
    column->addWidget(run_panel_);
    connect(run_panel_, &RunPanel::cancelRequested, this, [this] { device_.requestStop(); });

    log_ = new QPlainTextEdit(central);
    log_->setReadOnly(true);
    log_->setMaximumBlockCount(10000);
    log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    log_->setAccessibleName(tr("Log"));
    column->addWidget(log_, 1);
    setCentralWidget(central);

    connect(&device_, &DeviceThread::readerChanged, this, &ManagerWindow::showReader);
    connect(&device_, &DeviceThread::cartridgeChanged, this, &ManagerWindow::showCartridge);
    connect(&device_, &DeviceThread::entryReported, this, &ManagerWindow::logEntry);
    connect(&device_, &DeviceThread::verdictReported, this, &ManagerWindow::logVerdict);
    connect(&device_, &DeviceThread::progressed, this, &ManagerWindow::showProgress);
    connect(&device_, &DeviceThread::runEnded, this, &ManagerWindow::runEnded);
    setAcceptDrops(true);
    updateActions();
    device_.start();
}

ManagerWindow::~ManagerWindow() = default;

QPushButton* ManagerWindow::buttonFor(QAction* action)
{
    auto* button = new QPushButton(action->text(), this);
    button->setAccessibleName(withoutMnemonic(action->text()).remove(QStringLiteral("…")));
    button->setAccessibleDescription(action->toolTip());
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

void ManagerWindow::updateActions()
{
    const bool ready = !running_ && !close_when_done_ && reader_.status == ReaderState::Status::Found;
    back_up_->setEnabled(ready && cartridge_panel_->hasGame());
    // A blank cartridge can be written too: it is the chips that count.
    const bool flash = ready && cartridge_panel_->hasFlashChip();
    write_->setEnabled(flash);
    // A save is a game's, kept in its flash.
    back_up_save_->setEnabled(flash && cartridge_panel_->hasGame());
    back_up_save_clean_->setEnabled(back_up_save_->isEnabled());
    restore_save_->setEnabled(flash && cartridge_panel_->hasGame());
    updateListActions(ready);
    detect_->setEnabled(!running_ && !close_when_done_);
    diagnostics_->setEnabled(!running_ && !close_when_done_);
}

void ManagerWindow::startRun(const QString& what, DeviceThread::Run run, bool changes_cartridge, PhaseNote note)
{
    if (!device_.startRun(std::move(run), changes_cartridge))
        return;
    running_ = true;
    logged_phase_.reset();
    phase_note_ = std::move(note);
    updateActions();
    run_panel_->begin(what);
    logLine(what);
}

void ManagerWindow::backUpCartridge()
{
    const QString suggested = QDir(folder_).filePath(backup::image_file_name(cartridge_panel_->report().info));
    const QString file = QFileDialog::getSaveFileName(this, tr("Back up cartridge"), suggested,
                                                      tr("NEO GEO Pocket images (*.ngc *.ngp);;All files (*)"));
    if (file.isEmpty())
        return;
    folder_ = QFileInfo(file).absolutePath();
    backUpTo(file, std::nullopt);
}

void ManagerWindow::backUpTo(const QString& file, std::optional<std::uint32_t> size)
{
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    // The save dialog has asked whether an existing file may be replaced.
    const QFileInfo target(file);
    backup::BackupRequest request{file, size, target.exists() || target.isSymLink(), *known, {}};
    startRun(tr("Backing up the cartridge to %1").arg(nativePath(file)),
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
    // The panels first: the log below them scrolls to its end in the room they leave.
    const RunResult result = backupResult(outcome);
    last_backup_ = outcome;
    updateActions();
    run_panel_->end(result);
    cartridge_panel_->setBackup(outcome);
    for (const backup::BackupWarning& warning : warnings)
        logLine(tr("Warning: %1").arg(backupWarningText(warning)));
    logLine(result.summary + QLatin1Char(' ') + result.details);
    logLine(kLogRule);
    if (outcome.status != backup::BackupStatus::SizeUnknown)
        return;
    // Asked once the run has ended, so the next one can start.
    QTimer::singleShot(0, this, [this, file] {
        QStringList sizes;
        for (const SizeChoice& choice : kSizes)
            sizes << tr(choice.text);
        bool chosen = false;
        const QString size = QInputDialog::getItem(
            this, tr("Cartridge size"),
            tr("No flash chip answered and the catalogue does not list this game, so its size is unknown.\n"
               "Choose the cartridge's size to back it up:"),
            sizes, 2, false, &chosen);
        if (chosen)
            backUpTo(file, kSizes[sizes.indexOf(size)].bytes);
    });
}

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
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    flash::FlashRequest request;
    request.image = image;
    request.known = *known;
    request.backup = flash::free_path(QDir(folder_).filePath(flash::backup_file_name(cartridge_panel_->report().info)));
    // What will change, and the backup, the run tells once it has planned.
    PlannedChange change{tr("Write image"), tr("Write"), tr("&Write"), image, cartridge_panel_->heading(), 0, 0, {}, {}};
    startRun(tr("Writing %1 onto the cartridge").arg(nativePath(image)),
             [this, request, confirm = confirmation(change)](EntrySink& reports) mutable -> DeviceThread::Finish {
                 request.confirm = confirm;
                 const flash::FlashOutcome outcome = flash::run_flash(request, reports);
                 return [this, outcome] { changeEnded(writeResult(outcome)); };
             },
             true,
             writingNote(tr("Reading the cartridge for the backup."), tr("Comparing the written range with the image.")));
}

void ManagerWindow::backUpSave()
{
    backUpSaveFrom({});
}

void ManagerWindow::backUpSaveComparing()
{
    const QString clean =
        QFileDialog::getOpenFileName(this, tr("Clean image"), folder_,
                                     tr("NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)"));
    if (clean.isEmpty())
        return;
    folder_ = QFileInfo(clean).absolutePath();
    backUpSaveFrom(clean);
}

void ManagerWindow::backUpSaveFrom(const QString& clean)
{
    QString name = backup::image_file_name(cartridge_panel_->report().info);
    name = name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ngf");
    const QString file = QFileDialog::getSaveFileName(this, tr("Back up save"), QDir(folder_).filePath(name),
                                                      tr("Save files (*.ngf);;All files (*)"));
    if (file.isEmpty())
        return;
    folder_ = QFileInfo(file).absolutePath();
    const auto known = knownImagesFor(this);
    if (!known)
        return;
    // The save dialog has asked whether an existing file may be replaced.
    const QFileInfo target(file);
    saves::SaveBackupRequest request{file, clean, target.exists() || target.isSymLink(), *known};
    startRun(tr("Backing up the cartridge's save to %1").arg(nativePath(file)),
             [this, request](EntrySink& reports) -> DeviceThread::Finish {
                 BackupReports observer(reports);
                 const saves::SaveBackupOutcome outcome = saves::run_save_backup(request, observer);
                 return [this, outcome] {
                     const RunResult result = saveBackupResult(outcome);
                     run_panel_->end(result);
                     logLine(result.summary + QLatin1Char(' ') + result.details);
                     logLine(kLogRule);
                 };
             },
             false, verifyingNote);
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
    request.backup = flash::free_path(QDir(folder_).filePath(QFileInfo(saves::restore_backup_name(file)).fileName()));
    PlannedChange change{tr("Restore save"), tr("Restore"), tr("&Restore"), file, cartridge_panel_->heading(),
                         0, 0, {}, {}};
    startRun(tr("Restoring %1 onto the cartridge").arg(nativePath(file)),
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

void ManagerWindow::detect()
{
    device_.lookAgain();
}

void ManagerWindow::about()
{
    QMessageBox::about(this, tr("About Orvik Cart Manager"),
                       tr("<p><b>Orvik Cart Manager %1</b></p>"
                          "<p>Backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified "
                          "against lists of known images, and writes images onto rewritable ones: what orvik-cart "
                          "does, from a window.</p>"
                          "<p>Copyright (C) 2026 The Orvik Cart Driver developers. Free software under the GNU "
                          "General Public License, version 3 or later.</p>")
                           .arg(QStringLiteral(ORVIK_VERSION)));
}

void ManagerWindow::showReader(const ReaderState& state)
{
    if (state.status == ReaderState::Status::Absent && reader_.status != ReaderState::Status::Absent
        && reader_.status != ReaderState::Status::Looking)
        logLine(tr("The reader is gone."));
    reader_ = state;
    reader_panel_->setState(state);
    if (running_ && state.status == ReaderState::Status::Busy)
        run_panel_->setWaiting(tr("Another program is using the reader; waiting for it to finish…"));
    updateActions();
}

void ManagerWindow::showCartridge(const cartridge::CartridgeReport& report)
{
    cartridge_panel_->setReport(report);
    updateActions();
}

void ManagerWindow::logEntry(const Entry& entry)
{
    logLine(logText(entry));
}

void ManagerWindow::logVerdict(int err)
{
    logLine(verdictText(err));
    logLine(kLogRule);
}

void ManagerWindow::logLine(const QString& line)
{
    log_->appendPlainText(line);
    // The newest line stays in sight, also when the panels above change size.
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
}

void ManagerWindow::showProgress(RunPhase phase, qint64 done, qint64 total, std::chrono::steady_clock::time_point at)
{
    if (running_) {
        run_panel_->setProgress(phase, done, total, at);
        if (logged_phase_ != phase && phase_note_) {
            const QString note = phase_note_(logged_phase_, phase);
            if (!note.isEmpty())
                logLine(note);
        }
        logged_phase_ = phase;
    }
}

void ManagerWindow::runEnded()
{
    running_ = false;
    updateActions();
    if (close_when_done_)
        close();
}

void ManagerWindow::closeEvent(QCloseEvent* event)
{
    if (!running_) {
        event->accept();
        return;
    }
    close_when_done_ = true;
    device_.requestStop();
    run_panel_->setWaiting(tr("Stopping the run before the window closes…"));
    updateActions();
    event->ignore();
}

}  // namespace orvik::manager
