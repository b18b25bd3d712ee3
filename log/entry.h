// What a run reports: one entry at a time, each saying what it is and carrying
// what the run learned, so that every front end words it in its own way.
#pragma once

#include <cstdint>

#include <QString>

namespace orvik {

enum class EntryKind {
    // The detection run.
    OpeningDevice,      // "Open device..."
    NoDevice,           // no drive holds a readable identity
    VolumeLabel,        // text: the drive's volume label
    Firmware,           // text: the identity text
    ReadingSerial,      // "Read serial number..."
    SerialNumber,       // text: the serial number's digits
    BoardModel,         // text: the name of the board model the words matched
    BoardWordsHeading,  // "FW: ", before the words of a board no model matched
    BoardWord,          // number: one board word
    // The cartridge report.
    NoLabelledDevice,   // no drive has the reader's label and identity
    DeviceHeading,      // "--Device information--"
    DeviceName,         // text: the identity text
    IdentifierUnread,   // the flash identifier could not be read
    FlashHeading,       // "--Flash cart information--"
    BrisekFlash,        // the flash cartridge type Brisek
    OrvikV1Flash,       // the flash cartridge type Orvik V1
    FlashSize,          // "Flash size: 32mbit."
    HeaderUnreadable,   // the header's magic text did not match
    BlankCartridge,     // erased flash, or an empty slot
    GameHeading,        // "--Game cart information--"
    EnglishTitle,       // text: the catalogue's English title
    NativeTitle,        // text: the catalogue's Japanese title
    HeaderTitle,        // text: the title the header holds
    GameSize,           // number: the image size in bytes
    System,             // text: "Color" or "Monochrome"
    // Both runs.
    Gap,                // an empty line
    Separator,          // the rule that closes a report
    // What the window never showed; a terminal shows it beside the log.
    WaitingForReader,   // no reader yet, and the run waits for one
    ReaderBusy,         // another run holds the reader, and this one waits for it a while
    SystemError,        // text: the system's reason, after the file's name
};

struct Entry {
    EntryKind kind;
    QString text{};           // from the device, the cartridge or the run, shown as the characters it is
    std::int64_t number = 0;  // a board word, a size in bytes
};

// Who an entry is for.
enum class Audience {
    Log,     // the run's log, in the window and on a terminal
    Notice,  // a terminal, beside the log: the window does not show it
    Detail,  // only --verbose and the JSON
};

Audience audience(EntryKind kind);

}  // namespace orvik
