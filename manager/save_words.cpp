/*
 * Turns the outcome of a save's backup or restore into the sentence and details the window shows.
 * Each function switches on the outcome's status and words the cases particular to saves itself;
 * failures of the underlying cartridge read or flash write are handed to backupResult and
 * unwrittenResult. Paths, titles and reasons go through escape_controls before they are quoted.
 */
#include "manager/save_words.h"

#include <QCoreApplication>
#include <QDir>

#include "flash/flash_words.h"
#include "log/escaped_text.h"
#include "manager/backup_words.h"
#include "manager/progress_text.h"
#include "manager/write_words.h"

namespace orvik::manager {

namespace {

using saves::RestoreStatus;
using saves::SaveBackupStatus;

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString fileText(const QString& file)
{
    return escape_controls(QDir::toNativeSeparators(file));
}

QString recordsText(std::size_t records)
{
    // Zero takes the plural: "0 records".
    return records == 1 ? tr("1 record") : tr("%L1 records").arg(records);
}

}  // namespace

RunResult saveBackupResult(const saves::SaveBackupOutcome& outcome, const RunEnd& end)
{
    // A save's backup only reads the cartridge.
    const QString unchanged = tr(" The cartridge is unchanged.");
    const QString file = fileText(outcome.file);
    switch (outcome.status) {
    case SaveBackupStatus::Written:
        return {true, tr("Save backed up to %1.").arg(file),
                tr("%1 of the save of %2, in Mednafen's layout.")
                        .arg(recordsText(outcome.records.size()), escape_controls(outcome.read.title))
                    + unchanged};
    // The one case that needs end, which goes on with the outcome of the read itself.
    case SaveBackupStatus::Unread:
        // The cartridge's reads failed as a backup's do.
        return backupResult(outcome.read, end);
    case SaveBackupStatus::NotFlash:
        return {false, tr("The cartridge holds no save."),
                tr("No flash chip answered: it is a mask ROM or its chip is unknown.") + unchanged};
    // Three ways for the clean image to be wrong share one answer, and the details name the clean
    // image, not the save file.
    case SaveBackupStatus::CleanUnreadable:
    case SaveBackupStatus::CleanOtherSize:
    case SaveBackupStatus::CleanOtherGame:
        return {false, tr("The clean image does not fit this cartridge."), fileText(outcome.clean) + unchanged};
    case SaveBackupStatus::OtherGame:
        return {false, tr("The cartridge holds another game."),
                tr("Its header is not that of the image the save is for: another game or version.") + unchanged};
    case SaveBackupStatus::Unplannable:
        return {false, tr("No save file can hold this save."),
                tr("No save file Mednafen loads can hold it: %1.").arg(escape_controls(outcome.reason)) + unchanged};
    case SaveBackupStatus::FileExists:
        return {false, tr("%1 was kept.").arg(file), tr("A file of that name appeared during the backup.") + unchanged};
    case SaveBackupStatus::FileFailed:
        return {false, tr("%1 could not be written.").arg(file), escape_controls(outcome.reason) + unchanged};
    // The reason is set in mid-sentence after "and", so it has to read as a clause with no full
    // stop of its own.
    case SaveBackupStatus::FileNotReplaceable:
        return {false, tr("%1 was kept.").arg(file),
                tr("Only a file or a link is replaced, and %1.").arg(escape_controls(outcome.reason)) + unchanged};
    case SaveBackupStatus::FileIsClean:
        return {false, tr("%1 was kept.").arg(file),
                tr("It is the clean image itself, which the save file would have been written over.") + unchanged};
    case SaveBackupStatus::Stopped:
        return {false, tr("Save backup stopped."), tr("Stopped as asked; nothing was written.") + unchanged};
    }
    // The switch has no default, so a compiler that warns of unhandled enumerators can point out a
    // new status. A value that matches no case gives a failure without words.
    return {};
}

RunResult restoreResult(const saves::RestoreOutcome& outcome, const RunEnd& end)
{
    const QString file = fileText(outcome.file);
    // Starts with a space because it is appended straight after a full stop.
    const QString nothing = tr(" Nothing was sent to the cartridge.");
    switch (outcome.status) {
    case RestoreStatus::Restored: {
        // Empty block counts are taken to mean that no block needed work, and the sentence then
        // says the cartridge held the save already.
        const QString blocks = blockCountsText(outcome.writing, tr("%L1 already as the save"));
        // The values go into one arg call because a file name may itself hold a place marker. With
        // chained calls, a file named "a%2.sav" would get the record count inside its name.
        const QString written = blocks.isEmpty()
                                    ? tr("%1 (%2) is on the cartridge, which held it already.")
                                          .arg(file, recordsText(outcome.records))
                                    : tr("%1 (%2) is on the cartridge. Blocks: %3; %4 programmed.")
                                          .arg(file, recordsText(outcome.records), blocks,
                                               sizeText(outcome.writing.bytes_programmed));
        return {true, tr("Save restored and verified."),
                written + QLatin1Char('\n')
                    + tr("The blocks as they were before are in %1.").arg(fileText(outcome.writing.backup))};
    }
    case RestoreStatus::SaveUnreadable:
        return {false, tr("%1 could not be read.").arg(file), escape_controls(outcome.error) + QLatin1Char('.') + nothing};
    case RestoreStatus::SaveMalformed:
        return {false, tr("%1 is not a save file.").arg(file), escape_controls(outcome.error) + QLatin1Char('.') + nothing};
    // From here the words are that nothing was changed, a weaker claim than that nothing was sent.
    case RestoreStatus::OffTheChips:
        return {false, tr("%1 does not fit the cartridge.").arg(file),
                escape_controls(outcome.error) + QLatin1Char('.') + tr(" Nothing was changed.")};
    case RestoreStatus::OtherGame:
        return {false, tr("The cartridge holds another game."),
                tr("Its header is not that of the image the save is for: another game or version. Nothing was "
                   "changed.")};
    // The other statuses are worded below as those of a flash write. A new RestoreStatus without a
    // case of its own lands here too, with no compiler warning by default.
    default:
        break;
    }
    // A copy, as outcome is const and the status may be replaced. Where the restore's status has a
    // flash counterpart, that one decides the wording; otherwise the status the write left stands.
    flash::FlashOutcome writing = outcome.writing;
    if (const std::optional<flash::FlashStatus> status = saves::flash_status_of(outcome.status))
        writing.status = *status;
    // The two phrases fit the shared wording to a restore: what was being written, and the name of
    // the action.
    return unwrittenResult(writing, tr("the save"), tr("Restore save…"), end);
}

}  // namespace orvik::manager
