#include "sim/cartridge_model.h"

#include <algorithm>

namespace orvik::sim {

namespace {
constexpr std::uint32_t kEmptySlotSize = 0x200000;
constexpr std::uint32_t kMinimumImage = 1024;
}

CartridgeModel::CartridgeModel(Kind kind, std::vector<unsigned char> image, FlashIdentifier id)
    : kind_(kind), image_(std::move(image)), id_(id)
{
    if (kind_ != Kind::Empty && image_.size() < kMinimumImage)
        image_.resize(kMinimumImage, 0xFF);
}

CartridgeModel CartridgeModel::flash(std::vector<unsigned char> image, FlashIdentifier id)
{
    return CartridgeModel(Kind::Flash, std::move(image), id);
}

CartridgeModel CartridgeModel::mask_rom(std::vector<unsigned char> image)
{
    return CartridgeModel(Kind::MaskRom, std::move(image), {});
}

CartridgeModel CartridgeModel::empty_slot()
{
    return CartridgeModel(Kind::Empty, {}, {});
}

std::uint32_t CartridgeModel::size() const
{
    return kind_ == Kind::Empty ? kEmptySlotSize : static_cast<std::uint32_t>(image_.size());
}

unsigned char CartridgeModel::read(std::uint32_t address) const
{
    if (kind_ == Kind::Empty || address >= image_.size())
        return 0xFF;
    if (identifier_mode_) {
        // The chip answers its identifier on every 4-byte group, as its low
        // address lines select it.
        const std::array<unsigned char, 4> id = {id_.manufacturer, id_.device, id_.byte2, id_.type};
        return id[address % 4];
    }
    return image_[address];
}

void CartridgeModel::write(std::uint32_t address, unsigned char value)
{
    if (kind_ != Kind::Flash)
        return;
    // A lone F0 also resets, as on the real chips.
    if (value == 0xF0 && unlock_cycles_ != 2) {
        identifier_mode_ = false;
        unlock_cycles_ = 0;
        return;
    }
    switch (unlock_cycles_) {
    case 0:
        unlock_cycles_ = (address == 0x5555 && value == 0xAA) ? 1 : 0;
        break;
    case 1:
        unlock_cycles_ = (address == 0x2AAA && value == 0x55) ? 2 : 0;
        break;
    default:
        if (address == 0x5555 && value == 0x90)
            identifier_mode_ = true;
        else if (address == 0x5555 && value == 0xF0)
            identifier_mode_ = false;
        unlock_cycles_ = 0;
        break;
    }
}

}  // namespace orvik::sim
