/*
 * Works out which save file Mednafen would load for an image, without writing anything. The image
 * is read and checked first, then the base folder is found, then the settings file there supplies
 * the naming pattern and the save folder. From these come two candidate paths, and the disk
 * decides between them. A failure at one step fills the error text and returns early, so the path
 * stays empty whenever error is set.
 */
#include "saves/mednafen_save.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "backup/system_path.h"
#include "device/cartridge_layout.h"
#include "files/input_file.h"
#include "flash/image_check.h"
#include "log/system_error.h"
#include "saves/image_md5.h"

namespace orvik::saves {

namespace {

struct MednafenWords {
    Q_DECLARE_TR_FUNCTIONS(MednafenWords)
};

// The licence text, the start address, the game's number, version and
// system, and its title: what tells one game and version from another.
constexpr int kHeaderFields = 0x40;
// Mednafen's own settings file is small; a larger one is not its.
constexpr std::size_t kLargestSettings = 4 * 1024 * 1024;
const QString kDefaultFolder = QStringLiteral("sav");
const QString kDefaultNaming = QStringLiteral("%f.%M%x");

// One of the two is filled: a path with no error, or an error with no path.
struct BaseFolder {
    QString path;  // empty: none found
    QString error;
};

// Where Mednafen keeps its data, as it decides it.
BaseFolder base_folder()
{
    // MEDNAFEN_HOME is taken as the folder itself; only the HOME route below adds ".mednafen".
    const QString home = qEnvironmentVariable("MEDNAFEN_HOME");
    if (!home.isEmpty())
        return {home, {}};
    QString user = qEnvironmentVariable("HOME");
#ifndef _WIN32
    if (user.isEmpty()) {
        // getpwuid gives null for a user id with no entry; user then stays empty and the error at
        // the end is reached.
        if (const passwd* entry = getpwuid(getuid()))
            user = QFile::decodeName(entry->pw_dir);
    }
#endif
    if (!user.isEmpty())
        return {QDir(user).filePath(QStringLiteral(".mednafen")), {}};
#ifdef _WIN32
    // Reached only with HOME empty too, so a HOME set on Windows wins over the program's own
    // folder.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("mednafen"));
    if (!program.isEmpty())
        return {QFileInfo(program).absolutePath(), {}};
    return {{}, MednafenWords::tr("Mednafen's folder could not be found: MEDNAFEN_HOME and HOME are not set and no "
                               "mednafen.exe is on the PATH. Set MEDNAFEN_HOME to the folder Mednafen is in.")};
#else
    return {{}, MednafenWords::tr("Mednafen's folder could not be found: MEDNAFEN_HOME and HOME are not set and the "
                               "user has no home folder. Set MEDNAFEN_HOME to Mednafen's folder.")};
#endif
}

// A setting of Mednafen's settings file ("name value" a line), or fallback
// where the file or the setting is not there.
QString setting(const QString& settings_file, const QString& name, const QString& fallback)
{
    std::string bytes;
    platform::Error error;
    // A failed read of whatever kind counts as no setting, so a Mednafen that has no settings file
    // yet gets the defaults.
    if (!files::read_input_file(backup::system_path(settings_file), kLargestSettings, &bytes, &error))
        return fallback;
    // The space is part of the match, so that a longer setting name starting with the same letters
    // is not taken for this one.
    const QString prefix = name + QLatin1Char(' ');
    for (const QString& line : QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())).split(QLatin1Char('\n'))) {
        // The first matching line wins. Trimming also drops the carriage return that splitting at
        // the newline leaves in a file with Windows line ends.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return fallback;
}

}  // namespace

MednafenSave mednafen_save_for(const QString& image)
{
    MednafenSave save;
    std::string bytes;
    platform::Error unread;
    if (!files::read_input_file(backup::system_path(image), device::kLargestCartridge, &bytes, &unread)) {
        save.error = MednafenWords::tr("%1 could not be read: %2.").arg(image, systemErrorText(unread));
        return save;
    }
    const QByteArray contents(bytes.data(), static_cast<int>(bytes.size()));
    // An empty image must stop here, before its header is taken and its MD5 becomes part of a file
    // name.
    if (contents.isEmpty() || contents.size() > static_cast<int>(device::kLargestCartridge)) {
        save.error = MednafenWords::tr("%1 is no image of a cartridge: it holds %L2 bytes.").arg(image).arg(contents.size());
        return save;
    }
    // A save file picked by mistake would otherwise get a path derived from its own name and
    // contents.
    if (flash::check_image(reinterpret_cast<const unsigned char*>(contents.constData()),
                           static_cast<std::size_t>(contents.size()))
            .save_file()) {
        save.error = MednafenWords::tr("%1 is a save file, not the image Mednafen runs.").arg(image);
        return save;
    }
    // Set before the folder is looked for, so it is filled even when one of the later steps
    // reports an error. For an image shorter than 0x40 bytes, left() returns all there is.
    save.header = contents.left(kHeaderFields);

    const BaseFolder base = base_folder();
    if (base.path.isEmpty()) {
        save.error = base.error;
        return save;
    }
    const QString settings = QDir(base.path).filePath(QStringLiteral("mednafen.cfg"));
    const QString naming = setting(settings, QStringLiteral("filesys.fname_sav"), kDefaultNaming);
    // The names built below follow the default pattern only. With another pattern they could point
    // at a file Mednafen does not use, so this ends with an error instead.
    if (naming != kDefaultNaming) {
        save.error = MednafenWords::tr("Mednafen is set to name saves \"%1\" (filesys.fname_sav in %2); only its "
                                    "default, %3, is known here.")
                         .arg(naming, QDir::toNativeSeparators(settings), kDefaultNaming);
        return save;
    }
    // A relative folder is under the base folder.
    const QDir folder(QDir(base.path).filePath(setting(settings, QStringLiteral("filesys.path_sav"), kDefaultFolder)));
    // Only the last extension goes: "game.v1.ngc" gives "game.v1".
    const QString name = QFileInfo(image).completeBaseName();
    save.looked = QStringList{
        folder.filePath(name + QStringLiteral(".flash")),
        folder.filePath(QStringLiteral("%1.%2.flash").arg(name, QString::fromLatin1(image_md5_hex(contents))))};
    const QFileInfo first(save.looked.front());
    // exists() follows a symbolic link and is false when its target is gone; isSymLink() makes
    // such a link count as there, since the name is taken.
    save.exists = first.exists() || first.isSymLink();
    // With the plain name absent, the path is the MD5 name whether or not that file exists, and
    // the check below only sets the flag.
    save.path = save.exists ? save.looked.front() : save.looked.back();
    if (!save.exists) {
        const QFileInfo second(save.path);
        save.exists = second.exists() || second.isSymLink();
    }
    return save;
}

QString looked_text(const MednafenSave& save)
{
    QStringList files;
    for (const QString& file : save.looked)
        files << QDir::toNativeSeparators(file);
    // The list is empty when an error came before the names were built, so its size is tested
    // before both entries are read.
    return files.size() == 2 ? MednafenWords::tr("looked for %1 and %2").arg(files.at(0), files.at(1))
                             : MednafenWords::tr("looked for %1").arg(files.join(QStringLiteral(", ")));
}

}  // namespace orvik::saves
