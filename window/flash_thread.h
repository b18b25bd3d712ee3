// The flash worker: the detection worker's interface, and a run that reports
// completion at once. It declares the signals itself rather than sharing a base
// with DumpThread, so that each class's meta-object lists them as its own.
#pragma once

#include <atomic>

#include <QString>
#include <QThread>

class FlashThread : public QThread {
    Q_OBJECT

public:
    explicit FlashThread(QObject* parent = nullptr);

signals:
    void show(QString);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    // Records a cancel request; the run does not look at it.
    void canceled();

protected:
    void run() override;

private:
    std::atomic<int> cancel_requested_{0};
};
