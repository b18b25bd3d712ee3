/*
 * Walks the text one code point at a time: each is decoded and checked, then copied unchanged or
 * written as an escape. A byte that starts no well-formed sequence is escaped alone and the walk
 * resumes at the next byte, so it moves forward on any input.
 */
#include "platform/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace orvik::platform {

namespace {

bool acts_on_terminal(std::uint32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || c == 0x61C || c == 0x180E
           || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F)
           || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xE0001 || (c >= 0xE0020 && c <= 0xE007F);
}

// The code point of the well-formed UTF-8 sequence at text[at], and its length; 0 for none.
std::size_t decode(const std::string& text, std::size_t at, std::uint32_t* c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // Continuation bytes (0x80 to 0xBF), 0xC0 and 0xC1 (overlong forms only) and 0xF5 upwards
    // (past U+10FFFF) cannot lead, so their length stays 0.
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4;
    if (length == 0 || at + length > text.size())
        return 0;
    *c = length == 1 ? lead : lead & (0x7F >> length);
    // For E2 80 AE the lead leaves 2, then the steps give 0x80 and 0x202E.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        *c = (*c << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms are refused: E0 80 80 decodes to 0, below 0x800. Two-byte ones were already
    // excluded by their lead.
    const bool shortest = length < 3 || (length == 3 ? *c >= 0x800 : *c >= 0x10000);
    // Surrogates and values past U+10FFFF are not characters, though their bytes may have the
    // right pattern.
    const bool scalar = *c <= 0x10FFFF && (*c < 0xD800 || *c > 0xDFFF);
    return shortest && scalar ? length : 0;
}

}  // namespace

std::string printable_text(const std::string& text)
{
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t c = 0;
        const std::size_t length = decode(text, at, &c);
        char escape[16];
        // A stray byte 0x85 and the character U+0085 both come out as "\x85".
        if (length == 0)
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[at]));
        else if (!acts_on_terminal(c))
            escape[0] = '\0';
        else if (c < 0x100)
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
        else
            std::snprintf(escape, sizeof escape, c < 0x10000 ? "\\u%04x" : "\\U%08x", static_cast<unsigned>(c));
        if (escape[0])
            shown += escape;
        else
            shown.append(text, at, length);
        at += length == 0 ? 1 : length;
    }
    return shown;
}

}  // namespace orvik::platform
