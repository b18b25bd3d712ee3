// A backup of the cartridge in the reader: the whole cartridge read through
// "DUMP.ROM", checked against lists of known images (or read twice and
// compared), and written to a file whole or not at all. Front ends watch it
// through a BackupObserver and show its outcome in their own way.
#pragma once

#include "backup/backup_outcome.h"

namespace orvik::backup {

BackupOutcome run_backup(const BackupRequest& request, BackupObserver& observer);

}  // namespace orvik::backup
