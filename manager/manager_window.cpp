/*
 * Builds the window, its menus and panels, and keeps them in step with what device_ reports. A run
 * goes in through startRun, which marks the window busy once the device thread has taken it;
 * reports come back through the signals connected in the constructor and go to the panels, the
 * title and the log, until runEnded frees the window. updateActions works out what is enabled from
 * running_, close_when_done_, reader_ and the cartridge panel, so it has to be called after one of
 * them changes. change_ must still be set when showResult reads it; runEnded drops it.
 */
#include "manager/manager_window.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#ifdef ORVIK_ICON_RESOURCES
#include "data/window_icon.h"
#endif
#include "log/run_lines.h"
#include "manager/cartridge_panel.h"
#include "manager/drop_overlay.h"
#include "manager/fitted_scroll_area.h"
#include "manager/log_text.h"
#include "manager/log_view.h"
#include "manager/message_dialog.h"
#include "manager/mnemonic.h"
#include "manager/progress_text.h"
#include "manager/reader_panel.h"
#include "manager/run_panel.h"

namespace orvik::manager {

// The order matters: the actions come first because the menus and buttons are made from them, and
// updateActions near the end dereferences the panels and the actions, those of addListActions
// included.
ManagerWindow::ManagerWindow(QWidget* parent) : QMainWindow(parent)
{
    updateTitle();
#ifdef ORVIK_ICON_RESOURCES
    setWindowIcon(window_icon(QStringLiteral("org.example.orvik_cart_manager")));
#endif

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
    // Ctrl+Q where the platform names no key of its own for it.
    quit_->setShortcut(QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                                                  : QKeySequence(QKeySequence::Quit));
    // Quit goes through close(), so closeEvent has its say while a run goes on, as it does for the
    // window's own close button.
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
    addDeveloperActions(file);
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

    // Above the log, what the window shows of the reader, the cartridge and
    // the run; it scrolls where the window is too short for all of it.
    auto* upper = new QWidget;
    auto* column = new QVBoxLayout(upper);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panels = new QHBoxLayout;
    reader_panel_ = new ReaderPanel(upper);
    cartridge_panel_ = new CartridgePanel(upper);
    // The stretches 2 and 3 share out the width: the reader gets two fifths of it and the
    // cartridge three.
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

    run_panel_ = new RunPanel(upper);
    column->addWidget(run_panel_);
    connect(run_panel_, &RunPanel::cancelRequested, this, [this] { device_.requestStop(); });

    auto* central = new QWidget(this);
    auto* window_column = new QVBoxLayout(central);
    window_column->addWidget(new FittedScrollArea(upper, central));
    log_ = new LogView(central);
    // The log alone has a stretch, so extra height goes to it rather than to the panels above.
    window_column->addWidget(log_, 1);
    setCentralWidget(central);
    drop_overlay_ = new DropOverlay(central);

    // Escape is Cancel while a run goes on; a question open answers it first.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // The button's own state decides, so Escape does nothing while Cancel is disabled and
        // otherwise takes the same path as a click.
        if (run_panel_->cancelButton()->isEnabled())
            run_panel_->cancelButton()->click();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &ManagerWindow::sessionEnding);

    connect(&device_, &DeviceThread::readerChanged, this, &ManagerWindow::showReader);
    connect(&device_, &DeviceThread::cartridgeChanged, this, &ManagerWindow::showCartridge);
    connect(&device_, &DeviceThread::entryReported, this, &ManagerWindow::logEntry);
    connect(&device_, &DeviceThread::verdictReported, this, &ManagerWindow::logVerdict);
    connect(&device_, &DeviceThread::progressed, this, &ManagerWindow::showProgress);
    connect(&device_, &DeviceThread::runEnded, this, &ManagerWindow::runEnded);
    setAcceptDrops(true);
    resize(defaultSize());
    updateActions();
    // Started last, when each report has its slot connected and the widgets those slots write to
    // exist.
    device_.start();
}

ManagerWindow::~ManagerWindow() = default;

// Needs the central widget in place, since minimumSizeHint comes from the layout. The screen's
// limit is applied last and so wins over both the scaled size and the hint.
QSize ManagerWindow::defaultSize() const
{
    // 900 by 640 at the usual font size, larger with larger fonts, as the
    // screen allows: room for every row, a result of several lines and the log.
    const qreal scale = std::max(1.0, logicalDpiY() / 96.0);
    const QSize wanted = (QSize(900, 640) * scale).expandedTo(minimumSizeHint());
    return wanted.boundedTo(screen()->availableSize());
}

// The button is a second face of the action: a click triggers the action, and the enabled state
// follows it. Text and tooltip are copied once, so a later change of either on the action does not
// reach the button.
QPushButton* ManagerWindow::buttonFor(QAction* action)
{
    auto* button = new QPushButton(action->text(), this);
    button->setAccessibleName(withoutMnemonic(action->text()).remove(QStringLiteral("…")));
    button->setAccessibleDescription(action->toolTip());
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // The button is the connection's context, so the connection goes with it and the lambda never
    // runs on a deleted button.
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

// Some lines read the state set by earlier ones: the comparing save backup copies back_up_save_,
// and the developer actions are told that of restore_save_, so those two must be set first. With a
// blank rewritable cartridge, hasFlashChip true and hasGame false, writing is enabled while
// backing up and the save actions are not.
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
    // Asks for no reader, unlike the actions above: detecting is what one does when none has been
    // found.
    detect_->setEnabled(!running_ && !close_when_done_);
    updateDeveloperActions(!running_ && !close_when_done_, restore_save_->isEnabled());
    diagnostics_->setEnabled(!running_ && !close_when_done_);
}

