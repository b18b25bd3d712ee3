#include "backup/backup_run.h"

#include <algorithm>
#include <functional>

#include "backup/image_name.h"
#include "backup/system_path.h"
#include "cartridge/cartridge_header.h"
#include "device/cartridge_layout.h"
#include "device/cartridge_range.h"
#include "device/commands.h"
#include "device/discovery.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "files/whole_file.h"
#include "log/system_error.h"
#include "platform/aligned_buffer.h"
#include "platform/run_scope.h"

namespace orvik::backup {

namespace {

bool is_cartridge_size(std::int64_t size)
{
    return size > 0 && size % 1024 == 0 && size <= device::kLargestCartridge;
}

// What the cartridge itself tells of its size: its flash chips, else the
// catalogue's entry for its game.
void find_size(const cartridge::CartridgeInfo& info, BackupOutcome& outcome)
{
    if (outcome.chips.size > 0) {
        outcome.found_size = outcome.chips.size;
        outcome.size_source = SizeSource::FlashChips;
    } else if (info.found == 1 && is_cartridge_size(info.size)) {
        outcome.found_size = static_cast<std::uint32_t>(info.size);
        outcome.size_source = SizeSource::Catalogue;
    }
}

class Backup {
public:
    Backup(const BackupRequest& request, BackupObserver& observer) : request_(request), observer_(observer) {}

    BackupOutcome run();

private:
    bool stopping() { return observer_.stop_requested(); }
    // Reads the whole cartridge into buffer, handing each part that arrives,
    // from and to an offset, to take_part; it returns false where the part
    // differs from an earlier read. Sets the outcome's status and returns false
    // when the read does not complete.
    bool read_whole(unsigned char* buffer, const std::function<bool(std::uint32_t, std::uint32_t)>& take_part);
    BackupOutcome& finish(BackupStatus status)
    {
        outcome_.status = status;
        return outcome_;
    }

    const BackupRequest& request_;
    BackupObserver& observer_;
    BackupOutcome outcome_;
};

bool Backup::read_whole(unsigned char* buffer, const std::function<bool(std::uint32_t, std::uint32_t)>& take_part)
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
            differs = !take_part(seen, bytes);
            seen = bytes;
            return !differs && !stopping();
        },
        &error);
    outcome_.reason = systemErrorText(error);
    if (differs) {
        finish(BackupStatus::ReadsDiffer);
        return false;
    }
    // A stop request may also be why a read failed.
    if (stopping()) {
        finish(BackupStatus::Stopped);
        return false;
    }
    if (read.end == device::RangeEnd::Complete)
        return true;
    outcome_.offset = read.bytes;
    finish(read.end == device::RangeEnd::FileEnded ? BackupStatus::WindowTooShort : BackupStatus::WindowUnreadable);
    return false;
}

