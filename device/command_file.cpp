#include "device/command_file.h"

#include <array>
#include <cstdio>
#include <string>

#include "device/file_error.h"
#include "device/protocol.h"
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

}  // namespace

std::uint16_t crc16_sector(const unsigned char* data, std::uint32_t length)
{
    std::uint16_t crc = 0;
    for (std::uint32_t i = 0; length > 2 && i < length - 2; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

std::uint32_t send_commands(DriveSide side, unsigned char* sectors, std::uint32_t length, platform::Error* error)
{
    for (std::uint32_t offset = 0; offset + kSectorSize <= length; offset += kSectorSize) {
        unsigned char* sector = sectors + offset;
        sector[0] = kSectorMark;
        const std::uint16_t crc = crc16_sector(sector, kSectorSize);
        sector[kCrcOffset] = static_cast<unsigned char>(crc >> 8);
        sector[kCrcOffset + 1] = static_cast<unsigned char>(crc & 0xFF);
    }

    const DeviceContext& context = device_context();
    char path[256];
    if (side == DriveSide::Label)
        std::snprintf(path, sizeof path, "%.2s/%s", context.device_root, kCommandFile);
    else
        std::snprintf(path, sizeof path, "%c:\\%s", context.device_letter, kCommandFile);

    platform::Platform& os = platform::current();
    platform::Error reason;
    const platform::FileHandle file = os.create_for_replace(path, &reason);
    if (file == platform::kInvalidFile) {
        report_file_error(error, path, reason);
        return 0;
    }
    // The reader acts on the sectors when they reach it, and the reply is read
    // straight after this returns, so all of them must be on the device by then.
    bool ok = true;
    for (std::uint32_t written = 0; ok && written < length;) {
        std::uint32_t done = 0;
        ok = os.write(file, sectors + written, length - written, &done, &reason);
        if (ok && done == 0) {
            reason = platform::Error::message("only " + std::to_string(written) + " of " + std::to_string(length)
                                              + " bytes could be written");
            ok = false;
        }
        written += done;
    }
    ok = ok && os.flush(file, &reason);
    os.close(file);
    if (!ok)
        report_file_error(error, path, reason);
    return ok ? length : 0;
}

}  // namespace orvik::device
