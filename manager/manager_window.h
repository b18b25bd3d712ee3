// The manager's window: the reader and its cartridge as they are now, the
// actions that back up and write them, one run at a time with its progress
// and Cancel, what each run did, and the log of the runs' entries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "runs/backup_run.h"
#include "runs/flash_run.h"
#include "runs/save_backup_run.h"
#include "saves/mednafen_save.h"
#include "manager/device_thread.h"
#include "manager/remembered_folders.h"
#include "manager/run_result.h"

class QAction;
class QMenu;
class QMimeData;
class QPushButton;
class QSessionManager;

namespace orvik::manager {

struct PlannedChange;
class CartridgePanel;
class DropOverlay;
class LogView;
class MessageDialog;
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
    // Where a run cut short by the session's end or a signal is told of.
    static QString exitLogPath();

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
    // Restores file as restoreSave does; game_header, where set, is what the
    // cartridge's header must be; backup suggests where the blocks go first.
    void restoreSaveFile(const QString& file, const QByteArray& game_header = {}, const QString& backup = {});
    // Backs up the cartridge's save to where Mednafen looks for the save of
    // the cartridge's image, which is asked for once and remembered with the
    // cartridge's title.
    void saveToMednafen();
    // Restores the save Mednafen keeps for that image, as restoreSave does.
    void restoreFromMednafen();
    // Starts Mednafen, where it is on the PATH, on the image last written or
    // backed up: a process of its own, never waited for.
    void openInMednafen();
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
    // The session ends: a run that may be changing the cartridge asks first
    // where the session allows it (and may cancel the session's end); any
    // run is then stopped as stopForExit stops it.
    void sessionEnding(QSessionManager& session);
    // The process is to end without a window (the session's end, a signal):
    // a run under way is stopped at its next safe point and waited for, and
    // what it left goes to standard error and to exitLogPath().
    void stopForExit(const QString& why);

protected:
    // During a run, Close stops the run (asking first when it may be
    // changing the cartridge) and closes once its result has been seen.
    void closeEvent(QCloseEvent* event) override;
    // An image file dropped on the window is written as Write image… writes
    // it; what the drop would do, or why it cannot, shows as it is dragged.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The run under way changes the cartridge (a write, a restore).
    struct Change {
        QString noun;            // what the stop question calls it: "A write"
        QString backup;          // where its backup is, once written
        bool committed = false;  // the person said to go on: the cartridge may be changing
        bool keep_backup = false;
        bool moved = false;      // the person moved the backup
    };

    void startRun(const QString& what, DeviceThread::Run run, bool changes_cartridge, PhaseNote note);
    void backUpTo(const QString& file, std::optional<std::uint32_t> size);
    void askForSize(const QString& file, const RunResult& unknown);
    // clean: empty for the blocks games usually save to.
    void backUpSaveFrom(const QString& clean);
    // The save's backup as request asks it; note is added to the result's details when it was written.
    void backUpSaveTo(const saves::SaveBackupRequest& request, const QString& note = {});
    void backupEnded(const QString& file, const backup::BackupOutcome& outcome,
                     const std::vector<backup::BackupWarning>& warnings);
    // The question's facts as the window knows them before the run; starts the change's record.
    PlannedChange plannedChange(const QString& title, const QString& verb, const QString& action, const QString& source);
    // For a run on the device thread: the question change, asked on the
    // window's thread, with what the run plans; the run waits for the answer.
    std::function<bool(flash::FlashPlan&)> confirmation(const PlannedChange& change);
    void askToGoOn(const PlannedChange& change, DeviceThread::Answer answer);
    // Moves the backup of the change under way; why not, or nothing.
    QString moveBackup(const QString& to);
    // How a change ended beyond its outcome, its backup removed when nothing changed and it was not asked for.
    RunEnd changeEnd(flash::FlashOutcome& writing);
    // A run that may have changed the cartridge has ended.
    void changeEnded(const RunResult& result);
    void showResult(const RunResult& result);
    // What a drop of data would do, or why it cannot; the image when it can.
    QString dropVerdict(const QMimeData* data, QString* image) const;
    // Shows it over the window; whether the drop would be taken.
    bool showDropVerdict(const QMimeData* data);
    void askToStopAndClose();
    void stopAndClose();
    // Closes, once the result a stop for closing left has been seen.
    void closeOnceSeen();
    void showReader(const ReaderState& state);
    void showCartridge(const cartridge::CartridgeReport& report);
    void logEntry(const Entry& entry);
    void logVerdict(int err);
    void logLine(const QString& line);
    void showProgress(RunPhase phase, qint64 done, qint64 total, std::chrono::steady_clock::time_point at);
    void runEnded();
    void updateActions();
    void updateTitle(const QString& progress = {});
    // The actions of manager_window_lists.cpp: made and added to the menu,
    // and enabled as the others are (ready: a reader and no run).
    void addListActions(QMenu* file);
    void updateListActions(bool ready);
    QPushButton* buttonFor(QAction* action);
    // The size the window opens at.
    QSize defaultSize() const;

