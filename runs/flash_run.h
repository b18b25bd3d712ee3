// Writing an image onto the rewritable cartridge in the reader: the chips
// identified, the whole cartridge backed up (read twice, compared, written to
// a file whole) before anything changes, then block by block, in ascending
// order, only what differs, each block read back and compared, and the whole
// written range compared once more at the end. Front ends watch it through
// the runs' sink (its progress, the block being written, the reader's wait,
// and its stop request) and show its outcome in their own way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "backup/known_image.h"
#include "flash/flash_outcome.h"
#include "log/run_sink.h"

namespace orvik::flash {

struct FlashRequest {
    QString image;         // the file to write
    QString backup;        // empty: the backup's own name for the cartridge, with "-before-flash"
    bool system_block = false;  // the console's system block may be written too
    // Asked once with the plan, on the run's thread, while the run holds the
    // reader; false ends the run Declined with nothing changed. After a yes
    // the cartridge is read once more and must still be what was backed up,
    // for a question may stay open while the cartridge is swapped. Not set:
    // no question.
    std::function<bool(FlashPlan&)> confirm;
    // Name the backup, where none is given, after the entry of these lists
    // that vouches for what the cartridge holds.
    std::vector<backup::KnownImage> known = {};
    // Written even where it does not look like a NEO GEO Pocket program
    // (flash/image_check.h), a save file among them: a backup of whatever
    // the cartridge held must go back as it is.
    bool any_image = false;
    // Asked on the run's thread, before anything is sent, where the image
    // does not look like a program and any_image is not set: true writes it
    // all the same. Not set: it is refused. A save file is refused unasked.
    std::function<bool(const ImageCheck&)> write_anyway = {};
    // The image's bytes, where the caller has read them already (a watch,
    // which waits until they hold still); otherwise image is read.
    std::optional<QByteArray> bytes = {};
    // A write again of a cartridge this tool wrote (a watch): what the whole
    // cartridge must hold. No backup is made (backup names the one made
    // before); one read must find exactly these bytes, or the run ends
    // CartridgeChanged with nothing changed.
    std::shared_ptr<const std::vector<unsigned char>> expected = {};
};

// Progress: the backup's two reads (Reading, Verifying), the blocks written
// (Erasing, Writing, ReadingBack, each block announced by its address, in
// bytes programmed of all planned) and the last comparison (Comparing). The
// sink's stop request is asked between reads and between blocks: the block
// in progress is finished.
FlashOutcome run_flash(const FlashRequest& request, EntrySink& sink);

}  // namespace orvik::flash
