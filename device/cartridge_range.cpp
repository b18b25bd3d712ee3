/*
 * Reads a stretch of the cartridge file into the caller's buffer through one open handle. The loop
 * asks for a chunk at a time, adds up what came and reports it, until the count is reached, a read
 * fails or falls short, or the caller stops it.
 */
#include "device/cartridge_range.h"

#include <algorithm>
#include <cstdio>

#include "device/device_context.h"
#include "device/file_error.h"
#include "device/protocol.h"
#include "platform/platform.h"

namespace orvik::device {

RangeRead read_cartridge_range(unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                               const RangeProgress& progress, platform::Error* error)
{
    char path[260];
    std::snprintf(path, sizeof path, "%.2s/%s", device_context().device_root, kCartridgeFile);
    platform::Platform& os = platform::current();
    platform::Error reason;
    const platform::FileHandle file = os.open_unbuffered_read(path, &reason);
    RangeRead result;
    if (file == platform::kInvalidFile) {
        report_file_error(error, path, reason);
        return result;
    }
    if (!os.seek(file, offset, &reason)) {
        os.close(file);
        report_file_error(error, path, reason);
        result.end = RangeEnd::ReadFailed;
        return result;
    }
    result.end = RangeEnd::Complete;
    while (result.bytes < count) {
        // A count of 2.5 MiB is read as 1 MiB, 1 MiB and 512 KiB.
        const std::uint32_t asked = std::min(kRangeChunk, count - result.bytes);
        std::uint32_t got = 0;
        if (!os.read(file, buffer + result.bytes, asked, &got, &reason)) {
            report_file_error(error, path, reason);
            result.end = RangeEnd::ReadFailed;
            break;
        }
        result.bytes += got;
        // The bytes of a short read are already counted, but progress is not called for them.
        if (got < asked) {
            result.end = RangeEnd::FileEnded;
            break;
        }
        if (progress && !progress(result.bytes)) {
            // A stop asked for after the last byte still counts as complete, since nothing was
            // left to read.
            result.end = result.bytes < count ? RangeEnd::Stopped : RangeEnd::Complete;
            break;
        }
    }
    os.close(file);
    return result;
}

}  // namespace orvik::device
