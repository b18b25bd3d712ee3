#include "flash/backup_name.h"

#include "backup/image_name.h"

namespace orvik::flash {

QString backup_file_name(const cartridge::CartridgeInfo& info, const std::optional<backup::KnownImage>& verified)
{
    QString name = backup::backup_file_name(verified, info);
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("-before-flash"));
}

}  // namespace orvik::flash
