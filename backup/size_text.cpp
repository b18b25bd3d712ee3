#include "backup/size_text.h"

#include <algorithm>

#include "device/cartridge_layout.h"

namespace orvik::backup {

std::optional<std::uint32_t> parse_size_text(const QString& text)
{
    QString digits = text;
    std::uint64_t unit = 1;
    const QChar last = text.isEmpty() ? QChar() : text.back().toUpper();
    if (last == QLatin1Char('K') || last == QLatin1Char('M')) {
        unit = last == QLatin1Char('K') ? 1024 : 1024 * 1024;
        digits.chop(1);
    }
    // toULongLong takes a sign and blanks; a size is digits only.
    const bool only_digits = !digits.isEmpty()
                             && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    bool number = false;
    const qulonglong count = digits.toULongLong(&number);
    // Compared before it is multiplied, so no count can overflow.
    if (!only_digits || !number || count > device::kLargestCartridge)
        return std::nullopt;
    const std::uint64_t bytes = count * unit;
    if (bytes == 0 || bytes % 1024 != 0 || bytes > device::kLargestCartridge)
        return std::nullopt;
    return static_cast<std::uint32_t>(bytes);
}

}  // namespace orvik::backup
