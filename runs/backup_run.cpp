#include "runs/backup_run.h"

#include "backup/image_name.h"
#include "backup/system_path.h"
#include "backup/whole_read.h"
#include "cartridge/cartridge_header.h"
#include "device/cartridge_layout.h"
#include "files/same_file.h"
#include "files/whole_file.h"
#include "log/system_error.h"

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
    BackupOutcome& finish(BackupStatus status)
    {
        outcome_.status = status;
        return outcome_;
    }
    // The image would go over one of the lists it was checked against.
    bool over_a_list(const QString& file);
    // Why the file was not written, from what failed.
    BackupOutcome& unwritten(const files::WholeFile& file);

    const BackupRequest& request_;
    BackupObserver& observer_;
    BackupOutcome outcome_;
};

bool Backup::over_a_list(const QString& file)
{
    for (const QString& list : request_.lists) {
        if (files::same_file(system_path(file), system_path(list))) {
            outcome_.file = file;
            outcome_.reason = list;
            return true;
        }
    }
    return false;
}

BackupOutcome& Backup::unwritten(const files::WholeFile& file)
{
    outcome_.reason = systemErrorText(file.error());
    return finish(file.name_taken()        ? BackupStatus::FileExists
                  : file.not_replaceable() ? BackupStatus::FileNotReplaceable
                                           : BackupStatus::FileFailed);
}

BackupOutcome Backup::run()
{
    // A name given is checked before the reader is asked anything.
    if (!request_.deliver && !request_.file.isEmpty() && over_a_list(request_.file))
        return finish(BackupStatus::FileIsInput);
    WholeRead reading(outcome_, observer_);
    cartridge::CartridgeInfo info;
    if (!reading.open(info))
        return outcome_;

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
    if (!request_.deliver && over_a_list(outcome_.file))
        return finish(BackupStatus::FileIsInput);
    // Opened now, so no one waits for a whole read to learn that the name is
    // taken or the folder cannot take the file; the file's naming checks again.
    files::WholeFile file(system_path(outcome_.file), request_.replace);
    if (!request_.deliver && !file.open())
        return unwritten(file);

    if (!reading.read(request_.known))
        return outcome_;
    if (reading.stopping())
        return finish(BackupStatus::Stopped);
    if (request_.deliver) {
        if (!request_.deliver(reading.image(), outcome_.size, &outcome_.reason))
            return finish(BackupStatus::FileFailed);
        return finish(BackupStatus::Written);
    }
    if (!file.commit(reading.image(), outcome_.size))
        return unwritten(file);
    return finish(BackupStatus::Written);
}

}  // namespace

BackupOutcome run_backup(const BackupRequest& request, BackupObserver& observer)
{
    return Backup(request, observer).run();
}

}  // namespace orvik::backup
