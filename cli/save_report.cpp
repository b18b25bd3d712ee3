/*
 * Turns the outcomes of a save backup and a save restore into text for a person and JSON for a
 * script. Both JSON builders start from the object of the run underneath, a backup or a flash
 * write, and then set the keys of their own command. The failure sentences are shared: the JSON
 * error key carries the same wording as the terminal. Nothing here reads the cartridge or prints;
 * the callers choose the function that fits the status and write what it returns.
 */
#include "cli/save_report.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "cli/backup_report.h"
#include "cli/flash_report.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

using saves::SaveBackupStatus;

// Holds no data: it gives the free functions below a tr with the context SaveReport. Translations
// are looked up by that name, so renaming the struct detaches them.
struct SaveReport {
    Q_DECLARE_TR_FUNCTIONS(SaveReport)
};

// The lines are gathered before the heading because the heading needs their total: records of 256
// and 64 bytes give "Records: 2, 320 bytes". %L groups digits as the locale does.
QString records_text(const std::vector<saves::SaveSpan>& records)
{
    if (records.empty())
        return SaveReport::tr("Records: none.\n");
    std::uint32_t bytes = 0;
    QString lines;
    for (const saves::SaveSpan& record : records) {
        bytes += record.size;
        lines += SaveReport::tr("  %1  %L2 bytes\n").arg(offset_text(record.address)).arg(record.size);
    }
    return SaveReport::tr("Records: %L1, %L2 bytes, at console addresses:\n").arg(records.size()).arg(bytes) + lines;
}

// Used when no clean image was given. A range's end is exclusive, so a block from 0x1F8000 to
// 0x1FA000 is 0x2000 bytes, shown as 8 KiB.
QString blocks_text(const std::vector<saves::ChipBlock>& blocks)
{
    QStringList named;
    for (const saves::ChipBlock& block : blocks)
        named << SaveReport::tr("chip %1 block %2 (%L3 KiB at %4)")
                     .arg(block.chip)
                     .arg(block.index)
                     .arg((block.range.end - block.range.begin) / 1024)
                     .arg(offset_text(block.range.begin));
    return SaveReport::tr("Taken: the blocks games usually save to, whole: %1.\n"
                          "A game that saves elsewhere needs --clean IMAGE, an image of the same game without a "
                          "save.\n")
        .arg(named.join(QStringLiteral(", ")));
}

// Used when a clean image was given. An image on no known list is still reported, with that said
// in place of its name. Having no records means here that nothing differed, which is a valid
// result and not a failure.
QString clean_text(const saves::SaveBackupOutcome& outcome)
{
    QString text = SaveReport::tr("Clean image: %1, %2.\n")
                       .arg(escape_controls(outcome.clean),
                            outcome.clean_known ? image_text(*outcome.clean_known)
                                                : SaveReport::tr("on no list of known images"));
    if (outcome.records.empty())
        text += SaveReport::tr("The cartridge holds the clean image's bytes outside its system blocks: it holds no "
                               "save.\n");
    if (outcome.system_block_differs)
        text += SaveReport::tr("A system block differs from the clean image; a save never takes it.\n");
    return text;
}

// Offsets and sizes are plain numbers in bytes, where the text shows KiB. The casts to qint64 give
// QJsonValue an integer type it has a constructor for; it has none for unsigned ones.
QJsonArray blocks_json(const std::vector<saves::ChipBlock>& blocks)
{
    QJsonArray list;
    for (const saves::ChipBlock& block : blocks)
        list.append(QJsonObject{{"chip", block.chip},
                                {"block", static_cast<qint64>(block.index)},
                                {"offset", static_cast<qint64>(block.range.begin)},
                                {"size", static_cast<qint64>(block.range.end - block.range.begin)}});
    return list;
}

