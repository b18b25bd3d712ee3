// Log lines that carry text read from a device or a cartridge.
#pragma once

#include <QString>

#include <cstddef>

namespace orvik {

// prefix followed by text, shown as the characters they are. The log takes a
// line for HTML when it finds a tag (or "&lt;") in it, so a text holding '<' or
// '&' makes the line an HTML paragraph that spells those characters out;
// any other line stays the plain text it was.
QString withDeviceText(const QString& prefix, const QString& text);

// Bytes a device or cartridge gave, as UTF-8 up to their first NUL and never
// past capacity, whether or not a NUL comes.
QString textFromDevice(const char* bytes, std::size_t capacity);

}  // namespace orvik
