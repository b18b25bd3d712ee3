#include "cli/save_report.h"

#include <QJsonArray>

#include "cli/backup_report.h"

namespace orvik::cli {

namespace {

using saves::SaveBackupStatus;

QString records_text(const std::vector<saves::SaveSpan>& records)
{
    if (records.empty())
        return QStringLiteral("Records: none.\n");
    std::uint32_t bytes = 0;
    QString lines;
    for (const saves::SaveSpan& record : records) {
        bytes += record.size;
        lines += QStringLiteral("  %1  %2 bytes\n").arg(offset_text(record.address)).arg(record.size);
    }
    return QStringLiteral("Records: %1, %2 bytes, at console addresses:\n").arg(records.size()).arg(bytes) + lines;
}

QString blocks_text(const std::vector<saves::ChipBlock>& blocks)
{
    QStringList named;
    for (const saves::ChipBlock& block : blocks)
        named << QStringLiteral("chip %1 block %2 (%3 KiB at %4)")
                     .arg(block.chip)
                     .arg(block.index)
                     .arg((block.range.end - block.range.begin) / 1024)
                     .arg(offset_text(block.range.begin));
    return QStringLiteral("Taken: the blocks games usually save to, whole: %1.\n"
                          "A game that saves elsewhere needs --clean IMAGE, an image of the same game without a "
                          "save.\n")
        .arg(named.join(QStringLiteral(", ")));
}

QString clean_text(const saves::SaveBackupOutcome& outcome)
{
    QString text = QStringLiteral("Clean image: %1, %2.\n")
                       .arg(outcome.clean, outcome.clean_known ? image_text(*outcome.clean_known)
                                                               : QStringLiteral("on no list of known images"));
    if (outcome.records.empty())
        text += QStringLiteral("The cartridge holds the clean image's bytes outside its system blocks: it holds no "
                               "save.\n");
    if (outcome.system_block_differs)
        text += QStringLiteral("A system block differs from the clean image; a save never takes it.\n");
    return text;
}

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

QJsonArray records_json(const std::vector<saves::SaveSpan>& records)
{
    QJsonArray list;
    for (const saves::SaveSpan& record : records)
        list.append(QJsonObject{{"address", static_cast<qint64>(record.address)},
                                {"size", static_cast<qint64>(record.size)}});
    return list;
}

}  // namespace

QString save_backup_text(const saves::SaveBackupOutcome& outcome)
{
    const backup::BackupOutcome& read = outcome.read;
    QString text = QStringLiteral("File: %1\n").arg(outcome.file);
    text += QStringLiteral("Cartridge: %1, %2 in its flash chips\n").arg(read.title, size_text(read.size));
    if (read.verified)
        text += QStringLiteral("Verified: the image is %1.\n").arg(image_text(*read.verified));
    else
        text += QStringLiteral("Verified: no list of known images has this image; a second read gave the same "
                               "bytes.\n");
    text += outcome.clean.isEmpty() ? blocks_text(outcome.blocks) : clean_text(outcome);
    return text + records_text(outcome.records);
}

QString save_backup_failure_text(const saves::SaveBackupOutcome& outcome)
{
    switch (outcome.status) {
    case SaveBackupStatus::Written:
        return {};
    case SaveBackupStatus::Unread:
        return failure_text(outcome.read);
    case SaveBackupStatus::NotFlash:
        return QStringLiteral("No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it "
                              "holds no save.");
    case SaveBackupStatus::CleanUnreadable:
        return QStringLiteral("%1 could not be read: %2").arg(outcome.clean, outcome.reason);
    case SaveBackupStatus::CleanOtherSize:
        return QStringLiteral("%1 has %2 bytes and the cartridge %3: it is not an image of this cartridge.")
            .arg(outcome.clean)
            .arg(outcome.clean_size)
            .arg(outcome.read.size);
    case SaveBackupStatus::CleanOtherGame:
        return QStringLiteral("%1 has another header than the cartridge: it is an image of another game or "
                              "version.")
            .arg(outcome.clean);
    case SaveBackupStatus::Unplannable:
        return QStringLiteral("No save file Mednafen loads can hold this save: %1; nothing was written.")
            .arg(outcome.reason);
    case SaveBackupStatus::FileExists:
        return QStringLiteral("%1 exists; give --force to replace it.").arg(outcome.file);
    case SaveBackupStatus::FileFailed:
        return QStringLiteral("%1 could not be written: %2").arg(outcome.file, outcome.reason);
    case SaveBackupStatus::Stopped:
        return QStringLiteral("Stopped; nothing was written.");
    }
    return {};
}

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