// An empty list gives an empty array, which a script can tell from the null that a failed run has
// under the same key.
QJsonArray records_json(const std::vector<saves::SaveSpan>& records)
{
    QJsonArray list;
    for (const saves::SaveSpan& record : records)
        list.append(QJsonObject{{"address", static_cast<qint64>(record.address)},
                                {"size", static_cast<qint64>(record.size)}});
    return list;
}

using saves::RestoreStatus;
using flash::FlashStatus;

// The name for people, which is translated; a layout other than Mednafen counts as RACE.
QString layout_name(saves::SaveLayout layout)
{
    return layout == saves::SaveLayout::Mednafen ? SaveReport::tr("Mednafen's") : SaveReport::tr("RACE's");
}

// The name for scripts, left out of translation so that it stays the same in every language.
QString layout_key(saves::SaveLayout layout)
{
    return layout == saves::SaveLayout::Mednafen ? QStringLiteral("mednafen") : QStringLiteral("race");
}

// How the backup, at that path, puts the cartridge back.
QString put_back(const QString& backup)
{
    // The path passes through shell_word because it becomes part of a command to be typed.
    return QStringLiteral("orvik-cart restore-save ") + shell_word(backup);
}

// The run's own reasons; the others are a flash run's.
QString restore_failure_line(const saves::RestoreOutcome& outcome)
{
    const QString file = escape_controls(outcome.file);
    // Only the statuses that a flash run has no words for are answered here; the others leave the
    // switch for the shared wording below.
    switch (outcome.status) {
    case RestoreStatus::SaveUnreadable:
        return SaveReport::tr("%1 could not be read: %2.").arg(file, escape_controls(outcome.error));
    case RestoreStatus::SaveMalformed:
        return SaveReport::tr("%1 is not a save file: %2. Nothing was sent to the cartridge.")
            .arg(file, escape_controls(outcome.error));
    case RestoreStatus::OffTheChips:
        return SaveReport::tr("%1 does not fit the cartridge: %2. Nothing was changed.")
            .arg(file, escape_controls(outcome.error));
    case RestoreStatus::OtherGame:
        return SaveReport::tr("The cartridge's header is not the image's: it holds another game or version than the "
                              "one the save is for. Nothing was changed.");
    default:
        break;
    }
    // A copy, because the outcome is const and the status must be changed to the flash run's
    // equivalent before the shared wording is chosen. Without an equivalent, the status already in
    // the writing stands.
    flash::FlashOutcome writing = outcome.writing;
    if (const std::optional<FlashStatus> status = saves::flash_status_of(outcome.status))
        writing.status = *status;
    return write_failure_line(writing, SaveReport::tr("the save"));
}

}  // namespace

// Separates the verdict "refused" from "failure". Restored also gives false, so a caller must test
// for success first, as save_restore_json does. A status added to the enum counts as a failure
// until it is listed here.
bool refused(RestoreStatus status)
{
    switch (status) {
    case RestoreStatus::SaveUnreadable:
    case RestoreStatus::SaveMalformed:
    case RestoreStatus::NotFlash:
    case RestoreStatus::CommandsNotTaken:
    case RestoreStatus::OffTheChips:
    case RestoreStatus::OtherGame:
    case RestoreStatus::BackupExists:
    case RestoreStatus::BackupFailed:
    case RestoreStatus::Declined:
    case RestoreStatus::ChangedWhileAsked:
        return true;
    default:
        return false;
    }
}

