/*
 * Answers reads and byte writes of a simulated cartridge by routing them to its flash chips. The
 * image is one array owned here, and each chip is lent its own slice of it for the length of a
 * call. A read is clipped to the visible size, folded back into the image if the bus mirrors, then
 * split among the chips. A mask ROM goes through the same path with no chips, so its image is
 * copied out directly and writes reach nothing.
 */
#include "sim/cartridge_model.h"

#include <algorithm>
#include <cstring>

#include "device/cartridge_layout.h"

namespace orvik::sim {

namespace {
constexpr std::uint32_t kEmptySlotSize = 0x200000;
constexpr std::uint32_t kMinimumImage = 1024;
// Each chip takes the addresses of one 16 Mbit chip, whatever its own size:
// a smaller chip ignores the address lines above its own.
constexpr std::uint32_t kChipSpan = device::kSecondChipBase;
}

CartridgeModel::CartridgeModel(Kind kind, std::vector<unsigned char> image, std::vector<FlashChip> chips)
    : kind_(kind), image_(std::move(image)), chips_(std::move(chips))
{
    // The padding also keeps the image from being empty, which matters because read takes
    // addresses modulo its size.
    if (kind_ != Kind::Empty && image_.size() < kMinimumImage)
        image_.resize(kMinimumImage, 0xFF);
}

CartridgeModel CartridgeModel::flash(std::vector<unsigned char> image, FlashIdentifier first,
                                     std::optional<FlashIdentifier> second)
{
    std::vector<FlashChip> chips = {FlashChip(0, 0, first)};
    // An image of exactly kSecondChipBase bytes still fits the first chip; one byte more adds the
    // second.
    if (image.size() > device::kSecondChipBase)
        chips.emplace_back(1, device::kSecondChipBase, second.value_or(first));
    return CartridgeModel(Kind::Flash, std::move(image), std::move(chips));
}

CartridgeModel CartridgeModel::mask_rom(std::vector<unsigned char> image)
{
    return CartridgeModel(Kind::MaskRom, std::move(image), {});
}

CartridgeModel CartridgeModel::empty_slot()
{
    return CartridgeModel(Kind::Empty, {}, {});
}

void CartridgeModel::configure_chips(const ChipTimes& times, const FlashFaults& faults, StatusReads status_reads)
{
    for (FlashChip& chip : chips_)
        chip.configure(times, faults, status_reads);
}

void CartridgeModel::set_mirroring_bus(bool mirroring)
{
    mirroring_bus_ = mirroring;
}

// A mask ROM is mirrored as well; only an empty slot or an image beyond one chip's span is not.
bool CartridgeModel::mirrors() const
{
    return mirroring_bus_ && kind_ != Kind::Empty && image_.size() <= kChipSpan;
}

bool CartridgeModel::in_identifier_mode() const
{
    return std::any_of(chips_.begin(), chips_.end(), [](const FlashChip& chip) { return chip.in_identifier_mode(); });
}

bool CartridgeModel::in_flash_chip(std::uint32_t address) const
{
    return std::any_of(chips_.begin(), chips_.end(), [&](const FlashChip& chip) { return chip.holds(address); });
}

std::uint32_t CartridgeModel::size() const
{
    if (mirrors())
        return device::kLargestCartridge;
    return kind_ == Kind::Empty ? kEmptySlotSize : static_cast<std::uint32_t>(image_.size());
}

// Null for addresses beyond the last chip, and for every address of a cartridge without chips;
// write then drops the cycle.
FlashChip* CartridgeModel::chip_for(std::uint32_t address)
{
    const std::size_t index = address / kChipSpan;
    return index < chips_.size() ? &chips_[index] : nullptr;
}

// Built afresh for each call, since a stored pointer would go stale when the model is copied. The
// slice ends at the image's end if the chip's span reaches further.
ChipArray CartridgeModel::array_of(const FlashChip& chip)
{
    const std::size_t end = std::min<std::size_t>(image_.size(), std::size_t{chip.base()} + kChipSpan);
    return {image_.data() + chip.base(), end - chip.base()};
}

std::size_t CartridgeModel::read(std::uint64_t address, unsigned char* out, std::size_t count, ReaderTime now)
{
    if (address >= size())
        return 0;
    const auto delivered = static_cast<std::size_t>(std::min<std::uint64_t>(count, size() - address));
    if (!mirrors())
        return read_chips(address, out, delivered, now);
    // The image answers again wherever the undecoded lines are set, as the
    // chip answers at the addresses of a larger one.
    for (std::size_t done = 0; done < delivered;) {
        // Each piece stops at the image's end. With a mirrored image of 0x80000 bytes, 0x100 bytes
        // read from 0x7FF80 come as 0x80 bytes from there and 0x80 from address 0.
        const std::uint64_t mapped = (address + done) % image_.size();
        const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(delivered - done, image_.size() - mapped));
        read_chips(mapped, out + done, piece, now);
        done += piece;
    }
    return delivered;
}

std::size_t CartridgeModel::read_chips(std::uint64_t address, unsigned char* out, std::size_t count, ReaderTime now)
{
    const std::uint64_t own_size = kind_ == Kind::Empty ? kEmptySlotSize : image_.size();
    if (address >= own_size)
        return 0;
    const auto delivered = static_cast<std::size_t>(std::min<std::uint64_t>(count, own_size - address));
    if (kind_ == Kind::Empty) {
        std::memset(out, 0xFF, delivered);
        return delivered;
    }
    // The chips lie one after the other from address 0; each answers for its
    // own bytes, and the image beyond them is read as it is.
    const std::uint64_t end = address + delivered;
    // Zero without chips, so the copy below then serves the whole read.
    const std::uint64_t chips_end = chips_.size() * std::uint64_t{kChipSpan};
    if (end > chips_end) {
        const std::uint64_t first = std::max(address, chips_end);
        std::memcpy(out + (first - address), image_.data() + first, static_cast<std::size_t>(end - first));
    }
    for (FlashChip& chip : chips_) {
        // The part of the request that falls on this chip, empty when first is not below last. A
        // read of 0x200 bytes starting 0x100 below the second chip's base takes 0x100 from each,
        // the second half landing at out + 0x100.
        const std::uint64_t first = std::max<std::uint64_t>(address, chip.base());
        const std::uint64_t last = std::min<std::uint64_t>(end, std::uint64_t{chip.base()} + kChipSpan);
        if (first < last)
            chip.read(static_cast<std::uint32_t>(first - chip.base()), out + (first - address),
                      static_cast<std::size_t>(last - first), now, array_of(chip));
    }
    return delivered;
}

void CartridgeModel::write(std::uint32_t address, unsigned char value, ReaderTime now, FlashLog& log)
{
    // The modulo only picks the chip; the chip itself is handed the address as it came.
    if (FlashChip* chip = chip_for(mirrors() ? address % kChipSpan : address))
        chip->write(address, value, now, array_of(*chip), log);
}

}  // namespace orvik::sim
