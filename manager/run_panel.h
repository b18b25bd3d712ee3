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

    // A run begins: what it does, in a few words.
    void begin(const QString& what);
    // at: when the run reported it, which the time left is reckoned from.
    void setProgress(RunPhase phase, qint64 done, qint64 total, TimeLeft::Clock::time_point at);
    // The run waits, and says why (another run holds the reader).
    void setWaiting(const QString& why);
    void end(const RunResult& result);

    QPushButton* cancelButton() const { return cancel_; }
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
    TimeLeft left_;
    qint64 done_ = 0;  // the count the pace is taken from
    qint64 total_ = 0;
    bool stopping_ = false;  // Cancel was pressed
};

}  // namespace orvik::manager
