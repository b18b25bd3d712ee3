// Drives the tool's real window the way a user and a script would: presses
// Detect, asks for the cartridge report and the About dialog by name, saves
// screenshots and the log (as UTF-8 in window-log.txt, whatever the system's
// code page) and prints the log. For machines without the reader or without
// a screen of their own.
//
//   orvik-window-tour [--simulated] [OUTPUT_FOLDER]
//
// --simulated uses an in-process simulated reader on drive E; otherwise the
// drives are the system's (or those ORVIK_DRIVES maps).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application.h"
#include "app/gui.h"
#include "platform/platform.h"
#include "sim/simulated_platform.h"
#include "tests/support/reader_drive.h"

namespace {

void wait_until(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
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
