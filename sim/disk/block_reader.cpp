/*
 * Presents the reader model as a flat disk of sectors. Reads take each sector either from the
 * model, where the layout places one of the reader's files, or from the stored image. Writes go
 * into the image first and are then offered to the model sector by sector. Until a layout is set,
 * the model's files cannot be told from ordinary sectors.
 */
#include "sim/disk/block_reader.h"

#include <algorithm>
#include <cstring>

#include "sim/command_decoder.h"

namespace orvik::sim {

namespace {

constexpr std::uint64_t kSector = DiskLayout::kSector;
constexpr std::uint64_t kMiB = 1 << 20;
// Room for the file system, "O-DRIVER.DMP" and "CMD.CMD" beside the cartridge.
constexpr std::uint64_t kRoomBesideCartridge = 4 * kMiB;

std::uint64_t disk_size_for(const ReaderConfig& config)
{
    // Rounded up to whole MiB: a cartridge of 1.5 MiB counts as 2, for a disk of 6 MiB.
    const std::uint64_t cartridge = (config.cartridge.size() + kMiB - 1) / kMiB * kMiB;
    return kRoomBesideCartridge + cartridge;
}

// The whole sectors of a request, by their first byte in it.
template <typename Visit>
void for_each_whole_sector(std::uint64_t offset, std::size_t count, Visit visit)
{
    // Rounds up to the next sector boundary. For offset 100 and 1200 bytes, only the sector at 512
    // is whole, and visit gets 412, its position in the request.
    std::uint64_t at = (offset + kSector - 1) / kSector * kSector;
    for (; at + kSector <= offset + count; at += kSector)
        visit(static_cast<std::size_t>(at - offset));
}

}  // namespace

BlockReader::BlockReader(ReaderConfig config) : image_(disk_size_for(config), 0), model_(std::move(config)) {}

std::optional<DiskLayout::Place> BlockReader::first_file_in(std::uint64_t offset, std::size_t count) const
{
    for (std::uint64_t sector = offset / kSector; sector * kSector < offset + count; ++sector) {
        if (auto place = layout_.place_of(sector)) {
            const std::uint64_t start = std::max(offset, sector * kSector);
            // Only the first sector can begin before the request: at offset 700 this adds 188, and
            // for later sectors it adds 0.
            place->offset += start - sector * kSector;
            return place;
        }
    }
    return std::nullopt;
}

std::size_t BlockReader::commands_in(std::uint64_t offset, const char* data, std::size_t count)
{
    std::size_t found = 0;
    for_each_whole_sector(offset, count, [&](std::size_t at) {
        if (decode_sector(reinterpret_cast<const unsigned char*>(data + at)).status == SectorStatus::Valid)
            ++found;
    });
    return found;
}

std::size_t BlockReader::read(std::uint64_t offset, char* buffer, std::size_t count)
{
    if (offset >= image_.size())
        return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, image_.size() - offset));
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        const std::size_t in_sector = static_cast<std::size_t>(at % kSector);
        // A piece never crosses a sector boundary, so one lookup in the layout decides where all
        // its bytes come from.
        const std::size_t piece = std::min<std::size_t>(count - done, kSector - in_sector);
        if (const auto place = layout_.place_of(at / kSector)) {
            // The reader makes these bytes up as they are read; past the end
            // of its file, the sector is zero.
            const std::size_t got = model_.read(place->file, place->offset + in_sector, buffer + done, piece);
            std::memset(buffer + done + got, 0, piece - got);
        } else {
            std::memcpy(buffer + done, image_.data() + at, piece);
        }
        done += piece;
    }
    return count;
}

std::vector<std::uint16_t> BlockReader::write(std::uint64_t offset, const char* data, std::size_t count)
{
    std::vector<std::uint16_t> codes;
    if (offset >= image_.size())
        return codes;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, image_.size() - offset));
    std::memcpy(image_.data() + offset, data, count);
    // Sectors count only if this one request covers them whole; a command split over two writes is
    // stored but not carried out.
    for_each_whole_sector(offset, count, [&](std::size_t at) {
        if (const auto code = model_.take_sector(reinterpret_cast<const unsigned char*>(data + at)))
            codes.push_back(*code);
    });
    return codes;
}

}  // namespace orvik::sim
