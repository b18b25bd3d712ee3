// floor_flash READER_FOLDER IMAGE BACKUP: the least a program can do to write
// IMAGE onto the simulated reader's cartridge as safely as "orvik-cart flash
// IMAGE --backup-to BACKUP" does: the same requests of the reader (the probe,
// the chips' check through the kept command file, two whole reads for the
// backup, each erase and its status reads, the program sequences in command
// files of the most sectors the reader takes, written over one kept file in
// whole pages padded with serial-number commands, the status read after each,
// each block read back, the resets and the last whole read), with nothing
// around them.
#include <cstdint>
#include <thread>
#include <vector>

#include "bench/floor_io.h"
#include "device/chip_status.h"
#include "device/command_file.h"
#include "device/flash_geometry.h"
#include "device/flash_sequences.h"
#include "device/second_chip.h"

namespace {

constexpr std::uint32_t kSecondChipBase = 0x200000;
constexpr std::size_t kSectorsPerFile = 2048;
constexpr std::size_t kSectorsPerPage = 8;
constexpr std::uint32_t kChunk = 1 << 20;

struct Floor {
    const floor_io::Reader& reader;
    int commands = -1;  // the kept "CMD.CMD"
    // Page-aligned, as FUSE cuts a write where its memory's pages end.
    unsigned char* sectors =
        static_cast<unsigned char*>(::operator new(kSectorsPerFile * 512, std::align_val_t{4096}));
    std::size_t count = 0;  // sectors waiting

    void cycle(std::uint32_t address, unsigned char value)
    {
        unsigned char* sector = sectors + 512 * count++;
        std::memset(sector, 0, 512);
        sector[0] = 0x5A;
        sector[1] = 0x08;
        sector[2] = 0x02;
        sector[3] = static_cast<unsigned char>(address);
        sector[4] = static_cast<unsigned char>(address >> 8);
        sector[5] = static_cast<unsigned char>(address >> 16);
        sector[6] = value;
        const std::uint16_t crc = orvik::device::crc16_sector(sector, 512);
        sector[510] = static_cast<unsigned char>(crc >> 8);
        sector[511] = static_cast<unsigned char>(crc & 0xFF);
    }
    void unlock(std::uint32_t base)
    {
        cycle(base + 0x5555, 0xAA);
        cycle(base + 0x2AAA, 0x55);
    }
    // The sectors waiting, in a new command file.
    void send_new()
    {
        floor_io::write_commands(reader, sectors, 512 * count);
        count = 0;
    }
    // The sectors waiting, over the kept command file, the last page filled
    // with serial-number commands.
    void send_kept()
    {
        if (commands < 0) {
            floor_io::check_still_mounted(reader);
            commands = floor_io::open_in_root(reader, "CMD.CMD", O_WRONLY | O_CREAT | O_TRUNC);
        }
        for (; count % kSectorsPerPage != 0; ++count)
            floor_io::frame(sectors + 512 * count, 0x04F0, nullptr, 0);
        if (::pwrite(commands, sectors, 512 * count, 0) < 0 || ::fdatasync(commands) != 0)
            floor_io::fail();
        count = 0;
    }
    // False when "DUMP.ROM" ends before size bytes from offset.
    bool try_read(unsigned char* buffer, std::uint32_t size, std::uint32_t offset) const
    {
        floor_io::check_still_mounted(reader);
        const int fd = floor_io::open_in_root(reader, "DUMP.ROM", O_RDONLY | O_DIRECT);
        bool whole = true;
        for (std::uint32_t done = 0; done < size && whole; done += kChunk) {
            const std::uint32_t asked = std::min(kChunk, size - done);
            whole = ::pread(fd, buffer + done, asked, offset + done) == static_cast<ssize_t>(asked);
        }
        ::close(fd);
        return whole;
    }
    void read(unsigned char* buffer, std::uint32_t size, std::uint32_t offset) const
    {
        if (!try_read(buffer, size, offset))
            floor_io::fail();
    }
    // Status reads until the chip is done or has failed, judged as the tool
    // judges them; done is what the byte at address reads once the operation
    // has taken, before the unit that holds it as it was before.
    void wait(std::uint32_t address, unsigned char done, const unsigned char* before, bool erase) const
    {
        alignas(4096) unsigned char units[2][1024];
        const unsigned char* previous = nullptr;
        for (int turn = 0;; turn ^= 1) {
            unsigned char* unit = units[turn];
            read(unit, 1024, address / 1024 * 1024);
            const orvik::device::ChipState state =
                orvik::device::chip_status(previous, unit, 1024, address % 1024, done, before).state;
            if (state == orvik::device::ChipState::Ready || state == orvik::device::ChipState::Failed)
                return;
            if (erase && state == orvik::device::ChipState::Busy)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            previous = unit;
        }
    }
};

struct AlignedBytes {
    explicit AlignedBytes(std::size_t size)
        : data(static_cast<unsigned char*>(::operator new((size + 4095) / 4096 * 4096, std::align_val_t{4096})))
    {
    }
    ~AlignedBytes() { ::operator delete(data, std::align_val_t{4096}); }
    unsigned char* data;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    std::vector<unsigned char> image(4 << 20);
    const int image_fd = ::open(argv[2], O_RDONLY | O_CLOEXEC);
    const ssize_t image_size = image_fd >= 0 ? ::read(image_fd, image.data(), image.size()) : -1;
    if (image_size <= 0)
        return 1;
    ::close(image_fd);
    image.resize(static_cast<std::size_t>(image_size));