// For a restore that succeeded: the text ends by saying so, and the layout is dereferenced without
// a test, so it must have been set.
QString save_restore_text(const saves::RestoreOutcome& outcome)
{
    const flash::FlashOutcome& writing = outcome.writing;
    int erased = 0;
    int programmed = 0;
    int skipped = 0;
    for (const flash::BlockRecord& block : writing.blocks) {
        // The state is tested before the plan, so a skipped block counts only as skipped, whatever
        // was planned for it. Each block lands in one count, and the three add up to the number of
        // blocks listed.
        if (block.state == flash::BlockRecord::State::Skipped)
            ++skipped;
        else if (block.plan == flash::BlockRecord::Plan::EraseAndProgram)
            ++erased;
        else
            ++programmed;
    }
    const QString file = escape_controls(outcome.file);
    const QString layout = layout_name(*outcome.layout);
    QString text = outcome.records == 1
                       ? SaveReport::tr("Save file: %1, %2 layout, 1 record\n").arg(file, layout)
                       : SaveReport::tr("Save file: %1, %2 layout, %L3 records\n").arg(file, layout).arg(outcome.records);
    text += SaveReport::tr("Chips: %1\n").arg(chips_text(writing));
    text += SaveReport::tr("Backup: %1, %2 layout, the blocks below as they were\n")
                .arg(escape_controls(writing.backup), layout_name(outcome.backup_layout));
    QStringList blocks;
    for (const flash::BlockRecord& block : writing.blocks)
        blocks << block_text(block);
    text += SaveReport::tr("Blocks: %1\n").arg(blocks.isEmpty() ? SaveReport::tr("none") : blocks.join(QStringLiteral(", ")));
    text += SaveReport::tr("Of them: %1 erased and programmed, %2 programmed, %3 skipped (already as the save)\n")
                .arg(erased)
                .arg(programmed)
                .arg(skipped);
    text += SaveReport::tr("Bytes programmed: %L1\n").arg(writing.bytes_programmed);
    return text + SaveReport::tr("Written and verified.\n");
}

// The reason comes first, then the state of the cartridge. The backup's path is a parameter so
// that the caller decides how it is written in the command that puts the cartridge back.
QStringList save_restore_failure_lines(const saves::RestoreOutcome& outcome, const QString& backup)
{
    return QStringList{restore_failure_line(outcome)} + cartridge_state_lines(outcome.writing, put_back(backup));
}

QJsonObject save_restore_json(const saves::RestoreOutcome& outcome)
{
    const bool restored = outcome.status == RestoreStatus::Restored;
    // The flash run's object is the base, so the keys set below must come after it: they replace
    // its values where the names are the same.
    QJsonObject json = write_json(outcome.writing, put_back(outcome.writing.backup));
    json["command"] = "restore-save";
    json["verdict"] = restored ? "success" : refused(outcome.status) ? "refused" : "failure";
    json["error"] = restored ? QJsonValue() : restore_failure_line(outcome);
    json["file"] = outcome.file;
    // The layout is empty until a save file has been understood, so layout and records are both
    // null before that, and a record count of 0 is not mistaken for a finding.
    json["layout"] = outcome.layout ? QJsonValue(layout_key(*outcome.layout)) : QJsonValue();
    json["records"] = outcome.layout ? QJsonValue(static_cast<qint64>(outcome.records)) : QJsonValue();
    json["backup_layout"] = outcome.writing.backup_written ? QJsonValue(layout_key(outcome.backup_layout)) : QJsonValue();
    return json;
}

// For a save that was written. Whether a clean image was named decides the middle part: whole
// blocks without one, the comparison with one.
QString save_backup_text(const saves::SaveBackupOutcome& outcome)
{
    const backup::BackupOutcome& read = outcome.read;
    // Names the user gave and the cartridge's title are shown as they are, made safe for a terminal.
    QString text = SaveReport::tr("File: %1\n").arg(escape_controls(outcome.file));
    text += SaveReport::tr("Cartridge: %1, %2 in its flash chips\n")
                .arg(escape_controls(read.title), size_text(read.size));
    if (read.verified)
        text += SaveReport::tr("Verified: the image is %1.\n").arg(image_text(*read.verified));
    else
        text += SaveReport::tr("Verified: no list of known images has this image; a second read gave the same "
                               "bytes.\n");
    text += outcome.clean.isEmpty() ? blocks_text(outcome.blocks) : clean_text(outcome);
    return text + records_text(outcome.records);
}

