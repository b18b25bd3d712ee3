// The cartridge size a person gives: 512K, 1M, 2M or 4M, or a number of bytes.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace orvik::backup {

// Bytes for a number of bytes, of KiB with K or of MiB with M after it
// (either case: "2m", "1536K"), when that is a multiple of 1024 up to the
// largest cartridge; nothing for any other text.
std::optional<std::uint32_t> parse_size_text(const QString& text);

}  // namespace orvik::backup
