// What a backup of the cartridge is asked for and what it found, and what it
// reports to: shared by the runs that read the whole cartridge.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "backup/chip_probe.h"
#include "cartridge/cartridge_header.h"
#include "backup/known_image.h"
#include "backup/verification.h"
#include "log/run_sink.h"

namespace orvik::backup {

// Where the size came from: the chips, the catalogue, --size, or the image a
// cartridge is compared with where nothing else tells it.
enum class SizeSource { FlashChips, Catalogue, Option, Image };

struct BackupRequest {
    // Empty: named after the list's entry for the image once it is read, or
    // else after the game, in the current folder.
    QString file;
    std::optional<std::uint32_t> size;  // given by the user; wins over what the cartridge tells
    bool replace = false;               // an existing file (a file or a link, nothing else) may be replaced
    std::vector<KnownImage> known;      // searched in order
    // Where the verified image goes instead of a file, when set (orvik-cart
    // writes it to standard output for "-"); false, with why, when it could not
    // take it.
    std::function<bool(const unsigned char* image, std::uint32_t size, QString* why)> deliver;
    // The files the lists of known images were read from: the image is never
    // written over one of them.
    std::vector<QString> lists;
};

struct BackupWarning {
    enum class Kind {
        SizeDisagrees,  // the size given is not what the chips or the catalogue tell
        Crc32Only,      // a known image has the same CRC-32 but another stronger hash
        Crc32Alone,     // a known image has the same CRC-32, and its list gives no stronger hash
    };
    Kind kind;
    std::uint32_t given = 0;  // SizeDisagrees
    std::uint32_t found = 0;
    SizeSource found_from = SizeSource::FlashChips;
    KnownImage image;  // Crc32Only, Crc32Alone
};

enum class BackupStatus {
    Written,
    NoReader,
    WindowUnreadable,  // "DUMP.ROM" could not be opened, or a read of it failed
    CommandFailed,     // a command file could not be written, so the chips' answer is not known (reason)
    NoHeader,          // the cartridge's header block is not one (a blank cartridge, or none)
    SizeUnknown,       // neither the chips nor the catalogue tell the size, and none was given
    FileExists,        // and it may not be replaced
    FileNotReplaceable,  // what has the name is no file or link, which replace leaves alone (reason says what)
    FileIsInput,         // the file is one of the lists of known images (reason names it)
    FileFailed,        // the image file could not be created or written
    WindowTooShort,    // "DUMP.ROM" ends before the cartridge does
    ReadsDiffer,       // two reads of the cartridge differ (the header's read among them)
    Stopped,           // the front end asked to stop; nothing was written
};

struct BackupOutcome {
    BackupStatus status = BackupStatus::NoReader;
    ChipProbe chips;
    QString title;                          // the catalogue's, else the header's
    cartridge::CartridgeInfo header;        // the header's fields and the catalogue's row, once read
    QDateTime started;                      // when the run began, in UTC
    std::optional<std::uint32_t> found_size;  // what the chips or the catalogue tell
    SizeSource size_source = SizeSource::FlashChips;
    std::uint32_t size = 0;  // the bytes read
    QString file;            // the image's path, as given or chosen
    // WindowTooShort: where "DUMP.ROM" ended; WindowUnreadable after the open:
    // where the read failed; ReadsDiffer: the first byte that differs, between
    // two whole reads or between the header read first and the image.
    std::uint32_t offset = 0;
    std::optional<ImageSums> sums;
    std::optional<KnownImage> verified;
    std::optional<KnownImage> bad_dump;  // not verified, but a list knows the image as a bad dump
    int passes = 0;  // whole reads of the cartridge begun
    std::int64_t read_ms = 0;  // the whole reads' time, every pass
    // The system's words: why the file failed, a read of "DUMP.ROM" failed, or
    // the reader could not be had.
    QString reason;
};

// The run's entries (ReaderBusy while another run holds the reader), its
// progress in bytes (Reading for the first whole read, Verifying for the
// second, which compares) and stop requests, which it honours between reads
// and while it waits for the reader; and its warnings.
class BackupObserver : public EntrySink {
public:
    virtual void warning(const BackupWarning& warning) = 0;
};

}  // namespace orvik::backup
