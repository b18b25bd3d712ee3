// Runs orvik-cart's front end in process and keeps what it wrote.
#pragma once

#include <cstdio>
#include <string>

#include <QString>
#include <QStringList>

#include "cli/front_end.h"

namespace orvik::test {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

inline QString drained(std::FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    std::string bytes;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stream)) > 0;)
        bytes.append(chunk, n);
    std::fclose(stream);
    return QString::fromStdString(bytes);
}

// arguments without the program's name.
inline CliRun run_cli(const QStringList& arguments)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CliRun run;
    run.status = cli::run_front_end(QStringList{QStringLiteral("orvik-cart")} + arguments, out, err);
    run.out = drained(out);
    run.err = drained(err);
    return run;
}

}  // namespace orvik::test
