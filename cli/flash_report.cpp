#include "cli/flash_report.h"

#include <algorithm>
#include <numeric>

#include <QJsonArray>

#include "cli/terminal_text.h"
#include "device/cartridge_layout.h"
#include "device/flash_geometry.h"

namespace orvik::cli {

namespace {

using flash::BlockRecord;
using flash::FlashOutcome;
using flash::FlashStatus;

QString address_text(std::uint32_t address)
{
    return QStringLiteral("0x%1").arg(address, 6, 16, QLatin1Char('0'));
}

QString identifier_text(const backup::FlashIdentifier& id)
{
    QStringList bytes;
    for (const unsigned char byte : id)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

QString identifier_key(const backup::FlashIdentifier& id)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(id.data()), static_cast<int>(id.size())).toHex());
}



QString restore_command(const FlashOutcome& outcome)
{
    QString command = QStringLiteral("orvik-cart flash ") + shell_word(outcome.backup);
    if (outcome.system_block_written)
        command += QStringLiteral(" --system-block");
    return command;
}

const BlockRecord* block_in(const FlashOutcome& outcome, BlockRecord::State state)
{
    for (const BlockRecord& block : outcome.blocks) {
        if (block.state == state)
            return &block;
    }
    return nullptr;
}

// Every block the plan writes was written and verified.
bool written_all(const FlashOutcome& outcome)
{
    return std::all_of(outcome.blocks.begin(), outcome.blocks.end(), [](const BlockRecord& block) {
        return block.state == BlockRecord::State::Written || block.state == BlockRecord::State::Skipped;
    });
}

struct Counts {
    int skipped = 0;
    int programmed = 0;  // written by programming alone
    int erased = 0;      // erased and programmed
    int left_alone = 0;
};

Counts counts_of(const FlashOutcome& outcome)
{
    Counts counts;
    for (const BlockRecord& block : outcome.blocks) {
        if (block.plan == BlockRecord::Plan::LeftAlone)
            ++counts.left_alone;
        else if (block.state == BlockRecord::State::Skipped)
            ++counts.skipped;
        else if (block.state == BlockRecord::State::Written)
            ++(block.plan == BlockRecord::Plan::EraseAndProgram ? counts.erased : counts.programmed);
    }
    return counts;
}


}  // namespace

// "chip 0 block 3 (0x030000-0x03ffff)"
QString block_text(const BlockRecord& block)
{
    return QStringLiteral("chip %1 block %2 (%3-%4)")
        .arg(block.chip)
        .arg(block.index)
        .arg(address_text(block.address), address_text(block.address + block.size - 1));
}

// A path as a POSIX shell takes it back, in single quotes where it needs them.
QString shell_word(const QString& path)
{
    static const QString plain = QStringLiteral("+-./_=:,@%");
    const bool safe = !path.isEmpty() && std::all_of(path.begin(), path.end(), [](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || plain.contains(c);
    });
    if (safe && !path.startsWith(QLatin1Char('-')))
        return path;
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("'%1'").arg(quoted);
}

QString chips_text(const FlashOutcome& outcome)
{
    QStringList chips;
    std::vector<backup::FlashIdentifier> ids = {outcome.probe.first};
    if (outcome.probe.second)
        ids.push_back(*outcome.probe.second);
    for (std::size_t i = 0; i < outcome.chip_sizes.size() && i < ids.size(); ++i)
        chips << QStringLiteral("chip %1 %2, %3 KiB").arg(i).arg(identifier_text(ids[i])).arg(outcome.chip_sizes[i] / 1024);
    return chips.join(QStringLiteral("; "));
}

