/*
 * Turns the text of an extent map into a list of checked extents, finds the file position behind a
 * disk sector in it, and writes it out again. The range checks made while parsing are what let the
 * later lookups do their arithmetic without overflow.
 */
#include "sim/disk/disk_layout.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace orvik::sim {

namespace {

// A count in decimal digits and nothing else: no sign, no space.
bool parse_count(const std::string& text, std::uint64_t& value)
{
    // strtoull alone would skip leading blanks and accept a sign, turning "-1" into the largest
    // 64-bit value.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // otherwise be taken for one.
    errno = 0;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

}  // namespace

std::optional<DiskLayout> DiskLayout::parse(const std::string& text, std::uint64_t disk_sectors)
{
    DiskLayout layout;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::istringstream fields(line);
        std::string name, file_sector, disk_sector, sectors, rest;
        Extent extent{};
        // A fifth field makes the line invalid. A trailing carriage return does not, as the stream
        // skips it as white space.
        if (!(fields >> name >> file_sector >> disk_sector >> sectors) || (fields >> rest)
            || !parse_count(file_sector, extent.file_sector) || !parse_count(disk_sector, extent.disk_sector)
            || !parse_count(sectors, extent.sectors))
            return std::nullopt;
        const auto file = ReaderModel::file_named(name);
        // Written as subtractions so that no sum can wrap. On a disk of 2048 sectors, an extent at
        // 2040 may have 8 sectors but not 9. The last test keeps the byte offsets place_of()
        // computes within 64 bits.
        if (!file || extent.sectors == 0 || extent.disk_sector >= disk_sectors
            || extent.sectors > disk_sectors - extent.disk_sector
            || extent.file_sector > UINT64_MAX / kSector - extent.sectors)
            return std::nullopt;
        extent.file = *file;
        layout.extents_.push_back(extent);
    }
    return layout;
}

std::optional<DiskLayout::Place> DiskLayout::place_of(std::uint64_t disk_sector) const
{
    // The first extent that holds the sector wins; parse() does not look for overlaps. For file
    // sector 8 at disk sector 100, 4 sectors long, disk sector 102 gives (8 + 102 - 100) * 512 =
    // 5120.
    for (const Extent& extent : extents_) {
        if (disk_sector >= extent.disk_sector && disk_sector - extent.disk_sector < extent.sectors)
            return Place{extent.file, (extent.file_sector + disk_sector - extent.disk_sector) * kSector};
    }
    return std::nullopt;
}

std::string DiskLayout::text() const
{
    std::ostringstream out;
    for (const Extent& extent : extents_) {
        out << ReaderModel::name_of(extent.file) << ' ' << extent.file_sector << ' ' << extent.disk_sector << ' '
            << extent.sectors << '\n';
    }
    return out.str();
}

}  // namespace orvik::sim
