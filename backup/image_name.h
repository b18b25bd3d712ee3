// The name a backup gets when the user gives none.
#pragma once

#include <QString>

#include "cartridge/cartridge_header.h"

namespace orvik::backup {

// The game's title (the catalogue's English title, else the header's) with
// ".ngc" for a Color cartridge and ".ngp" for a monochrome one. Characters a
// file name cannot hold on Windows or Linux, or that would hide the file, make
// it look like an option or garble a terminal, become '_'.
QString image_file_name(const cartridge::CartridgeInfo& info);

}  // namespace orvik::backup
