/*
 * Words a comparison of the cartridge with an image as a RunResult, a success only where the two
 * are the same. An unreadable image, an incomplete read and a match return from within the switch;
 * a difference leaves it and builds the details line by line: the differing blocks first, then
 * what either side holds past the other's end.
 */
#include "manager/verify_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "manager/backup_words.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString offsetText(std::uint32_t offset)
{
    // Padded to six hex digits, so 0x2000 reads 0x002000; a longer offset is not cut.
    return QStringLiteral("0x%1").arg(offset, 6, 16, QLatin1Char('0'));
}

QString blockText(const DifferingBlock& block)
{
    // The range names its last byte, hence the 1 taken off: 0x10000 bytes at 0x10000 read
    // 0x010000-0x01ffff.
    const QString range = QStringLiteral("%1-%2").arg(offsetText(block.address), offsetText(block.address + block.size - 1));
    // A negative chip means there is no chip and block number to give, and the range stands alone.
    const QString where = block.chip < 0 ? range : tr("chip %1 block %2 (%3)").arg(block.chip).arg(block.block).arg(range);
    if (block.bytes == 1)
        return tr("%1: 1 byte differs, at %2").arg(where, offsetText(block.first));
    return tr("%1: %2 bytes differ, first at %3").arg(where).arg(block.bytes).arg(offsetText(block.first));
}

QString beyondText(const Beyond& beyond)
{
    if (beyond.erased)
        return tr("all 0xFF, as an erased flash chip holds");
    return beyond.zero ? tr("all 0x00") : tr("data");
}

}  // namespace

RunResult verifyResult(const VerifyOutcome& outcome)
{
    const QString image = QDir::toNativeSeparators(outcome.image);
    switch (outcome.status) {
    case VerifyStatus::ImageUnreadable:
        return {false, tr("%1 cannot be compared with.").arg(image), outcome.reason + QLatin1Char('.')};
    case VerifyStatus::Unread: {
        // The reading half is a backup outcome of its own, so backupResult explains why it fell
        // short.
        const RunResult read = backupResult(outcome.read);
        return {false, tr("The cartridge could not be read whole."), read.summary + QLatin1Char(' ') + read.details};
    }
    case VerifyStatus::Same:
        // This case relies on the read carrying its sums. The CRC is padded to eight hex digits:
        // 0x1a2b reads 00001a2b.
        return {true, tr("The cartridge holds %1, byte for byte.").arg(image),
                tr("%1, CRC-32 %2, SHA-1 %3. The cartridge is unchanged.")
                    .arg(sizeText(outcome.read.size))
                    .arg(outcome.read.sums->crc32, 8, 16, QLatin1Char('0'))
                    .arg(QString::fromStdString(outcome.read.sums->sha1))};
    case VerifyStatus::Different:
        break;
    }
    QStringList lines;
    const std::size_t count = outcome.blocks.size();
    // Different with no block listed means that only the lengths disagree, so the part in common
    // is as long as the shorter of the two.
    if (count == 0)
        lines << tr("The first %1 are the same, but the sizes differ.")
                     .arg(sizeText(std::min(outcome.read.size, outcome.image_size)));
    else
        lines << (count == 1 ? tr("1 block differs:") : tr("%1 blocks differ:").arg(count));
    for (std::size_t i = 0; i < count && i < kBlocksListed; ++i)
        lines << blockText(outcome.blocks[i]);
    // With 23 differing blocks, 20 are listed and this line says "and 3 more."
    if (count > kBlocksListed)
        lines << tr("and %1 more.").arg(count - kBlocksListed);
    if (outcome.cartridge_beyond)
        lines << tr("The cartridge holds %1 more past the image's end: %2.")
                     .arg(sizeText(outcome.cartridge_beyond->size), beyondText(*outcome.cartridge_beyond));
    if (outcome.image_beyond)
        lines << tr("The image holds %1 more past the cartridge's end: %2.")
                     .arg(sizeText(outcome.image_beyond->size), beyondText(*outcome.image_beyond));
    lines << tr("The cartridge is unchanged.");
    return {false, tr("The cartridge does not hold %1.").arg(image), lines.join(QLatin1Char('\n'))};
}

}  // namespace orvik::manager
