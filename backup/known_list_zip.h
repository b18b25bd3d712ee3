// A zip archive holding one file, as DAT-o-MATIC hands out its DATs: the file
// found through the archive's central directory and inflated with zlib. Only
// what such an archive needs is read (one file, stored or deflated, no
// encryption, no ZIP64), and every size and offset is checked against the
// archive and a limit before it is used.
#pragma once

#include <cstddef>
#include <string>

namespace orvik::backup {

// Whether bytes begin as a zip archive does.
bool looks_like_zip(const std::string& bytes);

struct ZippedFile {
    std::string name;   // as the archive names it
    std::string bytes;  // inflated, and checked against the archive's CRC-32
    std::string error;  // why there is none; empty when there is
};

// The one file in the archive, at most limit bytes once inflated. Folders'
// entries are passed over.
ZippedFile unzip_one_file(const std::string& archive, std::size_t limit);

}  // namespace orvik::backup
