// Comparing the cartridge in the reader with an image file: the cartridge
// read as a backup reads it (the same commands; a second read where no list
// of known images vouches for the first), then compared byte for byte, the
// differences told by the cartridge's blocks. Front ends watch it through a
// BackupObserver, as they watch a backup.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "backup/backup_outcome.h"

namespace orvik {

struct VerifyRequest {
    QString image;
    std::optional<std::uint32_t> size;    // given by the user; wins over what the cartridge tells
    std::vector<backup::KnownImage> known;  // vouch for a cartridge read once, and name it
};

enum class VerifyStatus {
    Same,
    Different,
    ImageUnreadable,  // the image could not be read, is empty or is larger than any cartridge (reason)
    Unread,           // the cartridge could not be read whole: read's status says why
};

// A block of the cartridge (a flash chip's, or 64 KiB of a cartridge
// without known chips) in which the two differ.
struct DifferingBlock {
    int chip = -1;  // -1 where the cartridge has no known flash chips
    int block = 0;  // the chip's block, or the 64 KiB unit
    std::uint32_t address = 0;
    std::uint32_t size = 0;
    std::uint32_t first = 0;  // the first byte that differs
    std::uint32_t bytes = 0;  // how many differ
};

// The bytes one of the two holds past the other's end.
struct Beyond {
    std::uint32_t from = 0;
    std::uint32_t size = 0;
    bool erased = false;  // every byte 0xFF
    bool zero = false;    // every byte 0
};

struct VerifyOutcome {
    VerifyStatus status = VerifyStatus::Unread;
    backup::BackupOutcome read;  // the cartridge's reads: chips, title, size, sums, verification
    QString image;
    std::uint32_t image_size = 0;
    std::optional<backup::ImageSums> image_sums;
    std::vector<DifferingBlock> blocks;  // in address order, every one
    std::optional<Beyond> cartridge_beyond;  // the cartridge is larger than the image
    std::optional<Beyond> image_beyond;      // the image is larger than the cartridge
    QString reason;  // ImageUnreadable: why
};

// The image is read first: one that cannot be is refused before the reader is touched.
VerifyOutcome run_verify(const VerifyRequest& request, backup::BackupObserver& observer);

}  // namespace orvik
