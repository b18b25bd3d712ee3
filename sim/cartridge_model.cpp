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

CartridgeModel::CartridgeModel(Kind kind, std::vector<unsigned char> image, std::vector<Chip> chips)
    : kind_(kind), image_(std::move(image)), chips_(std::move(chips))
{
    if (kind_ != Kind::Empty && image_.size() < kMinimumImage)
        image_.resize(kMinimumImage, 0xFF);
}

CartridgeModel CartridgeModel::flash(std::vector<unsigned char> image, FlashIdentifier first,
                                     std::optional<FlashIdentifier> second)
{
    std::vector<Chip> chips = {Chip{0, first}};
    if (image.size() > device::kSecondChipBase)
        chips.push_back(Chip{device::kSecondChipBase, second.value_or(first)});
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

bool CartridgeModel::in_identifier_mode() const
{
    return std::any_of(chips_.begin(), chips_.end(), [](const Chip& chip) { return chip.identifier_mode; });
}

std::uint32_t CartridgeModel::size() const
{
    return kind_ == Kind::Empty ? kEmptySlotSize : static_cast<std::uint32_t>(image_.size());
}

std::size_t CartridgeModel::chip_index(std::uint32_t address)
{
    return address / kChipSpan;
}

std::size_t CartridgeModel::read(std::uint64_t address, unsigned char* out, std::size_t count) const
{
    if (address >= size())
        return 0;
    const auto delivered = static_cast<std::size_t>(std::min<std::uint64_t>(count, size() - address));
    if (kind_ == Kind::Empty) {
        std::memset(out, 0xFF, delivered);
        return delivered;
    }
    std::memcpy(out, image_.data() + address, delivered);
    if (!in_identifier_mode())
        return delivered;
    for (std::size_t i = 0; i < delivered; ++i) {
        const auto at = static_cast<std::uint32_t>(address + i);
        const std::size_t index = chip_index(at);
        if (index < chips_.size() && chips_[index].identifier_mode)
            out[i] = chips_[index].identifier_byte(at - chips_[index].base);
    }
    return delivered;
}

void CartridgeModel::write(std::uint32_t address, unsigned char value)
{
    const std::size_t index = chip_index(address);
    if (index < chips_.size())
        chips_[index].write(address - chips_[index].base, value);
}

unsigned char CartridgeModel::Chip::identifier_byte(std::uint32_t offset) const
{
    // The chip answers its identifier on every 4-byte group, as its low
    // address lines select it.
    const std::array<unsigned char, 4> bytes = {id.manufacturer, id.device, id.byte2, id.type};
    return bytes[offset % 4];
}

void CartridgeModel::Chip::write(std::uint32_t offset, unsigned char value)
{
    // A lone F0 also resets, as on the real chips.
    if (value == 0xF0 && unlock_cycles != 2) {
        identifier_mode = false;
        unlock_cycles = 0;
        return;
    }
    switch (unlock_cycles) {
    case 0:
        unlock_cycles = (offset == 0x5555 && value == 0xAA) ? 1 : 0;
        break;
    case 1:
        unlock_cycles = (offset == 0x2AAA && value == 0x55) ? 2 : 0;
        break;
    default:
        if (offset == 0x5555 && value == 0x90)
            identifier_mode = true;
        else if (offset == 0x5555 && value == 0xF0)
            identifier_mode = false;
        unlock_cycles = 0;
        break;
    }
}

}  // namespace orvik::sim