// File names go in as they were given. The terminal caller escapes the whole line, while the JSON
// takes the text unescaped. The switch has no default, so a compiler that checks enums can point
// out a status without a sentence.
QString save_backup_failure_text(const saves::SaveBackupOutcome& outcome)
{
    switch (outcome.status) {
    case SaveBackupStatus::Written:
        return {};
    case SaveBackupStatus::Unread:
        return failure_text(outcome.read);
    case SaveBackupStatus::NotFlash:
        return SaveReport::tr("No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it "
                              "holds no save.");
    case SaveBackupStatus::CleanUnreadable:
        return SaveReport::tr("%1 could not be read: %2").arg(outcome.clean, outcome.reason);
    case SaveBackupStatus::CleanOtherSize:
        return SaveReport::tr("%1 has %L2 bytes and the cartridge %L3: it is not an image of this cartridge.")
            .arg(outcome.clean)
            .arg(outcome.clean_size)
            .arg(outcome.read.size);
    case SaveBackupStatus::CleanOtherGame:
        return SaveReport::tr("%1 has another header than the cartridge: it is an image of another game or "
                              "version.")
            .arg(outcome.clean);
    case SaveBackupStatus::OtherGame:
        return SaveReport::tr("The cartridge's header is not the image's: it holds another game or version than the "
                              "image the save is for. Nothing was written.");
    case SaveBackupStatus::Unplannable:
        return SaveReport::tr("No save file Mednafen loads can hold this save: %1; nothing was written.")
            .arg(outcome.reason);
    case SaveBackupStatus::FileExists:
        return SaveReport::tr("%1 exists; give --force to replace it.").arg(outcome.file);
    case SaveBackupStatus::FileFailed:
        return SaveReport::tr("%1 could not be written: %2").arg(outcome.file, outcome.reason);
    case SaveBackupStatus::FileNotReplaceable:
        return not_replaced_text(outcome.file, outcome.reason);
    case SaveBackupStatus::FileIsClean:
        return SaveReport::tr("%1 is the clean image itself; the save goes to another file. Nothing was written.")
            .arg(outcome.file);
    case SaveBackupStatus::Stopped:
        return SaveReport::tr("Stopped; nothing was written.");
    }
    return {};
}

// A key that does not apply is null instead of absent, so a script finds the same keys after each
// run. blocks and system_block_differs exclude each other: the first needs a run without a clean
// image, the second a run with one, and both need a written save.
QJsonObject save_backup_json(const saves::SaveBackupOutcome& outcome,
                             const std::vector<backup::BackupWarning>& warnings)
{
    const bool written = outcome.status == SaveBackupStatus::Written;
    const bool with_clean = !outcome.clean.isEmpty();
    QJsonObject json = backup_json(outcome.read, warnings);
    json["command"] = "backup-save";
    json["verdict"] = written ? "success" : "failure";
    json["error"] = written ? QJsonValue() : save_backup_failure_text(outcome);
    json["file"] = outcome.file;
    // Filled in for a failed run too, as long as an image was named. A size of 0 becomes null.
    json["clean"] = with_clean ? QJsonValue(QJsonObject{
                                     {"file", outcome.clean},
                                     {"size", outcome.clean_size ? QJsonValue(static_cast<qint64>(outcome.clean_size))
                                                                 : QJsonValue()},
                                     {"known", outcome.clean_known ? QJsonValue(image_json(*outcome.clean_known))
                                                                   : QJsonValue()},
                                 })
                               : QJsonValue();
    json["blocks"] = written && !with_clean ? QJsonValue(blocks_json(outcome.blocks)) : QJsonValue();
    json["records"] = written ? QJsonValue(records_json(outcome.records)) : QJsonValue();
    json["system_block_differs"] = written && with_clean ? QJsonValue(outcome.system_block_differs) : QJsonValue();
    return json;
}

}  // namespace orvik::cli