    // For people who make games (developer_actions.cpp).
    void addDeveloperActions(QMenu* file);
    void updateDeveloperActions(bool ready, bool game_on_flash);
    // A write's question for an image that does not look like a program,
    // asked on the window's thread while the run waits.
    std::function<bool(const flash::ImageCheck&)> writeAnyway(const QString& image);
    // A save file handed over to be written is offered to Restore save…
    // instead: true when it was one.
    bool offerRestoreInstead(const QString& file);
    // On the device thread: writes as request asks and, where *watch was
    // chosen, writes each new build of the image again until a stop.
    DeviceThread::Finish writeAndWatch(flash::FlashRequest request, std::shared_ptr<const bool> watch,
                                       EntrySink& reports);
    // What Open in Mednafen starts Mednafen on: an image now on the cartridge, or its backup.
    void imageOnCartridge(const QString& image);
    // The image Mednafen runs for the cartridge (remembered with its title,
    // asked for once) and Mednafen's save of it; false, with the refusal
    // shown, where there is none to tell.
    bool mednafenSave(const QString& refused, QString* image, saves::MednafenSave* save);
    void showRefusal(const QString& summary, const QString& details);

    ReaderPanel* reader_panel_;
    CartridgePanel* cartridge_panel_;
    RunPanel* run_panel_;
    LogView* log_;
    DropOverlay* drop_overlay_;
    QAction* back_up_;
    QAction* write_;
    QAction* back_up_save_;
    QAction* back_up_save_clean_;
    QAction* restore_save_;
    QAction* save_to_mednafen_;
    QAction* restore_from_mednafen_;
    QAction* open_in_mednafen_;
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
    bool exiting_ = false;  // stopForExit: no window is left to show anything
    std::optional<RunPhase> logged_phase_;
    PhaseNote phase_note_;
    QString mednafen_;    // the program, where it is on the PATH
    QString last_image_;  // written or backed up last, for Mednafen
    QString run_what_;  // what the run under way does, for the title
    RememberedFolders folders_;
    std::optional<Change> change_;
    std::optional<RunResult> seen_before_closing_;
    QString shown_file_;  // the file the last run left, for Show in folder
    QString result_cartridge_;  // the cartridge the result shown is about (CartridgePanel::identity)
    bool adopt_next_cartridge_ = false;  // the next report is of the cartridge a change left
    std::optional<backup::BackupOutcome> last_backup_;  // for Save report…
    QPointer<MessageDialog> question_;       // the question a run waits for an answer to
    QPointer<MessageDialog> stop_question_;  // whether to stop a change and close
    // Last, so that the thread has ended before anything it reports to goes.
    DeviceThread device_;
};

}  // namespace orvik::manager
