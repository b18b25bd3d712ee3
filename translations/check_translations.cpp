// check_translations FILE...: each translation file's problems, a line each
// on standard error; exits 1 when a file has any.
#include <cstdio>

#include <QFile>

#include "translations/ts_check.h"

int main(int argc, char** argv)
{
    bool fit = true;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(file.errorString()));
            fit = false;
            continue;
        }
        for (const QString& problem : orvik::translation_problems(file.readAll())) {
            std::fprintf(stderr, "%s: %s\n", argv[i], problem.toUtf8().constData());
            fit = false;
        }
    }
    return fit ? 0 : 1;
}
