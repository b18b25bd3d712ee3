#include "cli/verify_report.h"

#include <QJsonArray>

#include "cli/backup_report.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

QString block_text(const DifferingBlock& block)
{
    const QString range = QStringLiteral("%1-%2").arg(offset_text(block.address), offset_text(block.address + block.size - 1));
    const QString where = block.chip < 0 ? range
                                         : QStringLiteral("chip %1 block %2 (%3)").arg(block.chip).arg(block.block).arg(range);
    return QStringLiteral("%1: %2 %3, first at %4")
        .arg(where)
        .arg(block.bytes)
        .arg(block.bytes == 1 ? QStringLiteral("byte differs") : QStringLiteral("bytes differ"))
        .arg(offset_text(block.first));
}

QString holds_text(const Beyond& beyond)
{
    if (beyond.erased)
        return QStringLiteral("all 0xFF, as an erased flash chip holds");
    if (beyond.zero)
        return QStringLiteral("all 0x00");
    return QStringLiteral("data");
}

QJsonValue beyond_json(const std::optional<Beyond>& beyond)
{
    if (!beyond)
        return QJsonValue();
    return QJsonObject{{"from", static_cast<qint64>(beyond->from)},
                       {"size", static_cast<qint64>(beyond->size)},
                       {"erased", beyond->erased},
                       {"zero", beyond->zero}};
}

}  // namespace

QString verify_text(const VerifyOutcome& outcome)
{
    const backup::BackupOutcome& read = outcome.read;
    // The image's name is the user's, and the title the cartridge's: any text.
    QString text = QStringLiteral("Image: %1, %2\n").arg(escape_controls(outcome.image), size_text(outcome.image_size));
    const QString title = read.title.isEmpty() ? read.header.header_title : read.title;
    text += QStringLiteral("Cartridge: %1, %2, from %3\n")
                .arg(escape_controls(title), size_text(read.size), source_text(read.size_source));
    text += sums_text(*read.sums);
    if (read.verified)
        text += QStringLiteral("Known: the cartridge holds %1.\n").arg(image_text(*read.verified));
    if (outcome.status == VerifyStatus::Same)
        return text + QStringLiteral("Same: the cartridge holds the image, byte for byte.\n");

    const std::size_t count = outcome.blocks.size();
    if (count == 0)
        text += QStringLiteral("Different: the first %1 are the same, but the sizes differ.\n")
                    .arg(size_text(std::min(read.size, outcome.image_size)));
    else
        text += QStringLiteral("Different: %1 %2:\n").arg(count).arg(count == 1 ? QStringLiteral("block differs")
                                                                                 : QStringLiteral("blocks differ"));
    for (std::size_t i = 0; i < count && i < kBlocksListed; ++i)
        text += QStringLiteral("  %1\n").arg(block_text(outcome.blocks[i]));
    if (count > kBlocksListed)
        text += QStringLiteral("  and %1 more\n").arg(count - kBlocksListed);
    if (outcome.cartridge_beyond)
        text += QStringLiteral("The cartridge holds %1 more from %2, past the image's end: %3.\n")
                    .arg(size_text(outcome.cartridge_beyond->size), offset_text(outcome.cartridge_beyond->from),
                         holds_text(*outcome.cartridge_beyond));
    if (outcome.image_beyond)
        text += QStringLiteral("The image holds %1 more from %2, past the cartridge's end: %3.\n")
                    .arg(size_text(outcome.image_beyond->size), offset_text(outcome.image_beyond->from),
                         holds_text(*outcome.image_beyond));
    return text;
}

QString verify_failure_text(const VerifyOutcome& outcome)
{
    if (outcome.status == VerifyStatus::ImageUnreadable)
        return QStringLiteral("%1 cannot be compared with: %2.").arg(outcome.image, outcome.reason);
    return failure_text(outcome.read);
}

QJsonObject verify_json(const VerifyOutcome& outcome, const std::vector<backup::BackupWarning>& warnings)
{
    QJsonObject json = backup_json(outcome.read, warnings);
    const bool compared = outcome.status == VerifyStatus::Same || outcome.status == VerifyStatus::Different;
    json.remove(QStringLiteral("file"));
    json[QStringLiteral("command")] = QStringLiteral("verify");
    json[QStringLiteral("verdict")] = !compared ? QStringLiteral("failure")
                                      : outcome.status == VerifyStatus::Same ? QStringLiteral("same")
                                                                             : QStringLiteral("different");
    json[QStringLiteral("error")] = compared ? QJsonValue() : QJsonValue(verify_failure_text(outcome));
    json[QStringLiteral("image")] = outcome.image;
    json[QStringLiteral("image_size")] = outcome.image_sums ? QJsonValue(static_cast<qint64>(outcome.image_size))
                                                            : QJsonValue();
    json[QStringLiteral("image_sums")] = outcome.image_sums ? QJsonValue(sums_json(*outcome.image_sums)) : QJsonValue();
    QJsonArray blocks;
    for (const DifferingBlock& block : outcome.blocks)
        blocks.append(QJsonObject{{"chip", block.chip < 0 ? QJsonValue() : QJsonValue(block.chip)},
                                  {"block", block.block},
                                  {"address", static_cast<qint64>(block.address)},
                                  {"size", static_cast<qint64>(block.size)},
                                  {"first_difference", static_cast<qint64>(block.first)},
                                  {"bytes", static_cast<qint64>(block.bytes)}});
    json[QStringLiteral("differing_blocks")] = blocks;
    json[QStringLiteral("cartridge_beyond")] = beyond_json(outcome.cartridge_beyond);
    json[QStringLiteral("image_beyond")] = beyond_json(outcome.image_beyond);
    return json;
}

}  // namespace orvik::cli
