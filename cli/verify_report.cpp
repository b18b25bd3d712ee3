/*
 * Turns the outcome of a comparison into text, a failure line or a JSON object. The text and the
 * JSON draw on the same outcome: the backup-style read, the differing blocks, and what either side
 * holds past the other's end. The text is for finished comparisons only and shortens a long block
 * list; the JSON takes any outcome and lists the blocks in full.
 */
#include "cli/verify_report.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "cli/backup_report.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

struct VerifyReport {
    Q_DECLARE_TR_FUNCTIONS(VerifyReport)
};

// One differing block, named by chip and block number where the chip is known. A negative chip
// means there is none to name, and the address range stands alone.
QString block_text(const DifferingBlock& block)
{
    // The end is inclusive: address 0x20000 with size 0x10000 ends at 0x2FFFF. The size must be at
    // least 1.
    const QString range = QStringLiteral("%1-%2").arg(offset_text(block.address), offset_text(block.address + block.size - 1));
    const QString where = block.chip < 0 ? range
                                         : VerifyReport::tr("chip %1 block %2 (%3)").arg(block.chip).arg(block.block).arg(range);
    if (block.bytes == 1)
        return VerifyReport::tr("%1: 1 byte differs, first at %2").arg(where, offset_text(block.first));
    return VerifyReport::tr("%1: %L2 bytes differ, first at %3").arg(where).arg(block.bytes).arg(offset_text(block.first));
}

// Erased is asked first; a stretch that is neither wholly 0xFF nor wholly 0x00 is called data.
QString holds_text(const Beyond& beyond)
{
    if (beyond.erased)
        return VerifyReport::tr("all 0xFF, as an erased flash chip holds");
    if (beyond.zero)
        return VerifyReport::tr("all 0x00");
    return VerifyReport::tr("data");
}

// Null when this side does not reach past the other, so the key stays in the object.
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

// Call only for Same or Different: read.sums is dereferenced without a check.
QString verify_text(const VerifyOutcome& outcome)
{
    const backup::BackupOutcome& read = outcome.read;
    // The image's name is the user's, and the title the cartridge's: any text.
    QString text = VerifyReport::tr("Image: %1, %2\n").arg(escape_controls(outcome.image), size_text(outcome.image_size));
    // A cartridge without a title of its own goes by the one in its header.
    const QString title = read.title.isEmpty() ? read.header.header_title : read.title;
    // The values go to arg in one call, which fills the places in a single pass, so a title that
    // contains "%2" is printed as it is.
    text += VerifyReport::tr("Cartridge: %1, %2, from %3\n")
                .arg(escape_controls(title), size_text(read.size), source_text(read.size_source));
    text += sums_text(*read.sums);
    if (read.verified)
        text += VerifyReport::tr("Known: the cartridge holds %1.\n").arg(image_text(*read.verified));
    // From here on the outcome is Different.
    if (outcome.status == VerifyStatus::Same)
        return text + VerifyReport::tr("Same: the cartridge holds the image, byte for byte.\n");

    // Without a differing block the shared part matches and only the lengths differ: 1 MiB against
    // 2 MiB reads as the first 1 MiB being the same.
    const std::size_t count = outcome.blocks.size();
    if (count == 0)
        text += VerifyReport::tr("Different: the first %1 are the same, but the sizes differ.\n")
                    .arg(size_text(std::min(read.size, outcome.image_size)));
    else
        text += count == 1 ? VerifyReport::tr("Different: 1 block differs:\n")
                           : VerifyReport::tr("Different: %L1 blocks differ:\n").arg(count);
    // The list stops at kBlocksListed; with two blocks beyond that, the line after it says "and 2
    // more".
    for (std::size_t i = 0; i < count && i < kBlocksListed; ++i)
        text += QStringLiteral("  %1\n").arg(block_text(outcome.blocks[i]));
    if (count > kBlocksListed)
        text += VerifyReport::tr("  and %L1 more\n").arg(count - kBlocksListed);
    // What lies past the shorter side's end is told apart from the blocks, with its kind, so plain
    // 0xFF padding can be told from data.
    if (outcome.cartridge_beyond)
        text += VerifyReport::tr("The cartridge holds %1 more from %2, past the image's end: %3.\n")
                    .arg(size_text(outcome.cartridge_beyond->size), offset_text(outcome.cartridge_beyond->from),
                         holds_text(*outcome.cartridge_beyond));
    if (outcome.image_beyond)
        text += VerifyReport::tr("The image holds %1 more from %2, past the cartridge's end: %3.\n")
                    .arg(size_text(outcome.image_beyond->size), offset_text(outcome.image_beyond->from),
                         holds_text(*outcome.image_beyond));
    return text;
}

// Call only when nothing was compared. The image name is left unescaped, since the JSON takes it
// raw; a caller that prints to a terminal must escape the result.
QString verify_failure_text(const VerifyOutcome& outcome)
{
    if (outcome.status == VerifyStatus::ImageUnreadable)
        return VerifyReport::tr("%1 cannot be compared with: %2.").arg(outcome.image, outcome.reason);
    return failure_text(outcome.read);
}

QJsonObject verify_json(const VerifyOutcome& outcome, const std::vector<backup::BackupWarning>& warnings)
{
    // Backup's object is the base; the keys set below are added to it or replace those of the same
    // name.
    QJsonObject json = backup_json(outcome.read, warnings);
    const bool compared = outcome.status == VerifyStatus::Same || outcome.status == VerifyStatus::Different;
    json.remove(QStringLiteral("file"));
    json[QStringLiteral("command")] = QStringLiteral("verify");
    // Any status other than Same and Different is a failure, and only then is error not null.
    json[QStringLiteral("verdict")] = !compared ? QStringLiteral("failure")
                                      : outcome.status == VerifyStatus::Same ? QStringLiteral("same")
                                                                             : QStringLiteral("different");
    json[QStringLiteral("error")] = compared ? QJsonValue() : QJsonValue(verify_failure_text(outcome));
    json[QStringLiteral("image")] = outcome.image;
    // Without sums the image's size is not vouched for, so both keys become null together.
    json[QStringLiteral("image_size")] = outcome.image_sums ? QJsonValue(static_cast<qint64>(outcome.image_size))
                                                            : QJsonValue();
    json[QStringLiteral("image_sums")] = outcome.image_sums ? QJsonValue(sums_json(*outcome.image_sums)) : QJsonValue();
    // An empty array when no block differs, never null, also for a failure without blocks.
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
