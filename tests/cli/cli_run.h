// Runs orvik-cart's front end in process and keeps what it wrote.
#pragma once

#include <cstdio>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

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

#ifndef _WIN32
// Runs the front end with standard error on a pseudo-terminal, as from a
// shell; err is what was drawn there.
inline CliRun run_cli_on_terminal(const QStringList& arguments)
{
    CliRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return run;
    std::FILE* terminal = std::fopen(ptsname(master), "w");
    if (!terminal)
        return run;
    std::FILE* out = std::tmpfile();
    run.status = cli::run_front_end(QStringList{QStringLiteral("orvik-cart")} + arguments, out, terminal);
    std::fclose(terminal);
    std::string drawn;
    char chunk[4096];
    for (ssize_t n; (n = read(master, chunk, sizeof chunk)) > 0;)
        drawn.append(chunk, static_cast<std::size_t>(n));
    close(master);
    run.out = drained(out);
    run.err = QString::fromStdString(drawn);
    return run;
}
#endif

}  // namespace orvik::test
