/*
 * Builds the default name for the backup made before a flash, and finds a path for it that nothing
 * occupies by counting up from 2.
 */
#include "flash/backup_name.h"

#include <QFileInfo>

#include "backup/image_name.h"

namespace orvik::flash {

QString backup_file_name(const cartridge::CartridgeInfo& info, const std::optional<backup::KnownImage>& verified)
{
    QString name = backup::backup_file_name(verified, info);
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("-before-flash"));
}

bool name_taken(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is missing, so isSymLink() has to catch
    // that case.
    return info.exists() || info.isSymLink();
}

QString free_path(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString folder = path.left(path.size() - name.size());
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot alone starts no extension: ".ngc" stays whole as the stem.
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString free = path;
    for (int n = 2; name_taken(free); ++n)
        free = folder + QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
    return free;
}

}  // namespace orvik::flash
