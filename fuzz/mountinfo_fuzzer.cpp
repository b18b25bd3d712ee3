// The Linux backend's mount table parser on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/mountinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const orvik::platform::MountEntry& entry : orvik::platform::parse_mountinfo(text)) {
        // Escapes only ever shorten a field.
        if (entry.mount_point.size() > size || entry.source.size() > size)
            std::abort();
    }
    return 0;
}
