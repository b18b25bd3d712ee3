// The reader diagnosis: a check a person runs with the reader they have, to
// attach to a report of a problem. It sends the reader its four commands and,
// to the cartridge, only the identifier-read and reset sequences, so nothing
// on the cartridge changes; it times each kind of command and the reads of
// the cartridge window, and asks what the tool relies on and cannot know
// without a real reader: what answers at chip 1's base, whether a command
// file written over in place is carried out, what the header holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "backup/chip_probe.h"
#include "log/run_sink.h"
#include "platform/platform.h"

namespace orvik {

struct DiagnosisRequest {
    QString version;  // the tool's
    char drive = 0;   // 'A' to 'Z', or 0 for the first reader the searches find
};

// The fastest, the middle and the slowest of a few tries, in microseconds.
struct TimeSpread {
    int tries = 0;  // that succeeded; none, and the times mean nothing
    double min_us = 0, median_us = 0, max_us = 0;
};

struct CommandTiming {
    std::uint16_t code;
    TimeSpread spread;  // the command file written, and its reply read where it has one
};

struct WindowRead {
    std::uint32_t size;       // asked, from offset 0
    std::uint32_t delivered;  // by the last try; less where the window ends before
    TimeSpread spread;
};

struct Diagnosis {
    QString version;
    QString system;  // the operating system and its kernel
    bool stopped = false;

    // The reader, as each search found it.
    bool letter_found = false;  // the letter scan, as Detect finds it
    bool label_found = false;   // the label search, as every cartridge command finds it
    bool same_drive = true;     // both found the same drive (when both found one)
    char drive = 0;             // the drive examined
    QString volume_label;
    platform::DriveType drive_type = platform::DriveType::Unknown;
    platform::DriveFacts facts;
    bool busy_elsewhere = false;  // another run kept the reader the whole wait
    QByteArray identity;          // the first bytes of the identity block
    std::optional<QByteArray> serial;
    std::optional<std::array<std::uint16_t, 4>> board_words;
    QString board;  // the model the words name, or empty

    std::vector<CommandTiming> commands;
    std::vector<WindowRead> reads;
    // A read of "DUMP.ROM" failed: the window cannot be relied on.
    bool window_failed = false;
    // A command file could not be written while the chips were asked.
    bool command_failed = false;

    // The cartridge: what answered the identifier read at 0 and at chip 1's base.
    bool cartridge_examined = false;
    backup::ChipProbe probe;
    // Through a command file written over in place: the identifier read and
    // the reset carried out (true), not carried out (false), or not asked
    // (no known flash chip, or a command file or read failed).
    std::optional<bool> rewritten_file_carried_out;
    bool header_read = false;
    QByteArray header;       // its first 64 bytes
    bool header_parsed = false;
    QString title;           // the catalogue's English title, else the header's
    std::int32_t game_number = 0;

    QStringList errors;  // the system's reasons for the steps that failed, each once
};

// Reports ReaderBusy and SystemError entries, and its steps as progress.
// The reader is locked for the run, as every run locks it.
Diagnosis run_diagnosis(const DiagnosisRequest& request, EntrySink& sink);

// How far the reader is ready, from what the diagnosis found.
enum class DiagnosisVerdict {
    NoReader,         // neither search found a reader
    ReaderBusy,       // another run kept it
    Stopped,          // the person stopped the check
    NotAnswering,     // a command file could not be written or a reply read
    NotLabelled,      // Detect finds it, the cartridge commands do not
    WindowUnreadable, // DUMP.ROM could not be read
    NoHeader,         // no cartridge header: an empty slot, a dirty contact, a blank cartridge
    BackupsOnly,      // backups work; no known flash chip answered, so writing is untested
    RewriteRefused,   // backups work; a command file written over was not carried out, so writing is refused
    Ready,            // backups and writing
};
DiagnosisVerdict diagnosis_verdict(const Diagnosis& diagnosis);
// The reader answered and its window could be read, whatever the cartridge:
// the check did its work.
bool reader_works(DiagnosisVerdict verdict);

}  // namespace orvik
