#include "cli/output.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#endif

namespace orvik::cli {

namespace {

#ifdef _WIN32
// The console a stream writes to, when it is one.
HANDLE console_of(std::FILE* stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// A console shows characters, not bytes: UTF-8 written to it would show in
// its code page (é as Ã©), so the text goes to it as UTF-16. Pipes and files
// get UTF-8 as everywhere else.
int write_console(HANDLE console, std::FILE* stream, const QString& text)
{
    // What the C stream still holds (the progress bar's) comes first.
    errno = 0;
    if (std::fflush(stream) != 0)
        return errno != 0 ? errno : EIO;
    // Consoles take a bounded amount in one call; no pair of surrogates is split.
    constexpr int kMostAtOnce = 8192;
    const auto* units = reinterpret_cast<const wchar_t*>(text.utf16());
    for (int done = 0; done < text.size();) {
        int count = std::min(kMostAtOnce, text.size() - done);
        if (count < text.size() - done && text.at(done + count - 1).isHighSurrogate())
            --count;
        DWORD written = 0;
        if (!WriteConsoleW(console, units + done, static_cast<DWORD>(count), &written, nullptr) || written == 0)
            return EIO;
        done += static_cast<int>(written);
    }
    return 0;
}
#endif

}  // namespace

int write_bytes(std::FILE* stream, const char* bytes, std::size_t size)
{
    errno = 0;
    const bool written = std::fwrite(bytes, 1, size, stream) == size;
    if (std::fflush(stream) == 0 && written)
        return 0;
    // The C library may fail a stream without saying why.
    return errno != 0 ? errno : EIO;
}

int write_text(std::FILE* stream, const QString& text)
{
#ifdef _WIN32
    if (const HANDLE console = console_of(stream))
        return write_console(console, stream, text);
#endif
    const QByteArray bytes = text.toUtf8();
    return write_bytes(stream, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int write_line(std::FILE* stream, const QString& text)
{
    return write_text(stream, text + QLatin1Char('\n'));
}

void Output::text(const QString& text)
{
    const int error = write_text(stream_, text);
    if (error_ == 0)
        error_ = error;
}

void Output::line(const QString& text)
{
    this->text(text + QLatin1Char('\n'));
}

}  // namespace orvik::cli
