// A backup of the save on the cartridge in the reader: the cartridge read
// whole as a backup reads it, and the bytes that hold its save written to a
// save file in Mednafen's layout, whole or not at all. Front ends watch it
// through a BackupObserver, as they watch a backup.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "backup/backup_outcome.h"
#include "backup/known_image.h"
#include "saves/save_areas.h"
#include "saves/save_plan.h"

namespace orvik::saves {

struct SaveBackupRequest {
    QString file;
    // An image of the same game without a save; empty: the blocks games
    // usually save to, whole.
    QString clean;
    bool replace = false;  // an existing file (a file or a link, nothing else) may be replaced
    std::vector<backup::KnownImage> known;  // vouch for a cartridge read once, and name the clean image
    // Set for a save that goes with an image (--for): the image's header
    // fields, which the cartridge's must be, so a save is not put under
    // another game's name.
    QByteArray game_header = {};
};

enum class SaveBackupStatus {
    Written,
    Unread,           // the cartridge could not be read whole: read's status says why
    NotFlash,         // no flash chip answered, so the cartridge holds no save
    CleanUnreadable,  // the clean image could not be read
    CleanOtherSize,   // the clean image's size is not the cartridge's
    CleanOtherGame,   // the clean image's header is not the cartridge's
    OtherGame,        // the header of the image the save goes with is not the cartridge's
    Unplannable,      // no save file Mednafen loads can hold the differences (reason)
    FileExists,       // and it may not be replaced
    FileNotReplaceable,  // what has the name is no file or link, which replace leaves alone (reason says what)
    FileIsClean,      // the save file would be written over the clean image
    FileFailed,
    Stopped,
};

struct SaveSpan {
    std::uint32_t address;  // console address
    std::uint32_t size;
};

struct SaveBackupOutcome {
    SaveBackupStatus status = SaveBackupStatus::Unread;
    backup::BackupOutcome read;  // the cartridge's reads: chips, title, size, sums, verification
    QString file;
    QString clean;  // the clean image's path, as given
    std::uint32_t clean_size = 0;
    std::optional<backup::KnownImage> clean_known;  // the clean image's entry on a list
    std::vector<ChipBlock> blocks;   // without a clean image: the blocks taken
    std::vector<SaveSpan> records;   // written, in address order
    bool system_block_differs = false;  // from the clean image; left out all the same
    // The system's words for a file that failed; the planner's for Unplannable.
    QString reason;
};

SaveBackupOutcome run_save_backup(const SaveBackupRequest& request, backup::BackupObserver& observer);

}  // namespace orvik::saves
