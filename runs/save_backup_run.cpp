#include "runs/save_backup_run.h"

#include <cstring>

#include "backup/system_path.h"
#include "backup/verification.h"
#include "backup/whole_read.h"
#include "files/input_file.h"
#include "files/same_file.h"
#include "files/whole_file.h"
#include "log/system_error.h"

namespace orvik::saves {

namespace {

// The header's fields: the licence text, the start address, the game's
// number, version and system, and its title.
constexpr std::size_t kHeaderFields = 0x40;

class SaveBackup {
public:
    SaveBackup(const SaveBackupRequest& request, backup::BackupObserver& observer)
        : request_(request), observer_(observer)
    {
    }

    SaveBackupOutcome run();

private:
    SaveBackupOutcome& finish(SaveBackupStatus status)
    {
        outcome_.status = status;
        return outcome_;
    }
    // Why the file was not written, from what failed.
    SaveBackupOutcome& unwritten(const files::WholeFile& file)
    {
        outcome_.reason = systemErrorText(file.error());
        return finish(file.name_taken()        ? SaveBackupStatus::FileExists
                      : file.not_replaceable() ? SaveBackupStatus::FileNotReplaceable
                                               : SaveBackupStatus::FileFailed);
    }
    // The clean image, outcome's size bytes of it; false with the status set.
    bool read_clean(std::string& clean);
    // The records of image, or false with the status set.
    bool plan(const unsigned char* image, const std::string& clean, const std::vector<ChipArea>& chips,
              std::vector<SaveRecord>& records);

    const SaveBackupRequest& request_;
    backup::BackupObserver& observer_;
    SaveBackupOutcome outcome_;
};

bool SaveBackup::read_clean(std::string& clean)
{
    const std::uint32_t size = outcome_.read.size;
    platform::Error error;
    // One byte more than the cartridge tells a larger image from the same size.
    if (!files::read_input_file(backup::system_path(request_.clean), size, &clean, &error)) {
        outcome_.reason = systemErrorText(error);
        finish(SaveBackupStatus::CleanUnreadable);
        return false;
    }
    outcome_.clean_size = static_cast<std::uint32_t>(clean.size());
    if (clean.size() != size) {
        finish(SaveBackupStatus::CleanOtherSize);
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(clean.data());
    outcome_.clean_known = backup::verify(backup::image_sums(bytes, size), size, request_.known).match;
    return true;
}

bool SaveBackup::plan(const unsigned char* image, const std::string& clean, const std::vector<ChipArea>& chips,
                      std::vector<SaveRecord>& records)
{
    if (request_.clean.isEmpty()) {
        outcome_.blocks = usual_save_blocks(chips);
        std::vector<ByteRange> ranges;
        for (const ChipBlock& block : outcome_.blocks)
            ranges.push_back(block.range);
        records = whole_ranges(image, ranges);
        return true;
    }
    const auto* old = reinterpret_cast<const unsigned char*>(clean.data());
    if (std::memcmp(old, image, kHeaderFields) != 0) {
        finish(SaveBackupStatus::CleanOtherGame);
        return false;
    }
    const std::vector<ByteRange> system = system_blocks(chips);
    for (const ByteRange& block : system)
        outcome_.system_block_differs |= std::memcmp(old + block.begin, image + block.begin, block.end - block.begin) != 0;
    SavePlan planned = plan_differences(old, image, outcome_.read.size, system);
    if (!planned.error.empty()) {
        outcome_.reason = QString::fromStdString(planned.error);
        finish(SaveBackupStatus::Unplannable);
        return false;
    }
    records = std::move(planned.records);
    return true;
}

SaveBackupOutcome SaveBackup::run()
{
    outcome_.file = request_.file;
    outcome_.clean = request_.clean;
    if (!request_.clean.isEmpty()
        && files::same_file(backup::system_path(request_.file), backup::system_path(request_.clean)))
        return finish(SaveBackupStatus::FileIsClean);
    // Opened now, so no one waits for a whole read to learn that the name is
    // taken or the folder cannot take the file; the file's naming checks again.
    files::WholeFile file(backup::system_path(outcome_.file), request_.replace);
    if (!file.open())
        return unwritten(file);

    backup::BackupOutcome& read = outcome_.read;
    backup::WholeRead reading(read, observer_);
    cartridge::CartridgeInfo info;
    if (!reading.open(info))
        return finish(SaveBackupStatus::Unread);
    // Only flash chips hold saves, and only they tell where their blocks lie.
    const std::vector<ChipArea> chips = recognised_chips(read.chips);
    if (chips.empty())
        return finish(SaveBackupStatus::NotFlash);
    read.size = read.chips.size;
    read.found_size = read.size;
    read.size_source = backup::SizeSource::FlashChips;

    std::string clean;
    if (!request_.clean.isEmpty() && !read_clean(clean))
        return outcome_;
    if (!reading.read(request_.known))
        return finish(read.status == backup::BackupStatus::Stopped ? SaveBackupStatus::Stopped
                                                                   : SaveBackupStatus::Unread);

    const QByteArray& game = request_.game_header;
    if (!game.isEmpty() && std::memcmp(game.constData(), reading.image(), static_cast<std::size_t>(game.size())) != 0)
        return finish(SaveBackupStatus::OtherGame);
    std::vector<SaveRecord> records;
    if (!plan(reading.image(), clean, chips, records))
        return outcome_;
    for (const SaveRecord& record : records)
        outcome_.records.push_back({record.address, static_cast<std::uint32_t>(record.data.size())});
    const std::vector<unsigned char> bytes = save_file_bytes(std::move(records));
    if (reading.stopping())
        return finish(SaveBackupStatus::Stopped);
    if (!file.commit(bytes.data(), bytes.size()))
        return unwritten(file);
    return finish(SaveBackupStatus::Written);
}

}  // namespace

SaveBackupOutcome run_save_backup(const SaveBackupRequest& request, backup::BackupObserver& observer)
{
    return SaveBackup(request, observer).run();
}

}  // namespace orvik::saves
