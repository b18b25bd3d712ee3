#include "window/application.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QCoreApplication>

#ifdef ORVIK_ICON_RESOURCES
#include "data/window_icon.h"
#endif

#include "window/gui.h"

void prepare_application(QApplication&)
{
    // A style the platform does not have leaves its default style in place.
    QApplication::setStyle(QStringLiteral("macintosh"));
    QCoreApplication::setOrganizationName(QStringLiteral("Dummy Project"));
    QCoreApplication::setApplicationName(QStringLiteral("Dummy name"));
    // What the desktop matches the window to its menu entry by, beside the
    // names above (which make its WM_CLASS "Dummy name"), and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvik_cart_driver"));
#ifdef ORVIK_ICON_RESOURCES
    QApplication::setWindowIcon(orvik::window_icon(QStringLiteral("org.example.orvik_cart_driver")));
#endif
}

int run_application(int argc, char** argv)
{
    bool check = false;
    for (int i = 1; i < argc; ++i)
        check = check || std::strcmp(argv[i], "-check") == 0;
    static_cast<void>(check);  // recognised, and without effect

    bool run_in_progress = false;
    int result = 0;
    {
        QApplication application(argc, argv);
        prepare_application(application);
        Gui window;
        window.show();
        result = application.exec();
        run_in_progress = window.isRunInProgress();
    }
    if (run_in_progress) {
        // A run still blocked in the reader would go on using what the exit
        // tears down; end the process here, without waiting for the run.
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}
