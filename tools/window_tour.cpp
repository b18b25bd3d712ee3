// Drives the tool's real window the way a user and a script would: presses
// Detect, asks for the cartridge report and the About dialog by name, saves
// screenshots and the log (as UTF-8 in window-log.txt, whatever the system's
// code page) and prints the log. For machines without the reader or without
// a screen of their own.
//
//   orvik-window-tour [--simulated] [OUTPUT_FOLDER]
//
// --simulated uses an in-process simulated reader on drive E; otherwise the
// drives are the system's (or those ORVIK_DRIVES maps). The screenshots go to
// OUTPUT_FOLDER, made if need be, or the current folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "window/application.h"
#include "window/gui.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "sim/simulated_platform.h"
#include "tests/support/reader_drive.h"

namespace {

constexpr const char* kUsage =
    "Usage: orvik-window-tour [--simulated] [OUTPUT_FOLDER]\n"
    "Presses Detect, asks for the cartridge report and the About dialog, saves main-window.png and\n"
    "about-dialog.png in OUTPUT_FOLDER (the current folder by default) and prints the log.\n"
    "  --simulated  an in-process simulated reader on drive E, instead of the system's drives\n"
    "  -h, --help   this text\n";

// Answers --help and refuses what it does not know before a window (and a
// screen) is needed, so an option is never taken for the folder: the exit
// status when the tour ends here.
std::optional<int> answered_at_once(int argc, char** argv)
{
    int folders = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--simulated")
            continue;
        const bool option = argument.size() > 1 && argument[0] == '-';
        if (option || ++folders > 1) {
            std::fprintf(stderr, "orvik-window-tour: %s %s\n%s", option ? "unknown option" : "a second folder:",
                         orvik::platform::printable_text(argument).c_str(), kUsage);
            return 2;
        }
    }
    return std::nullopt;
}

void wait_until(const std::function<bool()>& done)
{
    // processEvents() with a time limit does not wait for events: without a
    // pause the loop spins, and takes the processor from the run it waits for.
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

bool save(QWidget& widget, const QString& path)
{
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "screenshot:" : "could not write", qPrintable(QDir::toNativeSeparators(path)));
    return saved;
}

bool save_text(const QString& text, const QString& path)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    std::printf("%s %s\n", saved ? "log:" : "could not write", qPrintable(QDir::toNativeSeparators(path)));
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = answered_at_once(argc, argv))
        return *status;
    QApplication application(argc, argv);
    prepare_application(application);

    QString folder = QStringLiteral(".");
    orvik::sim::SimulatedPlatform simulated;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--simulated")) {
            orvik::test::attach_reader(simulated, 'E');
            orvik::platform::install(&simulated);
        } else {
            folder = argument;
        }
    }
    QDir().mkpath(folder);

    Gui window;
    window.resize(720, 560);
    window.show();
    auto* detect = window.findChild<QPushButton*>();
    detect->click();
    wait_until([detect] { return detect->isEnabled(); });
    QMetaObject::invokeMethod(&window, "status");
    bool ok = save(window, folder + QStringLiteral("/main-window.png"));

    QTimer::singleShot(200, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            ok = save(*dialog, folder + QStringLiteral("/about-dialog.png")) && ok;
            dialog->close();
        }
    });
    QMetaObject::invokeMethod(&window, "about");

    const QString log = window.findChild<QTextEdit*>()->toPlainText();
    ok = save_text(log, folder + QStringLiteral("/window-log.txt")) && ok;
    std::printf("\n%s\n", qPrintable(log));
    orvik::platform::install(nullptr);
    return ok ? 0 : 1;
}
