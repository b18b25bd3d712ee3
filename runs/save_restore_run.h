// A save file put onto the cartridge in the reader: the file read and
// checked before anything is sent, the chips identified, every record
// checked to lie on them and outside their system blocks, the blocks the
// records touch read twice and saved to a backup save file, and only then
// each of those blocks written through the flash procedure (read, patch,
// skip, program or erase and program, verify). Front ends watch it through
// the runs' sink, as they watch a flash run.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QString>

#include "runs/flash_run.h"
#include "saves/save_file.h"

namespace orvik::saves {

struct RestoreRequest {
    QString file;
    QString backup;  // empty: file's name with "-before-restore" before its extension
    // Asked once the backup is written and the blocks planned, as a flash
    // run asks it; not set: no question.
    std::function<bool(flash::FlashPlan&)> confirm;
    // Set for a save that goes with an image (--for): the image's header
    // fields, which the cartridge's must be, so another game's save is not
    // put onto it.
    QByteArray game_header = {};
};

enum class RestoreStatus {
    Restored,
    SaveUnreadable,    // refused: the save file could not be read
    SaveMalformed,     // refused: it is no save file (error names the record)
    NoReader,
    WindowUnreadable,  // "DUMP.ROM" could not be read before anything changed
    CommandFailed,     // a command file could not be written before anything changed
    NotFlash,          // refused: no chip answered a known identifier
    CommandsNotTaken,  // refused: a chip did not take the identifier read and reset as commands
    OffTheChips,       // refused: a record lies off the chips or in a system block (error)
    OtherGame,         // refused: the cartridge's header is not that of the image the save goes with
    BackupExists,      // refused
    BackupFailed,      // refused
    ReadsDiffer,       // two reads of the blocks differ: nothing changed
    Stopped,           // before any change, or after the block in progress
    DeviceFailed,      // a command file or a read failed once writing began
    BlockFailed,       // a block still differs after its second try
    EraseTimedOut,     // a block's erase did not end within the chips' time
    Protected,         // a block ignored every erase and program
    FinalDiffers,      // the last comparison of the blocks found a difference
    Declined,           // the plan was not confirmed: nothing changed, the backup is written
    ChangedWhileAsked,  // after the question the blocks no longer held what was backed up: nothing changed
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

// Progress as a flash run reports it, the blocks the save touches in place
// of the whole cartridge; the sink's stop request is asked between reads and
// between blocks.
RestoreOutcome run_save_restore(const RestoreRequest& request, EntrySink& sink);

// The flash run's status a restore's status is, for the words they share;
// none for a restore's own (SaveUnreadable, SaveMalformed, OffTheChips,
// OtherGame, Restored).
std::optional<flash::FlashStatus> flash_status_of(RestoreStatus status);

// "game-before-restore.ngf" beside "game.ngf".
QString restore_backup_name(const QString& file);

}  // namespace orvik::saves