    alignas(4096) unsigned char unit[1024];
    const floor_io::Reader reader = floor_io::find_reader(argv[1]);
    floor_io::read_label(reader);
    floor_io::read_unbuffered(reader, "O-DRIVER.DMP", unit, 1024, 0x8000);
    const int lock = floor_io::lock_reader(reader);
    Floor floor{reader};
    floor_io::frame(floor.sectors, 0x0108, nullptr, 0);
    floor.count = 1;
    floor.send_new();
    floor.read(unit, 1024, 0);

    // The probe, as the backup makes it: chip 0, and chip 1 behind a 16 Mbit chip 0.
    std::vector<std::pair<std::uint32_t, orvik::device::FlashGeometry>> chips;
    unsigned char chip0[orvik::device::kIdentifierBytes] = {};
    for (std::uint32_t base = 0; base <= kSecondChipBase; base += kSecondChipBase) {
        floor.unlock(base);
        floor.cycle(base + 0x5555, 0x90);
        floor.send_new();
        // The window of a 2 MiB cartridge ends before chip 1's base; where
        // something answers there, chip 0's window tells a mirror of it.
        const bool answered = floor.try_read(unit, 1024, base);
        alignas(4096) unsigned char own[1024];
        if (answered && base > 0)
            floor.read(own, 1024, 0);
        for (const orvik::device::BusCycle& reset : orvik::device::kReset) {
            floor.cycle(base + static_cast<std::uint32_t>(reset.address), reset.value);
            floor.send_new();
        }
        if (base > 0
            && (!answered
                || orvik::device::second_base_answer(unit, own, chip0) != orvik::device::SecondBase::Chip))
            break;
        if (base == 0)
            std::memcpy(chip0, unit, sizeof chip0);
        const auto geometry = orvik::device::flash_geometry(unit[1]);
        if (!answered || !geometry)
            return 1;
        chips.emplace_back(base, *geometry);
        if (geometry->size() != kSecondChipBase)
            break;
    }
    // Through the kept file: the identifier, and its reset.
    std::uint32_t size = 0;
    for (const auto& [base, geometry] : chips) {
        floor.unlock(base);
        floor.cycle(base + 0x5555, 0x90);
        floor.send_kept();
        floor.read(unit, 1024, base);
        floor.unlock(base);
        floor.cycle(base + 0x5555, 0xF0);
        floor.send_kept();
        floor.read(unit, 1024, base);
        size += geometry.size();
    }

    // The backup: two whole reads, compared, and the file synced.
    AlignedBytes now(size);
    AlignedBytes again(size);
    floor.read(now.data, size, 0);
    floor.read(again.data, size, 0);
    if (std::memcmp(now.data, again.data, size) != 0)
        return 1;
    const int backup = ::open(argv[3], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (backup < 0 || ::write(backup, now.data, size) != static_cast<ssize_t>(size) || ::fdatasync(backup) != 0)
        return 1;
    ::close(backup);

    std::vector<unsigned char> wanted(now.data, now.data + size);
    std::copy(image.begin(), image.end(), wanted.begin());
    AlignedBytes block(0x10000);
    std::uint32_t end = 0;
    for (const auto& [base, geometry] : chips) {
        for (std::size_t i = 0; i < geometry.block_count(); ++i) {
            const std::uint32_t address = base + geometry.block(i).offset;
            const std::uint32_t length = geometry.block(i).size;
            if (address >= image.size())
                break;
            end = address + length;
            const unsigned char* held = now.data + address;
            const unsigned char* must = wanted.data() + address;
            bool same = true;
            bool erase = false;
            for (std::uint32_t j = 0; j < length; ++j) {
                same = same && held[j] == must[j];
                erase = erase || (held[j] & must[j]) != must[j];
            }
            // The system block stays as it is.
            if (same || i + 1 == geometry.block_count())
                continue;
            if (erase) {
                floor.unlock(base);
                floor.cycle(base + 0x5555, 0x80);
                floor.unlock(base);
                floor.cycle(address, 0x30);
                floor.send_kept();
                floor.wait(address, 0xFF, held, true);
                floor.read(block.data, length, address);
                held = block.data;
            }
            std::uint32_t last = 0;
            for (std::uint32_t j = 0; j < length; ++j) {
                if (held[j] == must[j])
                    continue;
                floor.unlock(base);
                floor.cycle(base + 0x5555, 0xA0);
                floor.cycle(address + j, must[j]);
                last = j;
                if (floor.count == kSectorsPerFile) {
                    floor.send_kept();
                    floor.wait(address + last, must[last], held + last / 1024 * 1024, false);
                }
            }
            if (floor.count > 0) {
                floor.send_kept();
                floor.wait(address + last, must[last], held + last / 1024 * 1024, false);
            }
            floor.read(block.data, length, address);
        }
    }
    for (const auto& [base, geometry] : chips) {
        floor.unlock(base);
        floor.cycle(base + 0x5555, 0xF0);
        floor.send_kept();
    }
    floor.read(again.data, end, 0);
    ::close(floor.commands);
    floor_io::let_go(reader, lock);
    return std::memcmp(again.data, wanted.data(), end) == 0 ? 0 : 1;
}
