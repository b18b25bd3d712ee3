// The name a backup gets when the user gives none.
#pragma once

#include <optional>

#include <QString>

#include "backup/known_image.h"
#include "cartridge/cartridge_header.h"

namespace orvik::backup {

// The game's title (the catalogue's English title, else the header's) with
// ".ngc" for a Color cartridge and ".ngp" for a monochrome one. Characters a
// file name cannot hold on Windows or Linux, or that would hide the file, make
// it look like an option or garble a terminal, become '_'.
QString image_file_name(const cartridge::CartridgeInfo& info);

// The name the list gives the image: its file name on the list, else the
// entry's title or name with the system's extension. The list is anyone's
// text, so it is made safe as above, with no folder in it and at most 200
// bytes before an extension that is an image's (.ngc, .ngp, .npc or .bin;
// any other is the system's).
QString known_image_file_name(const KnownImage& image, const cartridge::CartridgeInfo& info);

// The list's name where a list vouches for the image, else the game's.
QString backup_file_name(const std::optional<KnownImage>& verified, const cartridge::CartridgeInfo& info);

}  // namespace orvik::backup
