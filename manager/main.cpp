#include <QApplication>

#include "manager/interface_font.h"
#include "manager/manager_window.h"
#include "translations/interface_language.h"
#ifdef Q_OS_WIN
#include "manager/windows_dark_mode.h"
#endif

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    orvik::manager::ask_for_dark_window_frames();
#endif
    QApplication application(argc, argv);
#ifdef Q_OS_WIN
    const orvik::manager::WindowsDarkMode dark_mode;
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationName(QStringLiteral("orvik-cart-manager"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvik Cart Manager"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvik_cart_manager"));
    const orvik::Translations translations(orvik::interface_locale());
    orvik::manager::fitFontToLanguage(translations.language());
    orvik::manager::ManagerWindow window;
    window.show();
    return application.exec();
}
