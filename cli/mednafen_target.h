// The save file backup-save and restore-save work on where --for IMAGE names
// the image the save goes with: Mednafen's own save of IMAGE when no FILE is
// given, and in every case the header the cartridge's must match.
#pragma once

#include <QByteArray>
#include <QString>

#include "cli/options.h"

namespace orvik::cli {

struct SaveTarget {
    QString file;             // empty, with refusal set, where there is none
    QByteArray game_header;   // IMAGE's header fields; empty without --for
    bool mednafen = false;    // file is Mednafen's save of IMAGE
    QString refusal;          // why the command cannot go on (exit 2), in one line
};

// backup-save: FILE, else where Mednafen looks for IMAGE's save, its folder
// made where it is missing.
SaveTarget backup_save_target(const Options& options);
// restore-save: FILE, else Mednafen's save of IMAGE, which must be there.
SaveTarget restore_save_target(const Options& options);

}  // namespace orvik::cli
