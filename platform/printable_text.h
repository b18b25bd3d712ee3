// Text that goes to a terminal as it is, for the platform layer's own notes
// (what ORVIK_DRIVES holds may be any bytes): the characters that act on a
// terminal or reorder a line written out as escapes.
#pragma once

#include <string>

namespace orvik::platform {

// text (UTF-8) with C0 and C1 controls, DEL, the line and paragraph separators
// and the invisible format characters that reorder or hide text (U+200B to
// U+200F, U+202A to U+202E, U+2066 to U+2069 and their kind) written as
// "\x1b" below 0x100 and "\u202e" above, and every byte that is not part of
// well-formed UTF-8 as "\xff".
std::string printable_text(const std::string& text);

}  // namespace orvik::platform
