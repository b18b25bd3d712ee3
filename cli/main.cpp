// orvik-cart: the reader's detection run and cartridge report from a terminal.
#include <QCoreApplication>

#include "cli/front_end.h"

int main(int argc, char** argv)
{
    // For the arguments as the system passes them (wide on Windows).
    QCoreApplication application(argc, argv);
    return orvik::cli::run_front_end(QCoreApplication::arguments(), stdout, stderr);
}
