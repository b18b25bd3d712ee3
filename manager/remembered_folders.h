// The folders the person last chose files in, kept across sessions: where
// the next file dialog opens, and where the backup before a change goes.
#pragma once

#include <QString>

namespace orvik::manager {

class RememberedFolders {
public:
    // Where a file dialog opens: the folder of the last file chosen, at
    // first the documents folder (or home).
    QString files() const;
    // A file chosen in a dialog (or dropped): its folder is the next one.
    void chose(const QString& file);

    // Where the backup before a change of the cartridge goes: the folder a
    // backup was last moved to, else the folder of source (the file written
    // from), else the documents folder; the first that exists and can be
    // written, so that an image in a read-only folder can be written too.
    QString backups(const QString& source) const;
    // The person moved a backup to file: its folder takes the next ones.
    void movedBackupTo(const QString& file);
};

}  // namespace orvik::manager
