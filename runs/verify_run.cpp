/*
 * Compares a cartridge's bytes with an image file's and sorts the differences by the block they
 * lie in. The image is loaded and its size checked first, then the cartridge is read whole into
 * the outcome's read part. The length both share is walked block by block, and what one holds past
 * the other's end is described apart. Until the comparison is made the status stays Unread, so an
 * early return after a failed read needs to set nothing more.
 */
#include "runs/verify_run.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

#include "backup/system_path.h"
#include "backup/whole_read.h"
#include "device/cartridge_layout.h"
#include "device/flash_geometry.h"
#include "files/input_file.h"
#include "log/system_error.h"

namespace orvik {

namespace {

// Holds no data; it lends tr() a translation context, which a free function lacks.
struct VerifyRun {
    Q_DECLARE_TR_FUNCTIONS(VerifyRun)
};

constexpr std::uint32_t kUnit = 0x10000;  // a cartridge without known chips is told in 64 KiB

// Where a cartridge address lies: its chip and block, and the block's range.
struct Place {
    int chip;
    int block;
    std::uint32_t address;
    std::uint32_t size;
};

// A chip's own blocks are used where its size is a multiple of 64 KiB and at least 128 KiB;
// otherwise the address falls into a plain unit: 0x12345 gives chip -1, unit 1, from 0x10000.
Place place_of(std::uint32_t address, const backup::ChipProbe& chips)
{
    if (chips.size > 0 && address < chips.size) {
        const std::uint32_t first = std::min(chips.size, device::kSecondChipBase);
        const int chip = address < first ? 0 : 1;
        const std::uint32_t base = chip == 0 ? 0 : device::kSecondChipBase;
        const std::uint32_t chip_size = chip == 0 ? first : chips.size - first;
        if (chip_size >= 2 * kUnit && chip_size % kUnit == 0) {
            const device::FlashGeometry geometry(chip_size);
            // The geometry counts from its chip's start, so the base is taken off here and added
            // back to the result.
            const std::size_t index = geometry.block_at(address - base);
            const device::FlashBlock block = geometry.block(index);
            return {chip, static_cast<int>(index), base + block.offset, block.size};
        }
    }
    return {-1, static_cast<int>(address / kUnit), address - address % kUnit, kUnit};
}

std::vector<DifferingBlock> differing_blocks(const unsigned char* cartridge, const unsigned char* image,
                                             std::uint32_t size, const backup::ChipProbe& chips)
{
    std::vector<DifferingBlock> blocks;
    std::uint32_t at = 0;
    while (at < size) {
        const Place place = place_of(at, chips);
        // The last block may reach past the compared length: with size 0x18000 and plain units,
        // the second step ends at 0x18000, not 0x20000.
        const std::uint32_t end = std::min(size, place.address + place.size);
        for (std::uint32_t i = at; i < end; ++i) {
            if (cartridge[i] == image[i])
                continue;
            // Opened at a block's first difference, so equal blocks get no entry; the count starts
            // at 0 and is raised just below.
            if (blocks.empty() || blocks.back().address != place.address)
                blocks.push_back({place.chip, place.block, place.address, place.size, i, 0});
            ++blocks.back().bytes;
        }
        at = end;
    }
    return blocks;
}

// Stops early once neither flag can hold. An empty range would leave both true, so callers pass
// one with bytes in it.
Beyond beyond(const unsigned char* bytes, std::uint32_t from, std::uint32_t to)
{
    Beyond part{from, to - from, true, true};
    for (std::uint32_t i = from; i < to && (part.erased || part.zero); ++i) {
        part.erased = part.erased && bytes[i] == 0xFF;
        part.zero = part.zero && bytes[i] == 0;
    }
    return part;
}

}  // namespace

VerifyOutcome run_verify(const VerifyRequest& request, backup::BackupObserver& observer)
{
    VerifyOutcome outcome;
    outcome.image = request.image;
    std::string image;
    platform::Error error;
    // One byte more than any cartridge holds tells an image too large.
    if (!files::read_input_file(backup::system_path(request.image), device::kLargestCartridge, &image, &error)) {
        outcome.reason = systemErrorText(error);
        outcome.status = VerifyStatus::ImageUnreadable;
        return outcome;
    }
    if (image.empty() || image.size() > device::kLargestCartridge) {
        outcome.reason = image.empty() ? VerifyRun::tr("it is empty") : VerifyRun::tr("it is larger than any cartridge");
        outcome.status = VerifyStatus::ImageUnreadable;
        return outcome;
    }
    outcome.image_size = static_cast<std::uint32_t>(image.size());
    const auto* image_bytes = reinterpret_cast<const unsigned char*>(image.data());
    outcome.image_sums = backup::image_sums(image_bytes, image.size());

    backup::BackupOutcome& read = outcome.read;
    backup::WholeRead reading(read, observer);
    cartridge::CartridgeInfo info;
    if (!reading.open(info) || !reading.choose_size(info, request.size, outcome.image_size)
        || !reading.read(request.known))
        return outcome;
    if (reading.stopping()) {
        read.status = backup::BackupStatus::Stopped;
        return outcome;
    }
    // Here it means the cartridge was read whole; no file is written.
    read.status = backup::BackupStatus::Written;

    const std::uint32_t common = std::min(read.size, outcome.image_size);
    outcome.blocks = differing_blocks(reading.image(), image_bytes, common, read.chips);
    if (read.size > common)
        outcome.cartridge_beyond = beyond(reading.image(), common, read.size);
    if (outcome.image_size > common)
        outcome.image_beyond = beyond(image_bytes, common, outcome.image_size);
    // A longer cartridge is Different even if the shared bytes match and the rest is erased.
    const bool same = outcome.blocks.empty() && read.size == outcome.image_size;
    outcome.status = same ? VerifyStatus::Same : VerifyStatus::Different;
    return outcome;
}

}  // namespace orvik
