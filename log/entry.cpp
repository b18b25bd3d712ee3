/*
 * Sorts entry kinds by audience; a kind not named here goes to the run's log.
 */
#include "log/entry.h"

namespace orvik {

Audience audience(EntryKind kind)
{
    switch (kind) {
    case EntryKind::WaitingForReader:
    case EntryKind::ReaderBusy:
        return Audience::Notice;
    case EntryKind::SystemError:
        return Audience::Detail;
    default:
        return Audience::Log;
    }
}

}  // namespace orvik
