#include "runs/backup_run.h"

#include <optional>

#include "backup/image_name.h"
#include "backup/system_path.h"
#include "backup/whole_read.h"
#include "cartridge/cartridge_header.h"
#include "files/same_file.h"
#include "files/whole_file.h"
#include "log/system_error.h"

namespace orvik::backup {

namespace {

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

    if (!reading.choose_size(info, request_.size))
        return outcome_;

    // A name given is checked now, so no one waits for a whole read to learn
    // that it is taken or the folder cannot take the file; the name the
    // list gives the image is known only once the image is read. The file's
    // naming checks again either way.
    std::optional<files::WholeFile> file;
    const auto open_file = [&] {
        if (!request_.deliver && over_a_list(outcome_.file)) {
            finish(BackupStatus::FileIsInput);
            return false;
        }
        file.emplace(system_path(outcome_.file), request_.replace);
        if (request_.deliver || file->open())
            return true;
        unwritten(*file);
        return false;
    };
    outcome_.file = request_.file;
    if (!request_.file.isEmpty() && !open_file())
        return outcome_;

    if (!reading.read(request_.known))
        return outcome_;
    if (reading.stopping())
        return finish(BackupStatus::Stopped);
    if (request_.file.isEmpty()) {
        outcome_.file = backup_file_name(outcome_.verified, info);
        if (!open_file())
            return outcome_;
    }
    if (request_.deliver) {
        if (!request_.deliver(reading.image(), outcome_.size, &outcome_.reason))
            return finish(BackupStatus::FileFailed);
        return finish(BackupStatus::Written);
    }
    if (!file->commit(reading.image(), outcome_.size))
        return unwritten(*file);
    return finish(BackupStatus::Written);
}

}  // namespace

BackupOutcome run_backup(const BackupRequest& request, BackupObserver& observer)
{
    return Backup(request, observer).run();
}

}  // namespace orvik::backup
