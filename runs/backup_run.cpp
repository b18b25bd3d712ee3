#include "runs/backup_run.h"

#include <optional>

#include "backup/image_name.h"
#include "backup/system_path.h"
#include "backup/whole_read.h"
#include "cartridge/cartridge_header.h"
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

    const BackupRequest& request_;
    BackupObserver& observer_;
    BackupOutcome outcome_;
};

BackupOutcome Backup::run()
{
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
        file.emplace(system_path(outcome_.file), request_.replace);
        if (request_.deliver || file->open())
            return true;
        outcome_.reason = systemErrorText(file->error());
        finish(file->name_taken() ? BackupStatus::FileExists : BackupStatus::FileFailed);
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
    if (!file->commit(reading.image(), outcome_.size)) {
        outcome_.reason = systemErrorText(file->error());
        return finish(file->name_taken() ? BackupStatus::FileExists : BackupStatus::FileFailed);
    }
    return finish(BackupStatus::Written);
}

}  // namespace

BackupOutcome run_backup(const BackupRequest& request, BackupObserver& observer)
{
    return Backup(request, observer).run();
}

}  // namespace orvik::backup
