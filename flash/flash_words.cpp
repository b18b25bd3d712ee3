/*
 * Words a FlashOutcome for the person: failure_reason() picks a message by the run's status,
 * cartridge_state_lines() tells what the cartridge holds and how to put it back, and small helpers
 * format addresses, identifiers, chips and blocks. The functions only read the outcome, so they
 * belong after the run has filled it in. Sentences go through FlashWords::tr() for translation,
 * and what the caller knows better, such as how to put the cartridge back, comes in as a
 * parameter.
 */
#include "flash/flash_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

#include "device/cartridge_layout.h"
#include "device/flash_geometry.h"
#include "flash/block_writer.h"
#include "log/escaped_text.h"
#include "log/system_error.h"

namespace orvik::flash {

namespace {

// Gives the free functions here a tr() whose translation context is "FlashWords"; renaming that
// context would detach existing translations.
struct FlashWords {
    Q_DECLARE_TR_FUNCTIONS(FlashWords)
};

// Every block the plan writes was written and verified.
bool written_all(const FlashOutcome& outcome)
{
    return std::all_of(outcome.blocks.begin(), outcome.blocks.end(), [](const BlockRecord& block) {
        return block.state == BlockRecord::State::Written || block.state == BlockRecord::State::Skipped;
    });
}

}  // namespace

// Pads to six hex digits, so 0x4000 reads 0x004000; a longer address is not cut.
QString address_text(std::uint32_t address)
{
    return QStringLiteral("0x%1").arg(address, 6, 16, QLatin1Char('0'));
}

QString identifier_text(const backup::FlashIdentifier& id)
{
    QStringList bytes;
    // Two digits a byte keep the leading zero: 0x0a and 0x2f give "0A 2F".
    for (const unsigned char byte : id)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

// The range's end is inclusive: address 0x010000 with size 0x10000 reads 0x010000-0x01ffff. A size
// of 0 would put the end before the start.
QString block_text(const BlockRecord& block)
{
    return FlashWords::tr("chip %1 block %2 (%3-%4)")
        .arg(block.chip)
        .arg(block.index)
        .arg(address_text(block.address), address_text(block.address + block.size - 1));
}

QString chips_text(const FlashOutcome& outcome)
{
    QStringList chips;
    std::vector<backup::FlashIdentifier> ids = {outcome.probe.first};
    if (outcome.probe.second)
        ids.push_back(*outcome.probe.second);
    // chip_sizes covers only recognised chips while ids holds the first answer in any case, so the
    // shorter of the two sets the end; with no chip recognised the text is empty.
    for (std::size_t i = 0; i < outcome.chip_sizes.size() && i < ids.size(); ++i)
        chips << FlashWords::tr("chip %1 %2, %L3 KiB").arg(i).arg(identifier_text(ids[i])).arg(outcome.chip_sizes[i] / 1024);
    return chips.join(QStringLiteral("; "));
}

// Gives the first match in block order, or null. The pointer leads into outcome.blocks, so it must
// not outlive the outcome.
const BlockRecord* block_in(const FlashOutcome& outcome, BlockRecord::State state)
{
    for (const BlockRecord& block : outcome.blocks) {
        if (block.state == state)
            return &block;
    }
    return nullptr;
}

BlockCounts block_counts(const FlashOutcome& outcome)
{
    BlockCounts counts;
    for (const BlockRecord& block : outcome.blocks) {
        // The plan is looked at first, so a block left alone counts as that whatever its state.
        // Failed, protected, interrupted and unreached blocks count nowhere, so the counts can add
        // up to less than the number of blocks.
        if (block.plan == BlockRecord::Plan::LeftAlone)
            ++counts.left_alone;
        else if (block.state == BlockRecord::State::Skipped)
            ++counts.skipped;
        else if (block.state == BlockRecord::State::Written)
            ++(block.plan == BlockRecord::Plan::EraseAndProgram ? counts.erased : counts.programmed);
    }
    return counts;
}

// source names what the cartridge was compared with; rename_backup is a clause set after "exists;"
// in the BackupExists message. Written gives an empty string.
QString failure_reason(const FlashOutcome& outcome, const QString& source, const QString& rename_backup)
{
    const QString image = escape_controls(outcome.image);
    // Only the first error is worded, and there may be none: NoReader then has a message of its
    // own.
    const QString reason = outcome.errors.empty() ? QString() : outcome.errors.front();
    switch (outcome.status) {
    case FlashStatus::Written:
        return {};
    case FlashStatus::NoReader:
        if (!reason.isEmpty())
            return FlashWords::tr("The reader could not be had: %1.").arg(reason);
        return FlashWords::tr("No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin "
                              "with NGP or GEN.");
    case FlashStatus::ImageUnreadable:
        return FlashWords::tr("The image could not be read: %1.").arg(escape_controls(reason));
    case FlashStatus::ImageEmpty:
        return FlashWords::tr("%1 is empty: there is nothing to write.").arg(image);
    case FlashStatus::ImageTooLarge:
        // Without chip sizes there is no sum to compare with, so the limit named is the largest
        // cartridge; otherwise it is what the recognised chips hold together.
        if (outcome.chip_sizes.empty())
            return FlashWords::tr("%1 is larger than any cartridge (%L2 KiB).").arg(image).arg(device::kLargestCartridge / 1024);
        return FlashWords::tr("%1 is %L2 bytes, more than the cartridge's flash chips hold (%L3 bytes).")
            .arg(image)
            .arg(outcome.image_size)
            .arg(std::accumulate(outcome.chip_sizes.begin(), outcome.chip_sizes.end(), 0u));
    case FlashStatus::WindowUnreadable:
        return FlashWords::tr("DUMP.ROM could not be read%1; nothing was changed.").arg(because(reason));
    case FlashStatus::CommandFailed:
        return FlashWords::tr("A command could not be sent to the reader%1, so what the cartridge's chips would "
                              "answer is not known: check that the reader is plugged in and that its drive can be "
                              "written. Nothing was changed.")
            .arg(because(reason));
    case FlashStatus::NotFlash: {
        // Chip 1 is asked only behind a known chip 0.
        const bool first = device::flash_chip_size(outcome.probe.first[0], outcome.probe.first[1]) == 0;
        // first picks which answer to show: with chip 0 known, the unknown one is chip 1's.
        return FlashWords::tr("The cartridge has no flash chip that can be written: chip %1 answered %2, which is no "
                              "known flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed.")
            .arg(first ? 0 : 1)
            .arg(identifier_text(first || !outcome.probe.second ? outcome.probe.first : *outcome.probe.second));
    }
    case FlashStatus::CommandsNotTaken:
        return FlashWords::tr("A flash chip did not answer the identifier read and the reset as it did a moment "
                              "before, so the reader or the chip does not take the commands writing needs. Nothing "
                              "was changed.");
    case FlashStatus::BackupExists:
        return FlashWords::tr("%1 exists; %2. Nothing was changed.").arg(escape_controls(outcome.backup), rename_backup);
    case FlashStatus::BackupFailed:
        return FlashWords::tr("The backup could not be written: %1. Nothing was changed.").arg(escape_controls(reason));
    case FlashStatus::ReadsDiffer:
        return FlashWords::tr("Two reads of the cartridge differ, first at offset %1, so no backup of it can be "
                              "trusted. Nothing was changed; cleaning the cartridge's contacts may help.")
            .arg(address_text(outcome.offset));
    case FlashStatus::Stopped:
        // Interrupted also marks a block the device failed on, but under Stopped it stands for a
        // second stop request.
        if (const BlockRecord* left = block_in(outcome, BlockRecord::State::Interrupted))
            return FlashWords::tr("Stopped at a second request once the erase of %1 had ended; that block was left "
                                  "erased, not programmed.")
                .arg(block_text(*left));
        return outcome.changes_began ? FlashWords::tr("Stopped after the block in progress was written and verified.")
                                     : FlashWords::tr("Stopped; nothing was changed.");
    case FlashStatus::DeviceFailed:
        // With every block written or already right, only the last comparison was left to fail.
        if (written_all(outcome))
            return FlashWords::tr("The reader failed%1 while the written range was read for the last comparison.")
                .arg(because(reason));
        return FlashWords::tr("The reader failed%1; writing stopped at once.").arg(because(reason));
    case FlashStatus::BlockFailed: {
        const BlockRecord* block = block_in(outcome, BlockRecord::State::Failed);
        // The status and the block records are separate fields, so block is tested: without a
        // failed record the message lacks the block's name, but no null is read.
        return FlashWords::tr("%1 still differs from %2 at %3 after a second try; the chip was reset and writing "
                              "stopped.")
            .arg(block ? block_text(*block) : QString(), source, address_text(outcome.offset));
    }
    case FlashStatus::EraseTimedOut: {
        const BlockRecord* block = block_in(outcome, BlockRecord::State::Failed);
        // "Twice" rests on kEraseTimeout being 30 s against a worst erase of 15 s; changing the
        // constant means changing the sentence.
        return FlashWords::tr("%1 was still erasing after %L2 s, twice the slowest erase of these chips; writing "
                              "stopped. The chip may go on erasing: unplug the reader and plug it in again before "
                              "the cartridge is put back.")
            .arg(block ? block_text(*block) : QString())
            .arg(std::chrono::seconds(kEraseTimeout).count());
    }
    case FlashStatus::Protected: {
        const BlockRecord* block = block_in(outcome, BlockRecord::State::Protected);
        return FlashWords::tr("%1 is write-protected: it ignored every erase and program. Writing stopped; the block "
                              "holds what it held.")
            .arg(block ? block_text(*block) : QString());
    }
    case FlashStatus::FinalDiffers:
        return FlashWords::tr("The last comparison of the written range found the cartridge differs from %1 at %2.")
            .arg(source, address_text(outcome.offset));
    case FlashStatus::Declined:
        return FlashWords::tr("The change was not confirmed; nothing was changed.");
    case FlashStatus::ChangedWhileAsked:
        return FlashWords::tr("The cartridge no longer holds what was backed up, first at offset %1: it was changed "
                              "or replaced while the question was open. Nothing was changed.")
            .arg(address_text(outcome.offset));
    case FlashStatus::NotAProgram:
        return FlashWords::tr("%1 does not look like a NEO GEO Pocket program: %2. Nothing was changed.")
            .arg(image, image_faults_text(outcome.image_check));
    case FlashStatus::SaveFileGiven:
        return FlashWords::tr("%1 is a save file, not an image. Nothing was changed.").arg(image);
    case FlashStatus::CartridgeChanged:
        return FlashWords::tr("The cartridge no longer holds what was last written onto it, first at offset %1: it "
                              "was swapped or changed since. Nothing was changed.")
            .arg(address_text(outcome.offset));
    }
    // The switch has no default, so compilers that check enum switches can warn of a status
    // without a message; this return serves a value outside the enum.
    return {};
}

// Before any change there is at most the backup's line. Afterwards the order is blocks written,
// the block in doubt, the rest, then how to put the cartridge back.
QStringList cartridge_state_lines(const FlashOutcome& outcome, const QString& put_back)
{
    QStringList lines;
    if (!outcome.changes_began) {
        if (outcome.backup_written)
            lines << FlashWords::tr("The backup is in %1.").arg(escape_controls(outcome.backup));
        return lines;
    }
    QStringList written;
    // Skipped blocks are not listed: they already held the image and fall under the sentence on
    // every other block.
    for (const BlockRecord& block : outcome.blocks) {
        if (block.state == BlockRecord::State::Written)
            written << block_text(block);
    }
    lines << (written.isEmpty() ? FlashWords::tr("Blocks written: none.")
                                : FlashWords::tr("Blocks written: %1.").arg(written.join(QStringLiteral(", "))));
    if (const BlockRecord* half = outcome.half_written())
        lines << FlashWords::tr("May be half-written: %1%2; erase and write it again.")
                     .arg(block_text(*half),
                          half->system ? FlashWords::tr(", the system block, which the console tests at every boot")
                                       : QString());
    // Right only while a run ends at its first failed or interrupted block, because half_written()
    // names just one.
    lines << FlashWords::tr("Every other block holds what it held before.");
    lines << FlashWords::tr("To put the cartridge back as it was: %1").arg(escape_controls(put_back));
    return lines;
}

// Empty when no differing system block was left alone, so a caller can test the text itself.
QString system_block_left_alone(const FlashOutcome& outcome)
{
    if (!outcome.system_block_differs)
        return {};
    return FlashWords::tr("The image differs from the cartridge in the system block, which the console tests at every "
                          "boot; it was left as it is.");
}

}  // namespace orvik::flash
