// orvik-cart: the reader's detection run and cartridge report from a terminal.
#include <QCoreApplication>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "cli/front_end.h"
#include "cli/options.h"
#include "translations/interface_language.h"

namespace {

#ifndef _WIN32
// A standard stream the caller closed would go to the next file the process
// opens, which would then receive the text meant for it: a command file on
// the reader among them. Hold the place with a file that refuses writes, so
// that the output fails as it should.
void hold_closed_standard_streams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1)
            open("/dev/null", O_RDONLY);  // the lowest free descriptor: this one
    }
}
#endif

}  // namespace

int main(int argc, char** argv)
{
#ifndef _WIN32
    hold_closed_standard_streams();
#endif
    // For the arguments as the system passes them (wide on Windows).
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // What --json prints is read by scripts: the same words and numbers on
    // every desktop, the sources' English.
    const orvik::Translations translations(orvik::cli::asks_for_json(arguments) ? QLocale::c()
                                                                                 : orvik::interface_locale());
    return orvik::cli::run_front_end(arguments, stdout, stderr);
}
