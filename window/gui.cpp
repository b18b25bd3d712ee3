/*
 * Builds the main window and wires its button and workers to its slots. Detect starts the dump
 * worker, whose signals bring log lines, progress and a verdict back; the verdict slot resets the
 * bar and enables the button again. Workers emit on their own threads, so these automatic
 * connections are queued and the widgets are touched on the window's thread. The cartridge report
 * takes another path: it is called directly and writes to the console through a sink.
 */
#include "window/gui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "runs/cartridge_report.h"
#include "log/run_lines.h"
#include "log/run_sink.h"
#include "window/window_line.h"
#include "window/about.h"
#include "window/console.h"
#include "window/dump_thread.h"
#include "window/flash_thread.h"

namespace {

// The cartridge report's entries, each as the line the log shows for it.
class ConsoleSink : public orvik::EntrySink {
public:
    explicit ConsoleSink(Console& console) : console_(console) {}
    void entry(const orvik::Entry& entry) override
    {
        // An entry for which windowLine gives no line is left out of the log.
        if (const auto line = orvik::windowLine(entry))
            console_.appendLine(*line);
    }

private:
    Console& console_;
};

}  // namespace

Gui::Gui(QWidget* parent) : QWidget(parent)
{
    QThread::currentThread()->setPriority(QThread::NormalPriority);
    setWindowTitle(tr("Orvik Driver base dumper detector"));

    gridLayout = new QGridLayout(this);
    logColumn = new QVBoxLayout;
    buttonColumn = new QVBoxLayout;
    progressRow = new QHBoxLayout;

    console = new Console(this);
    logColumn->addSpacing(12);
    logColumn->addWidget(console);
    logColumn->addStretch(1);
    gridLayout->addLayout(logColumn, 0, 0);

    progressBar = new QProgressBar(this);
    progressBar->setStyleSheet(QStringLiteral("color: blue;selection-background-color: green;"));
    progressRow->addWidget(progressBar);
    logColumn->addLayout(progressRow);

    detectButton = new QPushButton(tr("Detect"), this);
    detectButton->setMinimumHeight(50);
    buttonColumn->addSpacing(12);
    buttonColumn->addWidget(detectButton);
    buttonColumn->addSpacing(12);
    buttonColumn->addStretch(1);
    gridLayout->addLayout(buttonColumn, 0, 1);

    flashThread = new FlashThread;
    dumpThread = new DumpThread;

    // These signatures are matched as text at run time: after a slot is renamed the code still
    // compiles, but the connection fails with a warning.
    connect(detectButton, SIGNAL(clicked ()), this, SLOT(dump ()));
    connect(flashThread, SIGNAL(set_progress (int, int)), this, SLOT(setProgress (int, int)));
    connect(flashThread, SIGNAL(error (int)), this, SLOT(print_error (int)));
    connect(flashThread, SIGNAL(show (QString)), this, SLOT(info (QString)));
    connect(dumpThread, SIGNAL(set_progress (int, int)), this, SLOT(setProgress (int, int)));
    connect(dumpThread, SIGNAL(error (int)), this, SLOT(print_error (int)));
    connect(dumpThread, SIGNAL(show (QString)), this, SLOT(info (QString)));

    // A range of 0 to 1 shows an empty bar, whereas 0 to 0 would show Qt's busy indicator.
    progressBar->setMinimum(0);
    progressBar->setMaximum(1);
    progressBar->setValue(0);
    startup_info();
}

bool Gui::isRunInProgress() const
{
    // run_application asks this after the event loop ends, to choose between a normal return and
    // ending the process at once.
    return dumpThread->isRunning() || flashThread->isRunning();
}

void Gui::canceled() {}

void Gui::info(QString text)
{
    console->appendLine(text);
}

void Gui::flash() {}

void Gui::dump()
{
    // Stays disabled until print_error runs, so a run must deliver a verdict for Detect to work
    // again.
    detectButton->setEnabled(false);
    dumpThread->start(QThread::NormalPriority);
}

void Gui::startup_info()
{
    console->appendLine(orvik::separatorLine());
    console->appendLine(orvik::separatorLine());
}

void Gui::print_error(int err)
{
    const QString verdict = orvik::verdictLine(err);
    if (!verdict.isNull())
        console->appendLine(verdict);
    console->appendLine(orvik::separatorLine());
    progressBar->setMinimum(0);
    progressBar->setMaximum(1);
    progressBar->setValue(0);
    detectButton->setEnabled(true);
}

void Gui::status()
{
    ConsoleSink sink(*console);
    // The call holds up the window's events until the report returns.
    orvik::cartridge::run_cartridge_report(sink);
}

void Gui::about()
{
    About dialog(this);
    // exec runs an event loop of its own, so timers and worker signals are still handled while the
    // dialog is open.
    dialog.exec();
}

void Gui::setProgress(int ile, int max)
{
    progressBar->setMinimum(0);
    // The maximum goes first: with the idle range of 0 to 1, a value of 50 would be ignored.
    progressBar->setMaximum(max);
    progressBar->setValue(ile);
}

void Gui::setEnabledButtons(bool state)
{
    detectButton->setEnabled(state);
}
