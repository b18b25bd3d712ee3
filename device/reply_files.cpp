#include "device/reply_files.h"

#include <cstdio>
#include <cstring>

#include "device/device_context.h"
#include "device/protocol.h"
#include "platform/platform.h"

namespace orvik::device {

namespace {

constexpr std::uint32_t kSmallReadSize = 2 * kReadUnit;

}  // namespace

std::uint32_t read_chunked(const char* path, unsigned char* buffer, std::uint32_t count, std::uint32_t offset)
{
    platform::Platform& os = platform::current();
    const platform::FileHandle file = os.open_unbuffered_read(path);
    if (file == platform::kInvalidFile)
        return 0;
    os.seek(file, offset);
    std::uint32_t total = 0;
    for (std::uint32_t unit = 0; unit < count; unit += kReadUnit) {
        std::uint32_t got = 0;
        os.read(file, buffer + unit, kReadUnit, &got);
        total += got;
        if (got < kReadUnit)
            break;
    }
    os.close(file);
    return total;
}

std::uint32_t read_identity_file(const char* path, unsigned char* buffer, std::uint32_t count, std::uint32_t offset)
{
    if (!buffer)
        return 0;
    platform::Platform& os = platform::current();
    const platform::FileHandle file = os.open_unbuffered_read(path);
    if (file == platform::kInvalidFile)
        return 0;

    const std::uint32_t within_unit = offset % kReadUnit;
    os.seek(file, offset - within_unit);

    std::uint32_t result = 0;
    if (count >= kReadUnit) {
        std::uint32_t got = 0;
        if (os.read(file, buffer, count, &got))
            result = got;
    } else {
        // Cleared, so bytes that a short file did not deliver read as 0.
        alignas(4096) unsigned char scratch[kSmallReadSize] = {};
        std::uint32_t got = 0;
        if (os.read(file, scratch, kSmallReadSize, &got)) {
            std::memcpy(buffer, scratch + within_unit, count);
            result = count;
        }
    }
    os.close(file);
    return result;
}

std::uint32_t read_cartridge_window(unsigned char* buffer, std::uint32_t count, std::uint32_t offset)
{
    char path[260];
    std::snprintf(path, sizeof path, "%.2s/%s", device_context().device_root, kCartridgeFile);
    return read_chunked(path, buffer, count, offset);
}

}  // namespace orvik::device
