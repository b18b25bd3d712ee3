#include <cstring>

#include <QApplication>
#include <QCommandLineParser>

#include "manager/interface_font.h"
#include "manager/manager_window.h"
#include "manager/stop_signals.h"
#include "translations/interface_language.h"
#ifdef Q_OS_WIN
#include "manager/windows_dark_mode.h"
#endif

namespace {

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationName(QStringLiteral("orvik-cart-manager"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
}

bool asksForHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// --help and --version answer on standard output without a window, so they
// work where there is no display too.
int answerOptions(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    nameApplication();
    // Qt's own words (the options' descriptions) with the tool's.
    const orvik::Translations translations(orvik::interface_locale());
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Orvik Cart Manager: backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified "
                "against lists of known images, and writes images and saves onto rewritable ones, from a window. "
                "It finds the reader by itself once it is plugged in."));
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The toolkit's own options (-platform, -style…) are the window's, and no error here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (asksForHelpOrVersion(argc, argv))
        return answerOptions(argc, argv);
#ifdef Q_OS_WIN
    orvik::manager::ask_for_dark_window_frames();
#endif
    QApplication application(argc, argv);
#ifdef Q_OS_WIN
    const orvik::manager::WindowsDarkMode dark_mode;
#endif
    nameApplication();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvik Cart Manager"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvik_cart_manager"));
    const orvik::Translations translations(orvik::interface_locale());
    orvik::manager::fitFontToLanguage(translations.language());
    orvik::manager::ManagerWindow window;
    // A signal stops a run as the session's end does, then the program ends.
    orvik::manager::StopSignals stops;
    QObject::connect(&stops, &orvik::manager::StopSignals::received, &window, [&window](const QString& signal) {
        static bool ending = false;
        if (ending)
            return;
        ending = true;
        window.stopForExit(signal);
        QCoreApplication::quit();
    });
    window.show();
    return application.exec();
}
