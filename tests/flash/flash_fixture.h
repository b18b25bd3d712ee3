// A rewritable cartridge in a simulated reader on drive E, images to write
// onto it, and a folder for them and for the backups. Every reader a test
// attaches is checked at its end for a chip erase, a block protect or a
// sector that is no command of the reader's contract, which the tool must
// never send, whatever happened.
#pragma once

#include <QFile>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/flash_log.h"
#include "sim/flash_settings.h"
#include "tests/backup/backup_fixture.h"

namespace orvik::test {

inline constexpr sim::FlashIdentifier k4Mbit{0x98, 0xAB, 0x00, 0x83};
inline constexpr sim::FlashIdentifier k8Mbit{0xEC, 0x2C, 0x00, 0x83};
inline constexpr sim::FlashIdentifier k16Mbit{0xB0, 0x2F, 0x00, 0x83};

// What a homebrew image looks like: a header whose program starts after its
// fields, then code and data at the start of each 64 KiB (after the header in
// the first), and 0xFF everywhere else.
// seed changes the bytes.
std::vector<unsigned char> homebrew_image(std::size_t size, unsigned seed = 1, std::size_t used_per_block = 256);

// The size of a chip's last block (its system block) and where it begins.
inline constexpr std::uint32_t kSystemBlockSize = 0x4000;
inline std::uint32_t system_block_of(std::uint32_t chip_size)
{
    return chip_size - kSystemBlockSize;
}

struct FlashCartridge {
    FlashCartridge(std::vector<unsigned char> image, sim::FlashIdentifier first,
                   std::optional<sim::FlashIdentifier> second = std::nullopt)
        : image(std::move(image)), first(first), second(second)
    {
    }
    // The same image behind a mask ROM.
    static FlashCartridge mask_rom_of(std::vector<unsigned char> image)
    {
        FlashCartridge cartridge(std::move(image), k4Mbit);
        cartridge.mask_rom = true;
        return cartridge;
    }

    std::vector<unsigned char> image;
    sim::FlashIdentifier first;
    std::optional<sim::FlashIdentifier> second;
    sim::FlashFaults faults;
    sim::ChipTimes times;
    long unplug_after_commands = -1;
    bool mask_rom = false;
    sim::StatusReads status_reads = sim::StatusReads::PerByte;
    bool mirroring_bus = false;
    bool ignores_rewritten_sectors = false;
};

class FlashFixture : public BackupFixture {
protected:
    void TearDown() override
    {
        for (const auto& reader : readers_) {
            const sim::FlashLog log = reader->flash_log();
            EXPECT_EQ(log.count(sim::FlashEvent::Kind::ChipErase), 0u) << "a chip erase was sent";
            EXPECT_EQ(log.count(sim::FlashEvent::Kind::Protect), 0u) << "a block protect was sent";
            EXPECT_EQ(reader->non_command_sectors(), 0u) << "a sector that is no command was sent";
        }
        BackupFixture::TearDown();
    }

    std::shared_ptr<sim::ReaderModel> insert_cartridge(const FlashCartridge& cartridge)
    {
        sim::ReaderConfig config;
        config.cartridge = cartridge.mask_rom ? sim::CartridgeModel::mask_rom(cartridge.image)
                                              : sim::CartridgeModel::flash(cartridge.image, cartridge.first,
                                                                           cartridge.second);
        config.flash_faults = cartridge.faults;
        config.chip_times = cartridge.times;
        config.unplug_after_commands = cartridge.unplug_after_commands;
        config.status_reads = cartridge.status_reads;
        config.mirroring_bus = cartridge.mirroring_bus;
        config.ignores_rewritten_sectors = cartridge.ignores_rewritten_sectors;
        auto reader = attach_reader('E', config);
        readers_.push_back(reader);
        return reader;
    }

    // The image in the folder, under name.
    QString image_file(const std::vector<unsigned char>& image, const QString& name = QStringLiteral("image.ngc"))
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(image));
        return file.fileName();
    }

    // What the cartridge holds now, as the reader serves it.
    static std::vector<unsigned char> cartridge_of(sim::ReaderModel& reader)
    {
        std::vector<unsigned char> held(reader.size(sim::ReaderModel::File::Cartridge));
        reader.read(sim::ReaderModel::File::Cartridge, 0, held.data(), held.size());
        return held;
    }

private:
    std::vector<std::shared_ptr<sim::ReaderModel>> readers_;
};

}  // namespace orvik::test
