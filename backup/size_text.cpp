#include "backup/size_text.h"

#include <algorithm>

#include "device/cartridge_layout.h"

namespace orvik::backup {

std::optional<std::uint32_t> parse_size_text(const QString& text)
{
    const struct {
        const char* name;
        std::uint32_t bytes;
    } named[] = {{"512K", 0x80000}, {"1M", 0x100000}, {"2M", 0x200000}, {"4M", 0x400000}};
    for (const auto& size : named) {
        if (text.compare(QLatin1String(size.name), Qt::CaseInsensitive) == 0)
            return size.bytes;
    }
    bool number = false;
    const qulonglong bytes = text.toULongLong(&number);
    // toULongLong takes a sign and blanks; a size is digits only.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (!number || !digits || bytes == 0 || bytes % 1024 != 0 || bytes > device::kLargestCartridge)
        return std::nullopt;
    return static_cast<std::uint32_t>(bytes);
}

}  // namespace orvik::backup
