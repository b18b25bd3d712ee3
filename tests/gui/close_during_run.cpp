// Starts the tool as main does, presses Detect against a reader that blocks
// on every operation, and closes the window while the run is still blocked.
// The process must end at once and cleanly, with exit code 0.
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

#include "window/application.h"
#include "platform/platform.h"
#include "sim/simulated_platform.h"
#include "tests/support/reader_drive.h"

namespace {

void press_detect_then_close()
{
    QTimer::singleShot(100, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* detect = window->findChild<QPushButton*>())
                detect->click();
        }
        QTimer::singleShot(500, [] {
            std::fprintf(stderr, "closing the window during the run\n");
            QApplication::closeAllWindows();
        });
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(press_detect_then_close)

int main(int argc, char** argv)
{
    // Lives for the whole process: the blocked run still holds it at exit.
    static orvik::sim::SimulatedPlatform reader_drives;
    orvik::test::attach_reader(reader_drives, 'E');
    reader_drives.set_delay(std::chrono::milliseconds(3000));
    orvik::platform::install(&reader_drives);
    return run_application(argc, argv);
}
