#include "data/window_icon.h"

// Outside any namespace, as Qt asks of resource initialisation.
static void init_icon_resources()
{
    Q_INIT_RESOURCE(orvik_icons);
}

namespace orvik {

QIcon window_icon(const QString& id)
{
    init_icon_resources();
    QIcon built_in;
    for (const int size : {48, 128})
        built_in.addFile(QStringLiteral(":/icons/%1-%2.png").arg(id).arg(size), QSize(size, size));
    return QIcon::fromTheme(id, built_in);
}

}  // namespace orvik
