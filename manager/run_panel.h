// The run under way: one bar with the phase, the bytes and the time left,
// and Cancel; then what the run did.
#pragma once

#include <QWidget>

#include "log/run_sink.h"
#include "manager/progress_text.h"
#include "manager/run_result.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvik::manager {

class RunPanel : public QWidget {
    Q_OBJECT

public:
    explicit RunPanel(QWidget* parent = nullptr);

    // A run begins: what it does, in a few words; reader_busy: it waits for
    // another program to be done with the reader.
    void begin(const QString& what, bool reader_busy = false);
    // at: when the run reported it, which the time left is reckoned from.
    void setProgress(RunPhase phase, qint64 done, qint64 total, TimeLeft::Clock::time_point at);
    // The run waits, and says why (another run holds the reader).
    void setWaiting(const QString& why);
    // The run has ended, and what comes next waits for the person: why.
    void pause(const QString& why);
    // file: what the run left on disk, for Show in folder; empty for nothing.
    void end(const RunResult& result, const QString& file = {});
    // The result shown is of another cartridge than the one in the reader now:
    // it stays, marked as of the past.
    void markEarlier(const QString& mark);

    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* showFolderButton() const { return show_folder_; }
    QString progressLine() const;
    QString summary() const;
    QString details() const;

signals:
    void cancelRequested();

private:
    QLabel* what_;
    QProgressBar* bar_;
    QLabel* progress_;
    QPushButton* cancel_;
    QLabel* summary_;
    QLabel* details_;
    QPushButton* show_folder_;
    QString file_;
    TimeLeft left_;
    qint64 done_ = 0;  // the count the pace is taken from
    qint64 total_ = 0;
    bool stopping_ = false;  // Cancel was pressed
};

}  // namespace orvik::manager
