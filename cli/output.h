// Text to a C stream, as UTF-8.
#pragma once

#include <cstdio>

#include <QString>

namespace orvik::cli {

// Writes text and flushes, so lines on two streams reach a terminal in order.
void write_text(std::FILE* stream, const QString& text);
// text and a newline.
void write_line(std::FILE* stream, const QString& text);

}  // namespace orvik::cli
