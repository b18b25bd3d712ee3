// The manager's window: the reader and its cartridge as they are now, the
// actions that back up and write them, one run at a time with its progress
// and Cancel, what each run did, and the log of the runs' entries.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QMainWindow>

#include "backup/backup_run.h"
#include "manager/device_thread.h"

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace orvik::manager {

class CartridgePanel;
class ReaderPanel;
class RunPanel;

class ManagerWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ManagerWindow(QWidget* parent = nullptr);
    ~ManagerWindow() override;

    bool runActive() const { return running_; }

public slots:
    void backUpCartridge();
    void detect();
    void about();

protected:
    // During a run, Close stops the run and closes the window once it has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    void startRun(const QString& what, DeviceThread::Run run, bool changes_cartridge);
    void backUpTo(const QString& file, std::optional<std::uint32_t> size);
    void backupEnded(const QString& file, const backup::BackupOutcome& outcome,
                     const std::vector<backup::BackupWarning>& warnings);
    void showReader(const ReaderState& state);
    void showCartridge(const cartridge::CartridgeReport& report);
    void logEntry(const Entry& entry);
    void logVerdict(int err);
    void logLine(const QString& line);
    void showProgress(RunPhase phase, qint64 done, qint64 total);
    void runEnded();
    void updateActions();
    QPushButton* buttonFor(QAction* action);

    ReaderPanel* reader_panel_;
    CartridgePanel* cartridge_panel_;
    RunPanel* run_panel_;
    QPlainTextEdit* log_;
    QAction* back_up_;
    QAction* detect_;
    QAction* about_;
    QAction* quit_;

    ReaderState reader_;
    bool running_ = false;
    bool close_when_done_ = false;
    std::optional<RunPhase> logged_phase_;
    QString folder_;  // where the last file was chosen
    // Last, so that the thread has ended before anything it reports to goes.
    DeviceThread device_;
};

}  // namespace orvik::manager
