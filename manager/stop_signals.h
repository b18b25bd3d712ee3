// The signals that ask a process to end (SIGINT, SIGTERM, SIGHUP) as a Qt
// signal on the window's thread, so that a run under way stops at its next
// safe point and what it left is told, rather than the process ending in the
// middle of a block. Nothing on Windows, where a window program gets none.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvik::manager {

class StopSignals : public QObject {
    Q_OBJECT

public:
    // One at a time in a process: it installs the handlers, and puts the
    // default ones back when it goes.
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

signals:
    // name: "SIGTERM" and the like.
    void received(const QString& name);

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orvik::manager
