// Lists of known images as tab-separated text, the format of
// backup/known_images.tsv: '#' comment lines, a line of column names, then an
// image a line. The columns source, name, size (decimal), crc32 (8 hex digits)
// and sha1 (40 hex digits) are needed, in any order; system, title,
// game_number (decimal), md5 (32 hex digits), sha256 (64), rom (the image's
// file name) and status ("baddump", "nodump" or anything else for a good
// dump) are read where present, other columns are ignored.
#pragma once

#include <string>
#include <vector>

#include "backup/known_image.h"

namespace orvik::backup {

struct KnownList {
    std::vector<KnownImage> images;
    std::string error;  // "line N: ..." for the first line that could not be used (and no images); empty when none
};

KnownList parse_known_list(const std::string& text);

}  // namespace orvik::backup
