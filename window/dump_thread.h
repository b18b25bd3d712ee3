// The worker whose run is the detection run.
#pragma once

#include <atomic>

#include <QString>
#include <QThread>

class DumpThread : public QThread {
    Q_OBJECT

public:
    explicit DumpThread(QObject* parent = nullptr);

signals:
    void show(QString);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    // Records a cancel request; no step of the run stops on it yet.
    void canceled();

protected:
    void run() override;

private:
    std::atomic<int> cancel_requested_{0};
};
