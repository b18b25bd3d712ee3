#include <QApplication>

#include "manager/manager_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationName(QStringLiteral("orvik-cart-manager"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvik Cart Manager"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvik_cart_manager"));
    orvik::manager::ManagerWindow window;
    window.show();
    return application.exec();
}
