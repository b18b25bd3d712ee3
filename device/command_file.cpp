#include "device/command_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "device/file_error.h"
#include "device/protocol.h"
#include "device/sector_fields.h"
#include "platform/platform.h"

namespace orvik::device {

namespace {

constexpr std::array<std::uint16_t, 256> make_crc16_table()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        table[i] = static_cast<std::uint16_t>(crc);
    }
    return table;
}

constexpr auto kCrc16Table = make_crc16_table();

void command_file_path(DriveSide side, char* path, std::size_t size)
{
    const DeviceContext& context = device_context();
    if (side == DriveSide::Label)
        std::snprintf(path, size, "%.2s/%s", context.device_root, kCommandFile);
    else
        std::snprintf(path, size, "%c:\\%s", context.device_letter, kCommandFile);
}

// All length bytes, in one write or more where the system takes fewer at a
// time; a write that takes nothing fails with the count written.
bool write_whole(platform::Platform& os, platform::FileHandle file, const unsigned char* data, std::uint32_t length,
                 platform::Error* reason)
{
    for (std::uint32_t written = 0; written < length;) {
        std::uint32_t done = 0;
        if (!os.write(file, data + written, length - written, &done, reason))
            return false;
        if (done == 0) {
            *reason = platform::Error::message("only " + std::to_string(written) + " of " + std::to_string(length)
                                               + " bytes could be written");
            return false;
        }
        written += done;
    }
    return true;
}

// What pads a kept command file to whole pages: a command whose whole effect
// the reader's contract defines (the serial number in "O-DRIVER.DMP") and
// which nothing that writes the cartridge reads. A zero-filled sector is no
// command, and how a reader treats one is its own affair.
const unsigned char* padding_sector()
{
    static const auto sector = [] {
        std::array<unsigned char, kSectorSize> framed{};
        put_code(framed.data(), kCommandSerialNumber);
        frame_sectors(framed.data(), kSectorSize);
        return framed;
    }();
    return sector.data();
}

}  // namespace

std::uint16_t crc16_sector(const unsigned char* data, std::uint32_t length)
{
    std::uint16_t crc = 0;
    for (std::uint32_t i = 0; length > 2 && i < length - 2; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

void frame_sectors(unsigned char* sectors, std::uint32_t length)
{
    for (std::uint32_t offset = 0; offset + kSectorSize <= length; offset += kSectorSize) {
        unsigned char* sector = sectors + offset;
        sector[0] = kSectorMark;
        const std::uint16_t crc = crc16_sector(sector, kSectorSize);
        sector[kCrcOffset] = static_cast<unsigned char>(crc >> 8);
        sector[kCrcOffset + 1] = static_cast<unsigned char>(crc & 0xFF);
    }
}

std::uint32_t send_commands(DriveSide side, unsigned char* sectors, std::uint32_t length, platform::Error* error)
{
    frame_sectors(sectors, length);
    char path[256];
    command_file_path(side, path, sizeof path);

    std::optional<platform::AlignedBuffer> aligned;
    const unsigned char* data = sectors;
    if (!platform::is_aligned_for_unbuffered(sectors)) {
        aligned.emplace(length);
        std::memcpy(aligned->data(), sectors, length);
        data = aligned->data();
    }

    platform::Platform& os = platform::current();
    platform::Error reason;
    const platform::FileHandle file = os.create_for_replace(path, &reason);
    if (file == platform::kInvalidFile) {
        report_file_error(error, path, reason);
        return 0;
    }
    // The reader acts on the sectors when they reach it, and the reply is read
    // straight after this returns, so all of them must be on the device by then.
    bool ok = write_whole(os, file, data, length, &reason) && os.flush(file, &reason);
    os.close(file);
    if (!ok)
        report_file_error(error, path, reason);
    return ok ? length : 0;
}

KeptCommandFile::~KeptCommandFile()
{
    close();
}

void KeptCommandFile::close()
{
    if (file_ != platform::kInvalidFile)
        platform::current().close(file_);
    file_ = platform::kInvalidFile;
}

bool KeptCommandFile::send(const unsigned char* sectors, std::uint32_t length, platform::Error* error)
{
    // Whole sectors only: the rest of a sector would be a caller's mistake,
    // and sending the whole ones alone a success that is not one.
    if (length == 0 || length % kSectorSize != 0)
        return false;
    // The file is written in whole pages: a page is written back whole, and
    // what is left in it of a longer command file before would reach the
    // reader a second time. The rest of the last page is padding commands.
    const std::uint32_t padded = (length + kPageSize - 1) / kPageSize * kPageSize;
    if (padded > capacity_) {
        pages_ = std::make_unique<platform::AlignedBuffer>(padded);
        capacity_ = padded;
    }
    unsigned char* pages = pages_->data();
    std::memcpy(pages, sectors, length);
    frame_sectors(pages, length);
    for (std::uint32_t at = length; at < padded; at += kSectorSize)
        std::memcpy(pages + at, padding_sector(), kSectorSize);

    char path[256];
    command_file_path(DriveSide::Label, path, sizeof path);
    platform::Platform& os = platform::current();
    platform::Error reason;
    if (file_ == platform::kInvalidFile)
        file_ = os.create_for_replace(path, &reason);
    const bool ok = file_ != platform::kInvalidFile && os.seek(file_, 0, &reason)
                    && write_whole(os, file_, pages, padded, &reason) && os.flush(file_, &reason);
    if (!ok) {
        report_file_error(error, path, reason);
        close();
    }
    return ok;
}

}  // namespace orvik::device
