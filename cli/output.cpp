#include "cli/output.h"

namespace orvik::cli {

void write_text(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void write_line(std::FILE* stream, const QString& text)
{
    write_text(stream, text + QLatin1Char('\n'));
}

}  // namespace orvik::cli
