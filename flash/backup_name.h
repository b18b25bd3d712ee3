// The name of the backup a flash run makes when the user gives none.
#pragma once

#include <optional>

#include <QString>

#include "backup/known_image.h"
#include "cartridge/cartridge_header.h"

namespace orvik::flash {

// The name orvik-cart backup would choose, with "-before-flash" before its
// extension: "Cool Cool Jam (Jpn)-before-flash.ngc", or the list's name for
// the image a list vouches for.
QString backup_file_name(const cartridge::CartridgeInfo& info,
                         const std::optional<backup::KnownImage>& verified = std::nullopt);

}  // namespace orvik::flash
