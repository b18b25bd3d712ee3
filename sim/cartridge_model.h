// The cartridge in the simulated reader: an image behind flash chips, which
// answer the JEDEC identifier-read and reset sequences, or behind a mask ROM,
// which ignores them. An empty slot reads as all 0xFF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvik::sim {

struct FlashIdentifier {
    unsigned char manufacturer = 0x98;  // Toshiba
    unsigned char device = 0x2F;        // 16 Mbit
    unsigned char byte2 = 0x00;
    unsigned char type = 0x83;  // Orvik V1
};

class CartridgeModel {
public:
    enum class Kind { Flash, MaskRom, Empty };

    // An image larger than one 16 Mbit chip is two chips, the second at
    // device::kSecondChipBase; it answers second, or first's identifier.
    static CartridgeModel flash(std::vector<unsigned char> image, FlashIdentifier first = {},
                                std::optional<FlashIdentifier> second = std::nullopt);
    static CartridgeModel mask_rom(std::vector<unsigned char> image);
    static CartridgeModel empty_slot();

    Kind kind() const { return kind_; }
    // Whether any chip answers its identifier in place of the array.
    bool in_identifier_mode() const;
    std::uint32_t size() const;
    // Up to count bytes from address into out; fewer at the end.
    std::size_t read(std::uint64_t address, unsigned char* out, std::size_t count) const;
    // One bus write cycle of the cartridge byte-write command.
    void write(std::uint32_t address, unsigned char value);

private:
    struct Chip {
        std::uint32_t base;
        FlashIdentifier id;
        int unlock_cycles = 0;  // how much of AA to 5555, 55 to 2AAA has been seen
        bool identifier_mode = false;

        // offset is the address within the chip.
        void write(std::uint32_t offset, unsigned char value);
        unsigned char identifier_byte(std::uint32_t offset) const;
    };

    CartridgeModel(Kind kind, std::vector<unsigned char> image, std::vector<Chip> chips);
    // Chip i takes the addresses from i times the span of a 16 Mbit chip.
    static std::size_t chip_index(std::uint32_t address);

    Kind kind_;
    std::vector<unsigned char> image_;
    std::vector<Chip> chips_;
};

}  // namespace orvik::sim
