// The cartridge in the simulated reader: an image behind either a flash chip,
// which answers the JEDEC identifier-read and reset sequences, or a mask ROM,
// which ignores them. An empty slot reads as all 0xFF.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace orvik::sim {

struct FlashIdentifier {
    unsigned char manufacturer = 0x98;  // Toshiba
    unsigned char device = 0x2F;
    unsigned char byte2 = 0x00;
    unsigned char type = 0x83;  // Orvik V1
};

class CartridgeModel {
public:
    enum class Kind { Flash, MaskRom, Empty };

    static CartridgeModel flash(std::vector<unsigned char> image, FlashIdentifier id = {});
    static CartridgeModel mask_rom(std::vector<unsigned char> image);
    static CartridgeModel empty_slot();

    Kind kind() const { return kind_; }
    bool in_identifier_mode() const { return identifier_mode_; }
    std::uint32_t size() const;
    unsigned char read(std::uint32_t address) const;
    // One bus write cycle of the cartridge byte-write command.
    void write(std::uint32_t address, unsigned char value);

private:
    CartridgeModel(Kind kind, std::vector<unsigned char> image, FlashIdentifier id);

    Kind kind_;
    std::vector<unsigned char> image_;
    FlashIdentifier id_;
    int unlock_cycles_ = 0;  // how much of AA to 5555, 55 to 2AAA has been seen
    bool identifier_mode_ = false;
};

}  // namespace orvik::sim
