/*
 * Takes the header block and the drive's root when constructed, then compares each later look with
 * them. The drive is asked first, so a missing reader is told before any read is tried.
 */
#include "manager/cartridge_watch.h"

#include <algorithm>
#include <cstring>

#include "device/device_context.h"
#include "device/reply_files.h"
#include "platform/platform.h"

namespace orvik::manager {

CartridgeWatch::CartridgeWatch()
{
    std::memcpy(root_, device::device_context().device_root, sizeof root_);
    read_ = read(first_);
}

bool CartridgeWatch::read(std::array<unsigned char, cartridge::kHeaderBlockSize>& block) const
{
    // Reads bypass the cache, so the buffer is aligned as for any read of the window.
    alignas(4096) unsigned char unit[cartridge::kHeaderBlockSize];
    if (device::read_cartridge_window(unit, sizeof unit, 0) != sizeof unit)
        return false;
    std::copy(unit, unit + sizeof unit, block.begin());
    return true;
}

CartridgeWatch::Seen CartridgeWatch::look() const
{
    if (platform::current().drive_type(root_) != platform::DriveType::Removable)
        return Seen::ReaderGone;
    std::array<unsigned char, cartridge::kHeaderBlockSize> now{};
    if (!read(now))
        return read_ ? Seen::ReaderGone : Seen::Same;
    // If the first read failed there is nothing to compare with, so a drive that is still there
    // counts as Same.
    return !read_ || now == first_ ? Seen::Same : Seen::CartridgeChanged;
}

}  // namespace orvik::manager