QString write_failure_line(const FlashOutcome& outcome, const QString& source)
{
    const QString image = escape_controls(outcome.image);
    const QString reason = outcome.errors.empty() ? QString() : outcome.errors.front();
    switch (outcome.status) {
    case FlashStatus::Written:
        return {};
    case FlashStatus::NoReader:
        if (!reason.isEmpty())
            return QStringLiteral("The reader could not be had: %1.").arg(reason);
        return QStringLiteral("No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin "
                              "with NGP or GEN.");
    case FlashStatus::ImageUnreadable:
        return QStringLiteral("The image could not be read: %1.").arg(escape_controls(reason));
    case FlashStatus::ImageEmpty:
        return QStringLiteral("%1 is empty: there is nothing to write.").arg(image);
    case FlashStatus::ImageTooLarge:
        if (outcome.chip_sizes.empty())
            return QStringLiteral("%1 is larger than any cartridge (%2 KiB).").arg(image).arg(device::kLargestCartridge / 1024);
        return QStringLiteral("%1 is %2 bytes, more than the cartridge's flash chips hold (%3 bytes).")
            .arg(image)
            .arg(outcome.image_size)
            .arg(std::accumulate(outcome.chip_sizes.begin(), outcome.chip_sizes.end(), 0u));
    case FlashStatus::WindowUnreadable:
        return QStringLiteral("DUMP.ROM could not be read%1; nothing was changed.").arg(because(reason));
    case FlashStatus::NotFlash: {
        // Chip 1 is asked only behind a known chip 0.
        const bool first = device::flash_chip_size(outcome.probe.first[0], outcome.probe.first[1]) == 0;
        return QStringLiteral("The cartridge has no flash chip that can be written: chip %1 answered %2, which is no "
                              "known flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed.")
            .arg(first ? 0 : 1)
            .arg(identifier_text(first || !outcome.probe.second ? outcome.probe.first : *outcome.probe.second));
    }
    case FlashStatus::CommandsNotTaken:
        return QStringLiteral("A flash chip did not answer the identifier read and the reset as it did a moment "
                              "before, so the reader or the chip does not take the commands writing needs. Nothing "
                              "was changed.");
    case FlashStatus::BackupExists:
        return QStringLiteral("%1 exists; give the backup another name with --backup-to. Nothing was changed.")
            .arg(escape_controls(outcome.backup));
    case FlashStatus::BackupFailed:
        return QStringLiteral("The backup could not be written: %1. Nothing was changed.").arg(escape_controls(reason));
    case FlashStatus::ReadsDiffer:
        return QStringLiteral("Two reads of the cartridge differ, first at offset %1, so no backup of it can be "
                              "trusted. Nothing was changed; cleaning the cartridge's contacts may help.")
            .arg(address_text(outcome.offset));
    case FlashStatus::Stopped:
        return outcome.changes_began ? QStringLiteral("Stopped after the block in progress was written and verified.")
                                     : QStringLiteral("Stopped; nothing was changed.");
    case FlashStatus::DeviceFailed:
        if (written_all(outcome))
            return QStringLiteral("The reader failed%1 while the written range was read for the last comparison.")
                .arg(because(reason));
        return QStringLiteral("The reader failed%1; writing stopped at once.").arg(because(reason));
    case FlashStatus::BlockFailed: {
        const BlockRecord* block = block_in(outcome, BlockRecord::State::Failed);
        return QStringLiteral("%1 still differs from %2 at %3 after a second try; the chip was reset and writing "
                              "stopped.")
            .arg(block ? block_text(*block) : QString(), source, address_text(outcome.offset));
    }
    case FlashStatus::Protected: {
        const BlockRecord* block = block_in(outcome, BlockRecord::State::Protected);
        return QStringLiteral("%1 is write-protected: it ignored every erase and program. Writing stopped; the block "
                              "holds what it held.")
            .arg(block ? block_text(*block) : QString());
    }
    case FlashStatus::FinalDiffers:
        return QStringLiteral("The last comparison of the written range found the cartridge differs from %1 at %2.")
            .arg(source, address_text(outcome.offset));
    }
    return {};
}

bool refused(FlashStatus status)
{
    switch (status) {
    case FlashStatus::ImageUnreadable:
    case FlashStatus::ImageEmpty:
    case FlashStatus::ImageTooLarge:
    case FlashStatus::NotFlash:
    case FlashStatus::CommandsNotTaken:
    case FlashStatus::BackupExists:
    case FlashStatus::BackupFailed:
        return true;
    default:
        return false;
    }
}

QString flash_text(const FlashOutcome& outcome)
{
    const Counts counts = counts_of(outcome);
    QString text = QStringLiteral("Image: %1, %2 bytes\n").arg(escape_controls(outcome.image)).arg(outcome.image_size);
    text += QStringLiteral("Chips: %1\n").arg(chips_text(outcome));
    text += QStringLiteral("Backup: %1\n").arg(escape_controls(outcome.backup));
    text += QStringLiteral("Blocks: %1 erased and programmed, %2 programmed, %3 skipped (already as the image)")
                .arg(counts.erased)
                .arg(counts.programmed)
                .arg(counts.skipped);
    if (counts.left_alone > 0)
        text += QStringLiteral(", %1 left alone (system block)").arg(counts.left_alone);
    text += QStringLiteral("\nBytes programmed: %1\n").arg(outcome.bytes_programmed);
    return text + QStringLiteral("Written and verified.\n");
}

QStringList flash_failure_lines(const FlashOutcome& outcome)
{
    return QStringList{write_failure_line(outcome, QStringLiteral("the image"))}
           + left_lines(outcome, restore_command(outcome));
}

