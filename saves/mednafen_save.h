// Where Mednafen keeps the save of a NEO GEO Pocket game: in its save folder
// (filesys.path_sav of its mednafen.cfg, "sav" by default, under its base
// folder: MEDNAFEN_HOME, else HOME's ".mednafen", and on Windows, where
// neither is usually set, the folder mednafen.exe is in), named after the
// image it runs. It looks for "<image's name without its extension>.flash"
// first and, where that is not there, "<the same>.<MD5 of the image>.flash",
// which is where it writes a new save.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvik::saves {

struct MednafenSave {
    QString path;         // the save Mednafen loads for the image, there or not yet
    bool exists = false;  // path is there
    QStringList looked;   // the files Mednafen looks for, in its order, for a message that says where
    QByteArray header;    // the image's header fields, which the cartridge's must match
    // Why there is no path: the image could not be read or is no image, no
    // base folder could be found, or Mednafen is set to name saves in a way
    // this tool does not know. Empty otherwise.
    QString error;
};

MednafenSave mednafen_save_for(const QString& image);

// "looked for a.flash and a.0123….flash", for a message that says where.
QString looked_text(const MednafenSave& save);

}  // namespace orvik::saves
