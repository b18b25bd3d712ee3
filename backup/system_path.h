// A path as the files library takes it: the system's bytes on Linux, UTF-8 on Windows.
#pragma once

#include <string>

#include <QFile>
#include <QString>

namespace orvik::backup {

inline std::string system_path(const QString& path)
{
#ifdef _WIN32
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace orvik::backup
