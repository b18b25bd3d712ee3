// The name of the backup a flash run makes when the user gives none.
#pragma once

#include <QString>

#include "cartridge/cartridge_header.h"

namespace orvik::flash {

// The name orvik-cart backup would choose, with "-before-flash" before its
// extension: "Cool Cool Jam (Jpn)-before-flash.ngc".
QString backup_file_name(const cartridge::CartridgeInfo& info);

}  // namespace orvik::flash
