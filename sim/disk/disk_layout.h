// Where the reader's files lie on its disk, as the file system's own extent
// map tells it: runs of 512-byte sectors, each the continuation of one file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/reader_model.h"

namespace orvik::sim {

class DiskLayout {
public:
    struct Extent {
        ReaderModel::File file;
        std::uint64_t file_sector;  // the extent's first sector in the file
        std::uint64_t disk_sector;  // and on the disk
        std::uint64_t sectors;
    };

    struct Place {
        ReaderModel::File file;
        std::uint64_t offset;  // the sector's first byte in the file
    };

    static constexpr std::uint64_t kSector = 512;

    // Lines "NAME FILE_SECTOR DISK_SECTOR SECTORS", NAME one of the reader's
    // files; null when a line is not of that form or an extent lies past the disk.
    static std::optional<DiskLayout> parse(const std::string& text, std::uint64_t disk_sectors);

    bool empty() const { return extents_.empty(); }
    // The file a disk sector belongs to, and where in it.
    std::optional<Place> place_of(std::uint64_t disk_sector) const;
    // The layout in the form parse() takes.
    std::string text() const;

private:
    std::vector<Extent> extents_;
};

}  // namespace orvik::sim
