#include "cli/output.h"

#include <cerrno>

namespace orvik::cli {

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
