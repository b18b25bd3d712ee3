/*
 * Keeps two folders in QSettings, one for file dialogs and one for backups, and checks them at
 * each lookup, as either may have gone since it was stored. One that fails the check is passed
 * over but stays stored.
 */
#include "manager/remembered_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace orvik::manager {

namespace {

const QString kFiles = QStringLiteral("folders/files");
const QString kBackups = QStringLiteral("folders/backups");

QString documents()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

bool usable(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

}  // namespace

QString RememberedFolders::files() const
{
    const QString folder = QSettings().value(kFiles).toString();
    // Being able to write there is not asked, unlike for backups.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : documents();
}

void RememberedFolders::chose(const QString& file)
{
    // Absolute, so it does not hang on a later session's working directory.
    QSettings().setValue(kFiles, QFileInfo(file).absolutePath());
}

QString RememberedFolders::backups(const QString& source) const
{
    for (const QString& folder : {QSettings().value(kBackups).toString(), QFileInfo(source).absolutePath(), documents()}) {
        if (usable(folder))
            return folder;
    }
    // The last resort, returned without the usable check.
    return QDir::homePath();
}

void RememberedFolders::movedBackupTo(const QString& file)
{
    QSettings().setValue(kBackups, QFileInfo(file).absolutePath());
}

}  // namespace orvik::manager
