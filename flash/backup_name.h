// The name of the backup a run that writes the cartridge makes when the user gives none.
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

// path, or with " (2)", " (3)"… before its extension, the first that nothing
// has (not even a link that leads nowhere): a backup never replaces a file,
// and the backup of a second write, or of putting a cartridge back, needs no
// new name from the person.
QString free_path(const QString& path);

// Whether anything has the name: a file, a folder, or a link, also one that leads nowhere.
bool name_taken(const QString& path);

}  // namespace orvik::flash
