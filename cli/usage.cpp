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
        "  backup [FILE]      copy the whole cartridge to FILE (by default named after the game),\n"
        "                     checked against lists of known images or read twice and compared\n"
        "\n"
        "Options:\n"
        "  -d, --drive LETTER examine only this drive (A to Z)\n"
        "  -j, --json         print one JSON object instead of the log\n"
        "  -v, --verbose      say on standard error why each drive examined was passed over\n"
        "  -h, --help         print this help\n"
        "      --version      print the version\n"
        "\n"
        "Options of backup:\n"
        "      --size SIZE    the cartridge's size (512K, 1M, 2M, 4M or bytes), where neither its\n"
        "                     flash chips nor the catalogue tell it\n"
        "      --force        replace FILE if it exists\n"
        "      --known-list F known images from F too, in the tab-separated format of the built-in list\n"
        "\n"
        "Exit status: 0 success, 1 the reader or the cartridge could not be read (backup: also\n"
        "reads that differ, or a DUMP.ROM shorter than the cartridge), 2 a usage error (backup: also\n"
        "an existing FILE without --force, or a size that only --size can tell).\n");
}

QString version_text()
{
    return QStringLiteral("orvik-cart " ORVIK_VERSION "\n");
}

}  // namespace orvik::cli