QStringList left_lines(const FlashOutcome& outcome, const QString& put_back)
{
    QStringList lines;
    if (!outcome.changes_began) {
        if (outcome.backup_written)
            lines << QStringLiteral("The backup is in %1.").arg(escape_controls(outcome.backup));
        return lines;
    }
    QStringList written;
    for (const BlockRecord& block : outcome.blocks) {
        if (block.state == BlockRecord::State::Written)
            written << block_text(block);
    }
    lines << (written.isEmpty() ? QStringLiteral("Blocks written: none.")
                                : QStringLiteral("Blocks written: %1.").arg(written.join(QStringLiteral(", "))));
    if (const BlockRecord* half = outcome.half_written())
        lines << QStringLiteral("May be half-written: %1; erase and write it again.").arg(block_text(*half));
    lines << QStringLiteral("Every other block holds what it held before.");
    lines << QStringLiteral("To put the cartridge back as it was: %1").arg(escape_controls(put_back));
    return lines;
}

QString system_block_notice(const FlashOutcome& outcome)
{
    if (!outcome.system_block_differs)
        return {};
    return QStringLiteral("The image differs from the cartridge in the system block, which the console tests at every "
                          "boot; it was left as it is. Give --system-block to write it too.");
}

QJsonObject write_json(const FlashOutcome& outcome, const QString& put_back)
{
    const Counts counts = counts_of(outcome);
    QJsonArray chips;
    std::vector<backup::FlashIdentifier> ids = {outcome.probe.first};
    if (outcome.probe.second)
        ids.push_back(*outcome.probe.second);
    for (std::size_t i = 0; i < ids.size() && outcome.probe.read; ++i) {
        const std::uint32_t size = device::flash_chip_size(ids[i][0], ids[i][1]);
        chips.append(QJsonObject{
            {"identifier", identifier_key(ids[i])},
            {"size", size ? QJsonValue(static_cast<qint64>(size)) : QJsonValue()},
        });
    }
    QJsonArray written_blocks;
    for (const BlockRecord& block : outcome.blocks) {
        if (block.state == BlockRecord::State::Written)
            written_blocks.append(QJsonObject{{"chip", block.chip},
                                              {"block", block.index},
                                              {"address", static_cast<qint64>(block.address)},
                                              {"size", static_cast<qint64>(block.size)},
                                              {"erased", block.plan == BlockRecord::Plan::EraseAndProgram}});
    }
    const BlockRecord* half = outcome.half_written();
    const BlockRecord* protected_block = block_in(outcome, BlockRecord::State::Protected);
    const auto block_json = [](const BlockRecord* block) -> QJsonValue {
        if (!block)
            return QJsonValue();
        return QJsonObject{{"chip", block->chip},
                           {"block", block->index},
                           {"address", static_cast<qint64>(block->address)},
                           {"size", static_cast<qint64>(block->size)}};
    };
    QJsonArray errors;
    for (const QString& error : outcome.errors)
        errors.append(error);
    const bool difference = outcome.status == FlashStatus::ReadsDiffer || outcome.status == FlashStatus::BlockFailed
                            || outcome.status == FlashStatus::FinalDiffers;
    return {
        {"chips", outcome.probe.read ? QJsonValue(chips) : QJsonValue()},
        {"backup", outcome.backup_written ? QJsonValue(outcome.backup) : QJsonValue()},
        {"changed", outcome.changes_began},
        {"blocks",
         QJsonObject{{"skipped", counts.skipped},
                     {"programmed", counts.programmed},
                     {"erased", counts.erased},
                     {"left_alone", counts.left_alone}}},
        {"bytes_programmed", static_cast<qint64>(outcome.bytes_programmed)},
        {"written_blocks", written_blocks},
        {"half_written", block_json(half)},
        {"protected_block", block_json(protected_block)},
        {"first_difference", difference ? QJsonValue(static_cast<qint64>(outcome.offset)) : QJsonValue()},
        {"restore", outcome.changes_began ? QJsonValue(put_back) : QJsonValue()},
        {"errors", errors},
    };
}

QJsonObject flash_json(const FlashOutcome& outcome)
{
    const bool written = outcome.status == FlashStatus::Written;
    QJsonObject json = write_json(outcome, restore_command(outcome));
    json["command"] = "flash";
    json["verdict"] = written ? "success" : refused(outcome.status) ? "refused" : "failure";
    json["error"] = written ? QJsonValue() : write_failure_line(outcome, QStringLiteral("the image"));
    json["image"] = outcome.image;
    json["image_size"] = outcome.image_size ? QJsonValue(static_cast<qint64>(outcome.image_size)) : QJsonValue();
    json["system_block"] =
        outcome.system_block_written ? "written" : outcome.system_block_differs ? "left_alone" : "unchanged";
    return json;
}

}  // namespace orvik::cli
