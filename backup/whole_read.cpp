/*
 * Carries out a whole cartridge read in steps that must be called in order: open, choose_size,
 * read. open claims the reader, probes the chips and keeps the header block; choose_size settles
 * outcome_.size from the probe's result, the catalogue or the caller; read fills a buffer of that
 * size and decides whether a second pass is needed. The steps share outcome_, where a failing step
 * leaves its status before returning false.
 */
#include "backup/whole_read.h"

#include <algorithm>
#include <chrono>

#include "backup/verification.h"
#include "device/cartridge_layout.h"
#include "device/cartridge_range.h"
#include "device/commands.h"
#include "device/discovery.h"
#include "device/reply_files.h"
#include "log/system_error.h"

namespace orvik::backup {

namespace {

// The parameter is signed and wide so that a negative or oversized number is refused rather than
// wrapped into a plausible one. 1572864 is a multiple of 1024; 1000 is not and is refused.
bool is_cartridge_size(std::int64_t size)
{
    return size > 0 && size % 1024 == 0 && size <= device::kLargestCartridge;
}

}  // namespace

WholeRead::WholeRead(BackupOutcome& outcome, BackupObserver& observer) : outcome_(outcome), observer_(observer) {}

bool WholeRead::open(cartridge::CartridgeInfo& info)
{
    outcome_.started = QDateTime::currentDateTimeUtc();
    if (!device::find_device("NGP"))
        return fail(BackupStatus::NoReader);
    platform::Error unclaimed;
    // The lock is kept in a member, so the claim outlasts open and covers the later reads. The
    // last callback lets a stop request end the wait for a busy reader.
    lock_.emplace(device::claim_reader(
        device::DriveSide::Label, [this] { observer_.entry({EntryKind::ReaderBusy}); }, &unclaimed,
        [this] { return stopping(); }));
    if (!lock_->held()) {
        outcome_.reason = systemErrorText(unclaimed);
        return fail(lock_->state() == device::ReaderLock::State::Stopped ? BackupStatus::Stopped
                                                                          : BackupStatus::NoReader);
    }
    // Each of the steps before the whole read takes a few requests of the reader.
    if (stopping())
        return fail(BackupStatus::Stopped);

    // The cartridge report's opening: the bare command, then a window read
    // whose bytes it does not use.
    alignas(4096) unsigned char block[cartridge::kHeaderBlockSize];
    device::send_bare_command();
    device::read_cartridge_window(block, sizeof block, 0);

    outcome_.chips = probe_flash_chips();
    if (stopping())
        return fail(BackupStatus::Stopped);
    // A command that did not reach the reader is said before anything is
    // concluded of the cartridge.
    if (outcome_.chips.commands_failed) {
        outcome_.reason = systemErrorText(outcome_.chips.reason);
        return fail(BackupStatus::CommandFailed);
    }
    platform::Error header_error;
    // If the probe could not read, the header read is skipped and header_error stays unset, so the
    // reason is then taken from the probe instead. A short read counts as a failure too.
    if (!outcome_.chips.read || device::read_cartridge_window(block, sizeof block, 0, &header_error) != sizeof block) {
        outcome_.reason = systemErrorText(outcome_.chips.read ? header_error : outcome_.chips.reason);
        return fail(BackupStatus::WindowUnreadable);
    }
    std::copy(block, block + sizeof block, header_);
    // True only when the probe gave no size and its first bytes equal the start of the header
    // block. std::equal gets no end for block, so block must be at least as long as chips.first.
    outcome_.chips.echoed =
        outcome_.chips.size == 0 && std::equal(outcome_.chips.first.begin(), outcome_.chips.first.end(), block);
    if (!cartridge::parse_cartridge_header(block, info))
        return fail(BackupStatus::NoHeader);
    outcome_.title = info.english_title;
    outcome_.header = info;
    return true;
}

// Must follow open, which fills in the chips and info. The catalogue's size and otherwise must
// pass is_cartridge_size; asked and the chips' size are taken as they come.
bool WholeRead::choose_size(const cartridge::CartridgeInfo& info, std::optional<std::uint32_t> asked,
                            std::optional<std::uint32_t> otherwise)
{
    // What the cartridge itself tells of its size: its flash chips, else the
    // catalogue's entry for its game.
    if (outcome_.chips.size > 0) {
        outcome_.found_size = outcome_.chips.size;
        outcome_.size_source = SizeSource::FlashChips;
    } else if (info.found == 1 && is_cartridge_size(info.size)) {
        outcome_.found_size = static_cast<std::uint32_t>(info.size);
        outcome_.size_source = SizeSource::Catalogue;
    }
    if (asked) {
        // The warning goes out before size_source becomes Option, because it must carry the source
        // of the size found. With chips telling 2097152 and 1048576 asked, it names both and
        // FlashChips, and then 1048576 is used.
        if (outcome_.found_size && *outcome_.found_size != *asked)
            observer_.warning({BackupWarning::Kind::SizeDisagrees, *asked, *outcome_.found_size,
                               outcome_.size_source, {}});
        outcome_.size = *asked;
        outcome_.size_source = SizeSource::Option;
    } else if (outcome_.found_size) {
        // size_source was already set together with found_size.
        outcome_.size = *outcome_.found_size;
    } else if (otherwise && is_cartridge_size(*otherwise)) {
        outcome_.size = *otherwise;
        outcome_.size_source = SizeSource::Image;
    } else {
        return fail(BackupStatus::SizeUnknown);
    }
    return true;
}

// The pass count picks the phase shown: the first pass is Reading, a later one Verifying. The
// order of the checks after the read decides which status wins: a difference, then a stop, then
// the read's own result.
bool WholeRead::read_pass(unsigned char* buffer, const std::function<bool(std::uint32_t, std::uint32_t)>& take_part)
{
    ++outcome_.passes;
    const RunPhase phase = outcome_.passes == 1 ? RunPhase::Reading : RunPhase::Verifying;
    observer_.progress(phase, 0, outcome_.size);
    std::uint32_t seen = 0;
    bool differs = false;
    platform::Error error;
    const device::RangeRead read = device::read_cartridge_range(
        buffer, outcome_.size, 0,
        [&](std::uint32_t bytes) {
            observer_.progress(phase, bytes, outcome_.size);
            // bytes is the running total, so seen turns it into a range. Totals of 65536 and then
            // 131072 hand over 0 to 65536 and 65536 to 131072.
            differs = !take_part(seen, bytes);
            seen = bytes;
            return !differs && !stopping();
        },
        &error);
    outcome_.reason = systemErrorText(error);
    if (differs)
        return fail(BackupStatus::ReadsDiffer);
    // A stop request may also be why a read failed.
    if (stopping())
        return fail(BackupStatus::Stopped);
    if (read.end == device::RangeEnd::Complete)
        return true;
    outcome_.offset = read.bytes;
    return fail(read.end == device::RangeEnd::FileEnded ? BackupStatus::WindowTooShort
                                                        : BackupStatus::WindowUnreadable);
}

bool WholeRead::read(const std::vector<KnownImage>& known)
{
    if (stopping())
        return fail(BackupStatus::Stopped);
    image_ = std::make_unique<platform::AlignedBuffer>(outcome_.size);
    unsigned char* image = image_->data();
    const auto began = std::chrono::steady_clock::now();
    // Records the time on success and failure alike. Its argument is evaluated first, so the time
    // covers a second pass made inside the call.
    const auto timed = [&](bool read) {
        outcome_.read_ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
        return read;
    };
    ImageSummer summer;
    // Hashing each part as it arrives saves another walk over the image. Nothing can differ on the
    // first pass, so the callback returns true.
    const bool read = read_pass(image, [&](std::uint32_t from, std::uint32_t to) {
        summer.add(image + from, to - from);
        return true;
    });
    if (!read)
        return timed(false);
    const std::uint32_t header_size = std::min<std::uint32_t>(sizeof header_, outcome_.size);
    // Done before the sums are stored or looked up, so an image whose start has changed since open
    // is never matched against the lists. The distance from header_ is the offset of the first
    // differing byte.
    const unsigned char* header_differs = std::mismatch(header_, header_ + header_size, image).first;
    if (header_differs != header_ + header_size) {
        outcome_.offset = static_cast<std::uint32_t>(header_differs - header_);
        return timed(fail(BackupStatus::ReadsDiffer));
    }
    outcome_.sums = summer.sums();
    const Verification verification = verify(*outcome_.sums, outcome_.size, known);
    for (const KnownImage& image_known : verification.crc32_only)
        observer_.warning({BackupWarning::Kind::Crc32Only, 0, 0, {}, image_known});
    for (const KnownImage& image_known : verification.crc32_alone)
        observer_.warning({BackupWarning::Kind::Crc32Alone, 0, 0, {}, image_known});
    outcome_.verified = verification.match;
    outcome_.bad_dump = verification.bad_dump;
    // A good match makes one pass enough. A known bad dump does not, and goes on to the second
    // read.
    if (outcome_.verified)
        return timed(true);

    // Nothing vouches for the image, so a second read must give the same bytes.
    platform::AlignedBuffer again(outcome_.size);
    // Each part is compared as it arrives, so the pass ends at the first part that differs. The
    // offset set here stays in outcome_, since read_pass sets its own only when the read itself
    // falls short.
    return timed(read_pass(again.data(), [&](std::uint32_t from, std::uint32_t to) {
        const unsigned char* differing = std::mismatch(image + from, image + to, again.data() + from).first;
        if (differing == image + to)
            return true;
        outcome_.offset = static_cast<std::uint32_t>(differing - image);
        return false;
    }));
}

}  // namespace orvik::backup
