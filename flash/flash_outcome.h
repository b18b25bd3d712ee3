// What a run that writes the cartridge plans, asks and leaves: each block
// inside the range written, as planned and as it ended, and the run's
// outcome, which every front end words.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

#include "backup/chip_probe.h"
#include "device/chip_status.h"
#include "flash/image_check.h"

namespace orvik::flash {

// What a run is about to change: planned once the cartridge is backed up,
// before anything is erased or programmed.
struct FlashPlan {
    int blocks_to_erase = 0;
    std::uint64_t bytes_to_write = 0;  // bytes programmed, as planned
    QString backup;                    // the backup file, written
    // The image's system block differs from the cartridge's and, as the
    // request did not allow it, is left as it is: the answer may still ask
    // for it to be written too (write_system_block).
    bool system_block_differs = false;
    bool write_system_block = false;
};

// A block inside the image's range, as planned and as it ended.
struct BlockRecord {
    enum class Plan { Skip, Program, EraseAndProgram, LeftAlone };  // LeftAlone: the system block, not allowed
    enum class State {
        Untouched,     // not reached
        Skipped,       // it already held the image
        Written,       // written and read back equal
        Failed,        // may be half-written: it holds neither the old bytes nor the new
        Protected,     // it ignored every erase and program
        Interrupted,   // the device failed while it was being written, or a second stop request
                       // left it erased and unwritten: may be half-written
    };
    int chip = 0;
    int index = 0;             // among the chip's blocks
    std::uint32_t address = 0;  // cartridge address
    std::uint32_t size = 0;
    bool system = false;        // the chip's last block, which the console's system program tests
    Plan plan = Plan::Skip;
    State state = State::Untouched;
    std::uint32_t to_program = 0;  // bytes, as planned
};

enum class FlashStatus {
    Written,
    NoReader,
    ImageUnreadable,   // refused: the image file could not be read
    ImageEmpty,        // refused
    ImageTooLarge,     // refused: larger than the chips
    WindowUnreadable,  // "DUMP.ROM" could not be read before anything changed
    CommandFailed,     // a command file could not be written before anything changed
    NotFlash,          // refused: no chip answered a known identifier (a mask ROM, an unknown chip)
    CommandsNotTaken,  // refused: through the kept command file, a chip did not answer the identifier read and reset
    BackupExists,      // refused: the backup's name is taken
    BackupFailed,      // refused: the backup file could not be written
    ReadsDiffer,       // the two reads of the cartridge differ: nothing changed
    Stopped,           // a stop request: before any change, or after the block in progress
    DeviceFailed,      // a command file or a read failed once writing began: stopped at once
    BlockFailed,       // a block still differs after its second try
    EraseTimedOut,     // a block's erase did not end within the chips' time: the block failed
    Protected,         // a block ignored every erase and program
    FinalDiffers,      // the last comparison of the whole written range found a difference
    Declined,          // the plan was not confirmed: nothing changed, the backup is written
    ChangedWhileAsked,  // after the question the cartridge no longer held what was backed up: nothing changed
    NotAProgram,       // refused: the image does not look like a NEO GEO Pocket program (image_check)
    SaveFileGiven,     // refused: the image is a save file, whatever the request allows
    CartridgeChanged,  // a write again found the cartridge no longer holds what was last written: nothing changed
};

struct FlashOutcome {
    FlashStatus status = FlashStatus::NoReader;
    QString image;
    std::uint32_t image_size = 0;
    backup::ChipProbe probe;    // what the chips answered
    std::vector<std::uint32_t> chip_sizes;  // of the chips recognised, in order
    QString backup;             // the backup file's path, once chosen
    bool backup_written = false;
    // The backup does not look like a program: writing it back takes the
    // request's any_image (--force-image).
    bool backup_needs_any_image = false;
    bool changes_began = false;  // an erase or a program was sent
    std::vector<BlockRecord> blocks;  // the blocks inside the image's range, in order
    bool system_block_differs = false;  // and was left alone
    bool system_block_written = false;
    std::uint32_t bytes_programmed = 0;
    // How the reader showed a chip busy, as the status reads last saw it.
    device::BusyShown busy_shown = device::BusyShown::NotSeen;
    // ReadsDiffer, BlockFailed, FinalDiffers, ChangedWhileAsked, CartridgeChanged: the first cartridge address
    // that differs.
    std::uint32_t offset = 0;
    // The system's words, each once: why a file or a request failed.
    std::vector<QString> errors;
    QByteArray image_bytes;  // the image, once read
    ImageCheck image_check;  // of the image, once read
    // Written: what the whole cartridge holds now, for a write again (a watch).
    std::shared_ptr<const std::vector<unsigned char>> held;

    // The block that may be half-written, if any.
    const BlockRecord* half_written() const;

    // How the chips' system blocks ended, the worst of them: a block that
    // failed or was interrupted first, then one protected, written, left
    // alone, and unchanged (not reached, or already as the image).
    enum class SystemBlock { Unchanged, LeftAlone, Written, Protected, Interrupted, Failed };
    SystemBlock system_block() const;
    // Whether a system block may hold other bytes than before: written,
    // failed or interrupted. Putting the cartridge back must write it too.
    bool system_block_changed() const;
};

}  // namespace orvik::flash
