// A save file put onto the cartridge in the reader: the file read and
// checked before anything is sent, the chips identified, every record
// checked to lie on them and outside their system blocks, the blocks the
// records touch read twice and saved to a backup save file, and only then
// each of those blocks written through the flash procedure (read, patch,
// skip, program or erase and program, verify). Front ends watch it through a
// FlashObserver, as they watch a flash run.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QString>

#include "flash/flash_run.h"
#include "saves/save_file.h"

namespace orvik::saves {

struct RestoreRequest {
    QString file;
    QString backup;  // empty: file's name with "-before-restore" before its extension
    std::function<bool()> stop_requested;  // asked between reads and between blocks
};

enum class RestoreStatus {
    Restored,
    SaveUnreadable,    // refused: the save file could not be read
    SaveMalformed,     // refused: it is no save file (error names the record)
    NoReader,
    WindowUnreadable,  // "DUMP.ROM" could not be read before anything changed
    NotFlash,          // refused: no chip answered a known identifier
    CommandsNotTaken,  // refused: a chip did not take the identifier read and reset as commands
    OffTheChips,       // refused: a record lies off the chips or in a system block (error)
    BackupExists,      // refused
    BackupFailed,      // refused
    ReadsDiffer,       // two reads of the blocks differ: nothing changed
    Stopped,           // before any change, or after the block in progress
    DeviceFailed,      // a command file or a read failed once writing began
    BlockFailed,       // a block still differs after its second try
    Protected,         // a block ignored every erase and program
    FinalDiffers,      // the last comparison of the blocks found a difference
};

struct RestoreOutcome {
    RestoreStatus status = RestoreStatus::NoReader;
    QString file;
    std::optional<SaveLayout> layout;  // once read
    std::size_t records = 0;
    // SaveUnreadable: the system's words; SaveMalformed, OffTheChips: what is
    // wrong, naming the record.
    QString error;
    SaveLayout backup_layout = SaveLayout::Mednafen;  // RACE's where Mednafen's cannot hold the blocks
    // The chips, the backup's path, the blocks touched as planned and as they
    // ended, what changed, the first difference and the system's words, as a
    // flash run keeps them.
    flash::FlashOutcome writing;
};

RestoreOutcome run_save_restore(const RestoreRequest& request, flash::FlashObserver& observer);

// "game-before-restore.ngf" beside "game.ngf".
QString restore_backup_name(const QString& file);

}  // namespace orvik::saves
