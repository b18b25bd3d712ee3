#include "manager/manager_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "backup/image_name.h"
#include "backup/known_image.h"
#include "log/run_lines.h"
#include "manager/backup_words.h"
#include "manager/cartridge_panel.h"
#include "manager/log_text.h"
#include "manager/reader_panel.h"
#include "manager/relayed.h"
#include "manager/run_panel.h"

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
    {QT_TR_NOOP("512 KiB (4 Mbit)"), 0x80000},
    {QT_TR_NOOP("1 MiB (8 Mbit)"), 0x100000},
    {QT_TR_NOOP("2 MiB (16 Mbit)"), 0x200000},
    {QT_TR_NOOP("4 MiB (32 Mbit)"), 0x400000},
};

QString nativePath(const QString& file)
{
    return QDir::toNativeSeparators(file);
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
    file->addSeparator();
    file->addAction(detect_);
    file->addSeparator();
    file->addAction(quit_);
    menuBar()->addMenu(tr("&Help"))->addAction(about_);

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
    updateActions();
    device_.start();
}

ManagerWindow::~ManagerWindow() = default;

QPushButton* ManagerWindow::buttonFor(QAction* action)
{
    auto* button = new QPushButton(action->text(), this);
    button->setAccessibleName(action->text().remove(QLatin1Char('&')).remove(QStringLiteral("…")));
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
    detect_->setEnabled(!running_ && !close_when_done_);
}

void ManagerWindow::startRun(const QString& what, DeviceThread::Run run, bool changes_cartridge)
{
    if (!device_.startRun(std::move(run), changes_cartridge))
        return;
    running_ = true;
    logged_phase_.reset();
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
    // The save dialog has asked whether an existing file may be replaced.
    const QFileInfo target(file);
    backup::BackupRequest request{file, size, target.exists() || target.isSymLink(), backup::builtin_known_images()};
    startRun(tr("Backing up the cartridge to %1").arg(nativePath(file)),
             [this, request](EntrySink& reports) -> DeviceThread::Finish {
                 BackupReports observer(reports);
                 const backup::BackupOutcome outcome = backup::run_backup(request, observer);
                 return [this, file = request.file, outcome, warnings = observer.warnings()] {
                     backupEnded(file, outcome, warnings);
                 };
             },
             false);
}

void ManagerWindow::backupEnded(const QString& file, const backup::BackupOutcome& outcome,
                                const std::vector<backup::BackupWarning>& warnings)
{
    // The panels first: the log below them scrolls to its end in the room they leave.
    const RunResult result = backupResult(outcome);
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

void ManagerWindow::detect()
{
    device_.lookAgain();
}

void ManagerWindow::about()
{
    QMessageBox::about(this, tr("About Orvik Cart Manager"),
                       tr("<p><b>Orvik Cart Manager %1</b></p>"
                          "<p>Backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified "
                          "against lists of known images: what orvik-cart does, from a window.</p>"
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

void ManagerWindow::showProgress(RunPhase phase, qint64 done, qint64 total)
{
    if (running_) {
        run_panel_->setProgress(phase, done, total);
        if (phase == RunPhase::Verifying && logged_phase_ != phase)
            logLine(tr("No list of known images has this image: reading the cartridge again to compare."));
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
