// The cartridge in the simulated reader: an image behind flash chips, each a
// command state machine (sim/flash_chip.h), or behind a mask ROM, which
// ignores every write. An empty slot reads as all 0xFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/flash_chip.h"
#include "sim/flash_log.h"
#include "sim/flash_settings.h"

namespace orvik::sim {

class CartridgeModel {
public:
    enum class Kind { Flash, MaskRom, Empty };

    // An image larger than one 16 Mbit chip is two chips, the second at
    // device::kSecondChipBase; it answers second, or first's identifier.
    static CartridgeModel flash(std::vector<unsigned char> image, FlashIdentifier first = {},
                                std::optional<FlashIdentifier> second = std::nullopt);
    static CartridgeModel mask_rom(std::vector<unsigned char> image);
    static CartridgeModel empty_slot();

    // The chips' busy times and faults, and how their status shows through a
    // read; faults outside every chip do nothing.
    void configure_chips(const ChipTimes& times, const FlashFaults& faults, StatusReads status_reads);
    // A bus that does not decode the address line of chip 1's base: a
    // cartridge of one chip then answers there too, reads and commands alike,
    // and the window is that of two chips. Nothing for a cartridge of two.
    void set_mirroring_bus(bool mirroring);

    Kind kind() const { return kind_; }
    // Whether any chip answers its identifier in place of the array.
    bool in_identifier_mode() const;
    // Whether the cartridge address is a byte of one of its flash chips.
    bool in_flash_chip(std::uint32_t address) const;
    std::uint32_t size() const;
    // What the chips hold, whatever they would answer a read with now.
    const std::vector<unsigned char>& contents() const { return image_; }
    // Up to count bytes from address into out, as the chips answer them at
    // that time; fewer at the end.
    std::size_t read(std::uint64_t address, unsigned char* out, std::size_t count, ReaderTime now);
    // One bus write cycle of the cartridge byte-write command, at that time.
    void write(std::uint32_t address, unsigned char value, ReaderTime now, FlashLog& log);

private:
    CartridgeModel(Kind kind, std::vector<unsigned char> image, std::vector<FlashChip> chips);
    // The chip whose addresses these are, or null.
    FlashChip* chip_for(std::uint32_t address);
    ChipArray array_of(const FlashChip& chip);
    // read, without the mirror.
    std::size_t read_chips(std::uint64_t address, unsigned char* out, std::size_t count, ReaderTime now);
    bool mirrors() const;

    Kind kind_;
    bool mirroring_bus_ = false;
    std::vector<unsigned char> image_;
    std::vector<FlashChip> chips_;
};

}  // namespace orvik::sim
