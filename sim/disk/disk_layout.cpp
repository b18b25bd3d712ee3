#include "sim/disk/disk_layout.h"

#include <sstream>

namespace orvik::sim {

std::optional<DiskLayout> DiskLayout::parse(const std::string& text, std::uint64_t disk_sectors)
{
    DiskLayout layout;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::istringstream fields(line);
        std::string name, rest;
        Extent extent{};
        if (!(fields >> name >> extent.file_sector >> extent.disk_sector >> extent.sectors) || (fields >> rest))
            return std::nullopt;
        const auto file = ReaderModel::file_named(name);
        if (!file || extent.sectors == 0 || extent.disk_sector >= disk_sectors
            || extent.sectors > disk_sectors - extent.disk_sector)
            return std::nullopt;
        extent.file = *file;
        layout.extents_.push_back(extent);
    }
    return layout;
}

std::optional<DiskLayout::Place> DiskLayout::place_of(std::uint64_t disk_sector) const
{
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
