/*
 * Builds error values that pair a system code with its text, looked up at once when the error is
 * made. The from_ and message factories do the work; the set functions wrap them for callers that
 * may pass a null pointer, and then skip the lookup as well. Prefixes change the text alone, so
 * code that tests the kind or code is unaffected by them.
 */
#include "platform/error.h"

#include <cstring>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvik::platform {

namespace {

std::string errno_text(int code)
{
    char buffer[256] = {};
#ifdef _WIN32
    strerror_s(buffer, sizeof buffer, code);
    return buffer;
#else
    // The GNU strerror_r, which may return a static string instead of filling buffer.
    return strerror_r(code, buffer, sizeof buffer);
#endif
}

// Off Windows there is no table to ask, so the text is just the number; the same fallback serves
// codes for which FormatMessage returns no text.
std::string win32_text(unsigned long code)
{
#ifdef _WIN32
    char buffer[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buffer,
                                  sizeof buffer, nullptr);
    // The system's sentences end in ".\r\n"; the text is put after a file's name.
    while (length > 0 && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r' || buffer[length - 1] == '.'
                          || buffer[length - 1] == ' '))
        --length;
    if (length > 0)
        return std::string(buffer, length);
#endif
    return "Windows error " + std::to_string(code);
}

}  // namespace

Error::Error(Kind kind, long code, std::string text) : kind_(kind), code_(code), text_(std::move(text)) {}

Error Error::from_errno(int code)
{
    return Error(Kind::Errno, code, errno_text(code));
}

Error Error::from_win32(unsigned long code)
{
    // The text is made from the unsigned value, so it shows the code as given even where a 32-bit
    // long turns a large one negative.
    return Error(Kind::Win32, static_cast<long>(code), win32_text(code));
}

Error Error::message(std::string text)
{
    return Error(Kind::Message, 0, std::move(text));
}

void Error::set_errno(Error* error, int code)
{
    if (error)
        *error = from_errno(code);
}

void Error::set_win32(Error* error, unsigned long code)
{
    if (error)
        *error = from_win32(code);
}

void Error::set_message(Error* error, std::string text)
{
    if (error)
        *error = message(std::move(text));
}

void Error::set(Error* error, const Error& reason)
{
    if (error)
        *error = reason;
}

// Prefixes stack outwards: adding "folder" and then "ORVIK_DRIVES" to "No such file" reads
// "ORVIK_DRIVES: folder: No such file". An unset error stays unset.
void Error::add_prefix(const std::string& prefix)
{
    text_ = prefix + ": " + text_;
}

}  // namespace orvik::platform
