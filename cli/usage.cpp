#include "cli/usage.h"

namespace orvik::cli {

QString usage_text()
{
    return QStringLiteral(
        "Usage: orvik-cart [options] <command>\n"
        "\n"
        "Reads the Orvik USB cartridge reader from a terminal or a script.\n"
        "\n"
        "Commands:\n"
        "  detect             find the reader; report its label, firmware, serial number and board\n"
        "  cart               report the cartridge: flash chip, header and game\n"
        "\n"
        "Options:\n"
        "  -d, --drive LETTER examine only this drive (A to Z)\n"
        "  -j, --json         print one JSON object instead of the log\n"
        "  -v, --verbose      say on standard error why each drive examined was passed over\n"
        "  -h, --help         print this help\n"
        "      --version      print the version\n"
        "\n"
        "Exit status: 0 success, 1 the reader or the cartridge could not be read,\n"
        "2 a usage error.\n");
}

QString version_text()
{
    return QStringLiteral("orvik-cart " ORVIK_VERSION "\n");
}

}  // namespace orvik::cli
