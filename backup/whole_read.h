// What every run that reads the whole cartridge does: it finds the reader and
// holds it, makes the cartridge report's opening, asks the flash chips who
// they are and reads the header; then it reads the cartridge whole, checked
// against lists of known images or read a second time and compared.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backup/backup_outcome.h"
#include "cartridge/cartridge_header.h"
#include "device/reader_lock.h"
#include "platform/aligned_buffer.h"
#include "platform/run_scope.h"

namespace orvik::backup {

class WholeRead {
public:
    // Facts and failures go to outcome, which outlives this; the observer
    // takes the entries and progress and is asked between reads whether to stop.
    WholeRead(BackupOutcome& outcome, BackupObserver& observer);

    // Finds and holds the reader, probes the chips (outcome's chips) and reads
    // the header into info (outcome's title). False, with outcome's status
    // (NoReader, Stopped, CommandFailed, WindowUnreadable or NoHeader), when any
    // of it fails.
    bool open(cartridge::CartridgeInfo& info);
    // outcome's size: asked, with a warning where the chips or the catalogue
    // tell another; else what they tell; else otherwise, where it is a
    // cartridge's size. False, with outcome's status SizeUnknown, when none
    // tells it.
    bool choose_size(const cartridge::CartridgeInfo& info, std::optional<std::uint32_t> asked,
                     std::optional<std::uint32_t> otherwise = std::nullopt);
    // Reads outcome's size bytes into image(), with the sums and the known
    // image they match in outcome (and the time taken), and a second read
    // where none does. False,
    // with outcome's status, when the reads fail, differ (the header read
    // first among them) or are stopped.
    bool read(const std::vector<KnownImage>& known);
    // The image read, outcome's size bytes.
    const unsigned char* image() const { return image_->data(); }
    bool stopping() const { return observer_.stop_requested(); }

private:
    // One whole read into buffer, handing each part that arrives, from and to
    // an offset, to take_part, which returns false where the part differs
    // from an earlier read.
    bool read_pass(unsigned char* buffer, const std::function<bool(std::uint32_t, std::uint32_t)>& take_part);
    bool fail(BackupStatus status)
    {
        outcome_.status = status;
        return false;
    }

    BackupOutcome& outcome_;
    BackupObserver& observer_;
    const platform::RunScope scope_;
    std::optional<device::ReaderLock> lock_;
    // The header as read first: it decided the size and the names, so the
    // image must hold the same.
    unsigned char header_[cartridge::kHeaderBlockSize] = {};
    std::unique_ptr<platform::AlignedBuffer> image_;
};

}  // namespace orvik::backup