void ManagerWindow::updateTitle(const QString& progress)
{
    const QString name = tr("Orvik Cart Manager");
    // Both texts go in with one arg call, which fills the markers in a single pass; with two
    // chained calls, a percent sign and digit inside progress could be taken for a marker.
    setWindowTitle(progress.isEmpty() ? name : tr("%1 – %2").arg(progress, name));
}

void ManagerWindow::startRun(const QString& what, DeviceThread::Run run, bool changes_cartridge, PhaseNote note)
{
    // When the device thread does not take the run, nothing of the window's state has been touched
    // yet. Only the change record, which a caller may have started beforehand, has to be dropped,
    // as no runEnded will follow to do it.
    if (!device_.startRun(std::move(run), changes_cartridge)) {
        change_.reset();
        return;
    }
    running_ = true;
    // With no phase logged yet, the first progress report counts as a change of phase and may
    // bring a note.
    logged_phase_.reset();
    phase_note_ = std::move(note);
    updateActions();
    // Busy is passed on here because showReader speaks of waiting only for a state that arrives
    // while running_ is already true.
    run_panel_->begin(what, reader_.status == ReaderState::Status::Busy);
    updateTitle(tr("Waiting for the reader"));
    logLine(what);
}

// Has to run before runEnded resets change_, which tells here whether the run was one that changes
// the cartridge.
void ManagerWindow::showResult(const RunResult& result)
{
    run_panel_->end(result, shown_file_);
    // The file belongs to this result alone; left in place, it would be offered again with the
    // next result that sets none.
    shown_file_.clear();
    result_cartridge_ = cartridge_panel_->identity();
    // The cartridge read again after a change is the result's own.
    adopt_next_cartridge_ = change_.has_value();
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
    // Compared with the state before, so this must come ahead of the assignment to reader_. Going
    // from Looking to Absent is not logged: no reader had been found that could be gone.
    if (state.status == ReaderState::Status::Absent && reader_.status != ReaderState::Status::Absent
        && reader_.status != ReaderState::Status::Looking)
        logLine(tr("The reader is gone."));
    reader_ = state;
    reader_panel_->setState(state);
    if (running_ && state.status == ReaderState::Status::Busy)
        run_panel_->setWaiting(tr("Another program is using the reader; waiting for it to finish…"));
    updateActions();
}

// The panel takes the report first, because identity() below is read from it. Say a write turns
// cartridge A into B: the next readable report is adopted, and the result now belongs to B. A
// later report of C, with no run going on, marks the result as an earlier one.
void ManagerWindow::showCartridge(const cartridge::CartridgeReport& report)
{
    cartridge_panel_->setReport(report);
    // A result belongs to its cartridge: another one in the reader makes it
    // a thing of the past, said as such.
    if (!report.device_found || !report.window_read) {
        // Nothing to tell a cartridge by: the result stays as it is.
    } else if (adopt_next_cartridge_) {
        result_cartridge_ = cartridge_panel_->identity();
        adopt_next_cartridge_ = false;
    } else if (!running_ && !result_cartridge_.isEmpty() && cartridge_panel_->identity() != result_cartridge_) {
        run_panel_->markEarlier(tr("Earlier, with another cartridge:"));
        // Emptied so that the result is marked once, not again with each further report.
        result_cartridge_.clear();
    }
    updateActions();
}

void ManagerWindow::logEntry(const Entry& entry)
{
    logLine(logText(entry));
}

void ManagerWindow::logVerdict(int err)
{
    logLine(verdictText(err));
    // The verdict closes a run's entries; the rule sets them apart from those of the next run.
    logLine(kLogRule);
}

void ManagerWindow::logLine(const QString& line)
{
    log_->appendLine(line);
}

void ManagerWindow::showProgress(RunPhase phase, qint64 done, qint64 total, std::chrono::steady_clock::time_point at)
{
    // A report that arrives after runEnded is dropped, or it would put progress back into the
    // title of an idle window.
    if (running_) {
        run_panel_->setProgress(phase, done, total, at);
        updateTitle(titleText(phase, static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total)));
        // Reports come many to a phase, but a note is asked for only at a change. The first time
        // logged_phase_ is empty, which differs from any phase, so the note function gets no phase
        // to come from.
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
    // Cleared before updateActions, which would otherwise leave the actions disabled.
    running_ = false;
    change_.reset();
    updateTitle();
    updateActions();
    // The stop question is moot once the run has ended by itself.
    if (stop_question_ && !close_when_done_)
        stop_question_->reject();
    // When the process itself is ending there is nobody to show the result to, so the wait for it
    // to be seen is skipped.
    if (close_when_done_ && !exiting_)
        closeOnceSeen();
}

}  // namespace orvik::manager