BackupOutcome Backup::run()
{
    const platform::RunScope scope;
    if (!device::find_device("NGP"))
        return finish(BackupStatus::NoReader);
    platform::Error unclaimed;
    const device::ReaderLock lock = device::claim_reader(
        device::DriveSide::Label, [this] { observer_.entry({EntryKind::ReaderBusy}); }, &unclaimed,
        [this] { return stopping(); });
    if (!lock.held()) {
        outcome_.reason = systemErrorText(unclaimed);
        return finish(lock.state() == device::ReaderLock::State::Stopped ? BackupStatus::Stopped
                                                                         : BackupStatus::NoReader);
    }
    // Each of the steps before the whole read takes a few requests of the reader.
    if (stopping())
        return finish(BackupStatus::Stopped);

    // The cartridge report's opening: the bare command, then a window read
    // whose bytes it does not use.
    alignas(4096) unsigned char block[cartridge::kHeaderBlockSize];
    device::send_bare_command();
    device::read_cartridge_window(block, sizeof block, 0);

    outcome_.chips = probe_flash_chips();
    if (stopping())
        return finish(BackupStatus::Stopped);
    platform::Error header_error;
    if (!outcome_.chips.read || device::read_cartridge_window(block, sizeof block, 0, &header_error) != sizeof block) {
        outcome_.reason = systemErrorText(header_error);
        return finish(BackupStatus::WindowUnreadable);
    }
    cartridge::CartridgeInfo info;
    if (!cartridge::parse_cartridge_header(block, info))
        return finish(BackupStatus::NoHeader);
    outcome_.title = info.english_title;

    find_size(info, outcome_);
    if (request_.size) {
        if (outcome_.found_size && *outcome_.found_size != *request_.size)
            observer_.warning({BackupWarning::Kind::SizeDisagrees, *request_.size, *outcome_.found_size,
                               outcome_.size_source, {}});
        outcome_.size = *request_.size;
        outcome_.size_source = SizeSource::Option;
    } else if (outcome_.found_size) {
        outcome_.size = *outcome_.found_size;
    } else {
        return finish(BackupStatus::SizeUnknown);
    }

    outcome_.file = request_.file.isEmpty() ? image_file_name(info) : request_.file;
    // Opened now, so no one waits for a whole read to learn that the name is
    // taken or the folder cannot take the file; the file's naming checks again.
    files::WholeFile file(system_path(outcome_.file), request_.replace);
    if (!request_.deliver && !file.open()) {
        outcome_.reason = systemErrorText(file.error());
        return finish(file.name_taken() ? BackupStatus::FileExists : BackupStatus::FileFailed);
    }

    if (stopping())
        return finish(BackupStatus::Stopped);
    platform::AlignedBuffer image(outcome_.size);
    ImageSummer summer;
    const bool read = read_whole(image.data(), [&](std::uint32_t from, std::uint32_t to) {
        summer.add(image.data() + from, to - from);
        return true;
    });
    if (!read)
        return outcome_;
    // The header as read first decided the size and the name; the image must hold the same.
    const std::uint32_t header_size = std::min<std::uint32_t>(sizeof block, outcome_.size);
    const unsigned char* header_differs = std::mismatch(block, block + header_size, image.data()).first;
    if (header_differs != block + header_size) {
        outcome_.offset = static_cast<std::uint32_t>(header_differs - block);
        return finish(BackupStatus::ReadsDiffer);
    }
    outcome_.sums = summer.sums(image.data(), outcome_.size);
    const Verification verification = verify(*outcome_.sums, outcome_.size, request_.known);
    for (const KnownImage& known : verification.crc32_only)
        observer_.warning({BackupWarning::Kind::Crc32Only, 0, 0, {}, known});
    outcome_.verified = verification.match;

    if (!outcome_.verified) {
        // Nothing vouches for the image, so a second read must give the same bytes.
        platform::AlignedBuffer again(outcome_.size);
        const bool same = read_whole(again.data(), [&](std::uint32_t from, std::uint32_t to) {
            const unsigned char* differing = std::mismatch(image.data() + from, image.data() + to, again.data() + from).first;
            if (differing == image.data() + to)
                return true;
            outcome_.offset = static_cast<std::uint32_t>(differing - image.data());
            return false;
        });
        if (!same)
            return outcome_;
    }

    if (stopping())
        return finish(BackupStatus::Stopped);
    if (request_.deliver) {
        if (!request_.deliver(image.data(), outcome_.size, &outcome_.reason))
            return finish(BackupStatus::FileFailed);
        return finish(BackupStatus::Written);
    }
    if (!file.commit(image.data(), outcome_.size)) {
        outcome_.reason = systemErrorText(file.error());
        return finish(file.name_taken() ? BackupStatus::FileExists : BackupStatus::FileFailed);
    }
    return finish(BackupStatus::Written);
}

}  // namespace

BackupOutcome run_backup(const BackupRequest& request, BackupObserver& observer)
{
    return Backup(request, observer).run();
}

}  // namespace orvik::backup
