// The flash chips of NEO GEO Pocket cartridges, told apart by the JEDEC
// identifier they answer: their sizes and their block maps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvik::device {

struct FlashBlock {
    std::uint32_t offset;  // from the chip's first byte
    std::uint32_t size;
};

// A chip's blocks: 64 KiB each, but the top 64 KiB, which is split into
// 32 KiB, 8 KiB, 8 KiB and 16 KiB. The last, 16 KiB block holds the console's
// system program.
class FlashGeometry {
public:
    // size is a multiple of 64 KiB, at least 128 KiB.
    explicit FlashGeometry(std::uint32_t size) : size_(size) {}

    std::uint32_t size() const { return size_; }
    std::size_t block_count() const;
    FlashBlock block(std::size_t index) const;
    // The block that holds the byte at offset (below size()).
    std::size_t block_at(std::uint32_t offset) const;
    std::size_t system_block() const { return block_count() - 1; }

private:
    std::uint32_t size_;
};

// The geometry of the chip with this device code, whoever made it.
std::optional<FlashGeometry> flash_geometry(unsigned char device_code);

// The maker whose chips answer this manufacturer code ("Toshiba"), or null
// for one whose chips these cartridges are not known to carry.
const char* flash_maker_name(unsigned char manufacturer);

// The bytes of the chip that answers this manufacturer and device code, or 0
// for a chip these cartridges are not known to carry.
std::uint32_t flash_chip_size(unsigned char manufacturer, unsigned char device_code);

}  // namespace orvik::device
