// The main window: the log, the progress bar and Detect, and the slots that
// the workers and the meta-object reach.
#pragma once

#include <QString>
#include <QWidget>

class Console;
class DumpThread;
class FlashThread;
class QGridLayout;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class Gui : public QWidget {
    Q_OBJECT

public:
    explicit Gui(QWidget* parent = nullptr);

    // Whether a worker's run has not finished yet.
    bool isRunInProgress() const;

public slots:
    void canceled();
    void info(QString);
    void flash();
    void dump();
    void startup_info();
    void print_error(int err);
    void status();
    void about();
    void setProgress(int ile, int max);
    void setEnabledButtons(bool state);

private:
    Console* console;
    QGridLayout* gridLayout;
    QVBoxLayout* logColumn;
    QVBoxLayout* buttonColumn;
    QHBoxLayout* progressRow;
    QProgressBar* progressBar;
    QPushButton* detectButton;
    FlashThread* flashThread;
    DumpThread* dumpThread;
};
