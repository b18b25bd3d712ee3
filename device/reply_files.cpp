/*
 * Reads ranges of the reply files through the platform layer, with an unbuffered handle opened and
 * closed within each call. One path loops over whole units into the caller's buffer; the other
 * makes a single read, through a scratch buffer when the request is small. Failures are gathered
 * in a local reason and reported under the file's path after the handle is closed.
 */
#include "device/reply_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "device/device_context.h"
#include "device/file_error.h"
#include "device/protocol.h"
#include "platform/platform.h"

namespace orvik::device {

namespace {

// Two units hold any request shorter than one unit, wherever in the first unit it starts: at most
// 1023 + 1023 = 2046 bytes of 2048.
constexpr std::uint32_t kSmallReadSize = 2 * kReadUnit;

// Why a read that the system let through brought nothing.
platform::Error nothing_at(std::uint32_t position)
{
    char text[48];
    std::snprintf(text, sizeof text, "nothing to read at offset 0x%x", static_cast<unsigned>(position));
    return platform::Error::message(text);
}

}  // namespace

std::uint32_t read_chunked(const char* path, unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                           platform::Error* error)
{
    platform::Platform& os = platform::current();
    platform::Error reason;
    const platform::FileHandle file = os.open_unbuffered_read(path, &reason);
    if (file == platform::kInvalidFile) {
        report_file_error(error, path, reason);
        return 0;
    }
    if (!os.seek(file, offset, &reason)) {
        os.close(file);
        report_file_error(error, path, reason);
        return 0;
    }
    std::uint32_t total = 0;
    // The last unit is read whole, so a count of 1500 takes two passes and can return 2048.
    for (std::uint32_t unit = 0; unit < count; unit += kReadUnit) {
        std::uint32_t got = 0;
        os.read(file, buffer + unit, kReadUnit, &got, &reason);
        total += got;
        if (got < kReadUnit)
            break;
    }
    os.close(file);
    // The system's own reason comes first. A short read that brought some bytes and set no reason
    // is not reported, nor is a count of 0.
    if (reason.is_set())
        report_file_error(error, path, reason);
    else if (count > 0 && total == 0)
        report_file_error(error, path, nothing_at(offset));
    return total;
}

std::uint32_t read_identity_file(const char* path, unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                                 platform::Error* error)
{
    if (!buffer)
        return 0;
    platform::Platform& os = platform::current();
    platform::Error reason;
    const platform::FileHandle file = os.open_unbuffered_read(path, &reason);
    if (file == platform::kInvalidFile) {
        report_file_error(error, path, reason);
        return 0;
    }

    // Offset 1500 gives 476 here and a seek to 1024; a small request then copies from scratch +
    // 476.
    const std::uint32_t within_unit = offset % kReadUnit;
    if (!os.seek(file, offset - within_unit, &reason)) {
        os.close(file);
        report_file_error(error, path, reason);
        return 0;
    }

    std::uint32_t result = 0;
    if (count >= kReadUnit) {
        std::uint32_t got = 0;
        if (os.read(file, buffer, count, &got, &reason))
            result = got;
        if (result == 0 && !reason.is_set())
            reason = nothing_at(offset - within_unit);
    } else {
        // Cleared, so bytes that a short file did not deliver read as 0.
        alignas(4096) unsigned char scratch[kSmallReadSize] = {};
        std::uint32_t got = 0;
        if (os.read(file, scratch, kSmallReadSize, &got, &reason)) {
            std::memcpy(buffer, scratch + within_unit, count);
            result = count;
        }
    }
    os.close(file);
    if (reason.is_set())
        report_file_error(error, path, reason);
    return result;
}

std::uint32_t read_cartridge_window(unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                                    platform::Error* error)
{
    char path[260];
    // At most two characters of the root are kept: "E:\" would give "E:/" before the file name.
    std::snprintf(path, sizeof path, "%.2s/%s", device_context().device_root, kCartridgeFile);
    return read_chunked(path, buffer, count, offset, error);
}

}  // namespace orvik::device
