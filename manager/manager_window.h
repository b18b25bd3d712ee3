// The manager's window: the reader and its cartridge as they are now, the
// actions that back up and write them, one run at a time with its progress
// and Cancel, what each run did, and the log of the runs' entries.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "runs/backup_run.h"
#include "runs/flash_run.h"
#include "manager/device_thread.h"

class QAction;
class QMenu;
class QMessageBox;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

namespace orvik::manager {

struct PlannedChange;
struct RunResult;
class CartridgePanel;
class ReaderPanel;
class RunPanel;

class ManagerWindow : public QMainWindow {
    Q_OBJECT

public:
    // What the log says when a run's phase changes, from the phase before
    // (none at first) to the new one; empty says nothing.
    using PhaseNote = std::function<QString(std::optional<RunPhase> from, RunPhase to)>;

    explicit ManagerWindow(QWidget* parent = nullptr);
    ~ManagerWindow() override;

    bool runActive() const { return running_; }

public slots:
    void backUpCartridge();
    // Asks for an image file, then writes it as writeImageFile does.
    void writeImage();
    // Writes image onto the cartridge, once the run has backed the cartridge
    // up, planned the blocks and the person has confirmed the change.
    void writeImageFile(const QString& image);
    // Asks where the save goes, then backs up the cartridge's save to it.
    void backUpSave();
    // Asks for an image of the same game without a save, then backs up as
    // backUpSave does, the save being what differs from that image.
    void backUpSaveComparing();
    // Asks for a save file, then restores it onto the cartridge, once the run
    // has backed up the blocks it touches and the person has confirmed.
    void restoreSave();
    // Asks for an image, then compares the cartridge with it as
    // compareWithImageFile does.
    void compareWithImage();
    // Reads the whole cartridge as a backup does and compares it with image.
    void compareWithImageFile(const QString& image);
    // Asks where the last backup's dump report goes, then saves it there.
    void saveReport();
    // The last backup's dump report to file; false, once said, when it could not be written.
    bool saveReportTo(const QString& file);
    void editKnownLists();
    void detect();
    // Runs the reader diagnosis and shows its report (reader_diagnostics.cpp).
    void readerDiagnostics();
    void about();

protected:
    // During a run, Close stops the run and closes the window once it has ended.
    void closeEvent(QCloseEvent* event) override;
    // An image file dropped on the window is written as Write image… writes it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startRun(const QString& what, DeviceThread::Run run, bool changes_cartridge, PhaseNote note);
    void backUpTo(const QString& file, std::optional<std::uint32_t> size);
    // clean: empty for the blocks games usually save to.
    void backUpSaveFrom(const QString& clean);
    void backupEnded(const QString& file, const backup::BackupOutcome& outcome,
                     const std::vector<backup::BackupWarning>& warnings);
    // For a run on the device thread: the question change, asked on the
    // window's thread, with what the run plans; the run waits for the answer.
    std::function<bool(flash::FlashPlan&)> confirmation(const PlannedChange& change);
    void askToGoOn(const PlannedChange& change, DeviceThread::Answer answer);
    // A run that may have changed the cartridge has ended.
    void changeEnded(const RunResult& result);
    // The one local file data holds, when a write could start; empty otherwise.
    QString droppedImage(const QMimeData* data) const;
    void showReader(const ReaderState& state);
    void showCartridge(const cartridge::CartridgeReport& report);
    void logEntry(const Entry& entry);
    void logVerdict(int err);
    void logLine(const QString& line);
    void showProgress(RunPhase phase, qint64 done, qint64 total, std::chrono::steady_clock::time_point at);
    void runEnded();
    void updateActions();
    // The actions of manager_window_lists.cpp: made and added to the menu,
    // and enabled as the others are (ready: a reader and no run).
    void addListActions(QMenu* file);
    void updateListActions(bool ready);
    QPushButton* buttonFor(QAction* action);

    ReaderPanel* reader_panel_;
    CartridgePanel* cartridge_panel_;
    RunPanel* run_panel_;
    QPlainTextEdit* log_;
    QAction* back_up_;
    QAction* write_;
    QAction* back_up_save_;
    QAction* back_up_save_clean_;
    QAction* restore_save_;
    QAction* compare_;
    QAction* save_report_;
    QAction* lists_;
    QAction* detect_;
    QAction* about_;
    QAction* diagnostics_;
    QAction* quit_;

    ReaderState reader_;
    bool running_ = false;
    bool close_when_done_ = false;
    std::optional<RunPhase> logged_phase_;
    PhaseNote phase_note_;
    QString folder_;  // where the last file was chosen, and where backups before a write go
    std::optional<backup::BackupOutcome> last_backup_;  // for Save report…
    QPointer<QMessageBox> question_;  // the question a run waits for an answer to
    // Last, so that the thread has ended before anything it reports to goes.
    DeviceThread device_;
};

}  // namespace orvik::manager
