// Text to a C stream: as UTF-8, or to a Windows console as the characters
// themselves.
#pragma once

#include <cstdio>

#include <QString>

namespace orvik::cli {

// Writes the bytes and flushes. Returns 0, or the system's error number when
// they could not all be written.
int write_bytes(std::FILE* stream, const char* bytes, std::size_t size);
// Writes text and flushes, so lines on two streams reach a terminal in order.
// Returns 0, or the system's error number when the text could not be written.
int write_text(std::FILE* stream, const QString& text);
// text and a newline.
int write_line(std::FILE* stream, const QString& text);

// The stream that carries what the run was asked for (the log, the JSON
// object, the usage text): it remembers whether all of it got out, so that a
// full disk or a closed standard output fails the run instead of passing unseen.
class Output {
public:
    explicit Output(std::FILE* stream) : stream_(stream) {}

    void text(const QString& text);
    void line(const QString& text);

    // The error number of the first write that failed; 0 while none has.
    int error() const { return error_; }
    std::FILE* stream() const { return stream_; }

private:
    std::FILE* stream_;
    int error_ = 0;
};

}  // namespace orvik::cli
