/*
 * Turns the outcome of a write into a RunResult: a one-sentence summary, and details as lines of
 * text. writeResult words a finished write itself and hands any other to unwrittenResult, which
 * joins what happened (summaryOf), why and what to do next (reasonOf), and the state of the
 * cartridge. RunEnd adds what the outcome does not tell: how the question ended, whether the
 * reader went away and whether the backup was removed. Throughout, changes_began parts a cartridge
 * left as it was from one that may have changed.
 */
#include "manager/write_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "flash/flash_words.h"
#include "log/escaped_text.h"
#include "manager/backup_words.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

using flash::FlashStatus;
using Question = RunEnd::Question;

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString fileText(const QString& file)
{
    return escape_controls(QDir::toNativeSeparators(file));
}

QString summaryOf(const flash::FlashOutcome& outcome, const RunEnd& end)
{
    switch (outcome.status) {
    case FlashStatus::Written:
        return tr("Written and verified.");
    // One status covers three endings; unless the question was ended by the reader or the
    // cartridge, it counts as the person's Cancel.
    case FlashStatus::Declined:
        if (end.question == Question::ReaderGone)
            return tr("Not written: the reader was unplugged while the question was open.");
        if (end.question == Question::CartridgeChanged)
            return tr("Not written: the cartridge was taken out or changed while the question was open.");
        return tr("Not written: you chose Cancel.");
    case FlashStatus::Stopped:
        return outcome.changes_began ? tr("Writing stopped.") : tr("Stopped before anything was written.");
    case FlashStatus::DeviceFailed:
        // The status alone does not tell an unplugged reader from a silent one; reader_gone does,
        // and reasonOf makes the same choice for its advice.
        if (end.reader_gone)
            return outcome.changes_began ? tr("The reader was unplugged during the writing.")
                                         : tr("The reader was unplugged; nothing was written.");
        return outcome.changes_began ? tr("The reader stopped answering during the writing.")
                                     : tr("The reader stopped answering; nothing was written.");
    // The remaining statuses share these two sentences, and the cause is left to the details.
    default:
        return outcome.changes_began ? tr("Writing failed.") : tr("Nothing was written.");
    }
}

// Why the run ended, when the reason is the person's or the reader's, in plain words.
QString reasonOf(const flash::FlashOutcome& outcome, const QString& source, const RunEnd& end)
{
    // Only the first error is quoted, and an empty list gives an empty string.
    const QString system = outcome.errors.empty() ? QString() : outcome.errors.front();
    if (outcome.status == FlashStatus::Declined) {
        if (end.question == Question::ReaderGone)
            return tr("The cartridge is unchanged. Plug the reader back in and start again.");
        if (end.question == Question::CartridgeChanged)
            return tr("The cartridge in the reader is not the one that was backed up, so nothing was written to it. "
                      "Put the cartridge to write in the reader and start again.");
        return tr("The cartridge is unchanged.");
    }
    if (outcome.status == FlashStatus::DeviceFailed) {
        // The advice is joined from two halves, the second starting with its own comma: "Unplug
        // the reader and plug it back in, then start again; the cartridge is unchanged."
        const QString next = end.reader_gone ? tr("Plug the reader back in")
                                             : tr("Unplug the reader and plug it back in");
        const QString then = outcome.changes_began ? tr(", then put the cartridge back as below or write again.")
                                                   : tr(", then start again; the cartridge is unchanged.");
        return next + then + systemSaid(system);
    }
    return flash::failure_reason(outcome, source, tr("start again and the backup takes another name"));
}

}  // namespace

// skipped is the caller's phrase for blocks left alone and must hold a place for the count. Counts
// of zero are dropped: 3 erased, 0 programmed and 61 skipped give "3 erased and programmed, 61
// already as the image". Three zeros give an empty string, which callers must expect.
QString blockCountsText(const flash::FlashOutcome& outcome, const QString& skipped)
{
    const flash::BlockCounts counts = flash::block_counts(outcome);
    QStringList parts;
    if (counts.erased > 0)
        parts << tr("%L1 erased and programmed").arg(counts.erased);
    if (counts.programmed > 0)
        parts << tr("%L1 programmed without an erase").arg(counts.programmed);
    if (counts.skipped > 0)
        parts << skipped.arg(counts.skipped);
    return parts.join(QStringLiteral(", "));
}

// source is what the reason calls the thing being written, and put_back is the name of the command
// that restores the backup, so that other kinds of write can use the same words.
RunResult unwrittenResult(const flash::FlashOutcome& writing, const QString& source, const QString& put_back,
                          const RunEnd& end)
{
    QStringList details = {reasonOf(writing, source, end)};
    // Changed in a copy, as the caller's outcome is const: once the backup is removed, the lines
    // on the cartridge's state must not count on it.
    flash::FlashOutcome state = writing;
    if (end.backup_removed)
        state.backup_written = false;
    // A system block that may have changed is put back only when asked for.
    const QString with = writing.system_block_changed() ? tr("%1 with %2, and tick Also write the system block.")
                                                        : tr("%1 with %2.");
    // The instruction is completed here with the command and the backup's path, and
    // cartridge_state_lines gets it whole.
    details << flash::cartridge_state_lines(state, with.arg(put_back, QDir::toNativeSeparators(writing.backup)));
    if (end.backup_removed)
        details << tr("The backup made before the question was removed again, as nothing was written.");
    return {false, summaryOf(writing, end), details.join(QLatin1Char('\n'))};
}

RunResult writeResult(const flash::FlashOutcome& outcome, const RunEnd& end)
{
    if (outcome.status != FlashStatus::Written)
        return unwrittenResult(outcome, tr("the image"), tr("Write image…"), end);
    // Empty only when all three counts are zero; a write that skipped every block still lists how
    // many.
    const QString blocks = blockCountsText(outcome, tr("%L1 already as the image"));
    QStringList details = {
        blocks.isEmpty() ? tr("%1 is on the cartridge, which held it already.").arg(fileText(outcome.image))
                         : tr("%1 is on the cartridge. Blocks: %2; %3 programmed.")
                               .arg(fileText(outcome.image), blocks, sizeText(outcome.bytes_programmed)),
        tr("What the cartridge held before is in %1.").arg(fileText(outcome.backup)),
    };
    // An empty text means there is nothing to say of the system block, and no blank line is added.
    const QString left_alone = flash::system_block_left_alone(outcome);
    if (!left_alone.isEmpty())
        details << left_alone;
    return {true, summaryOf(outcome, end), details.join(QLatin1Char('\n'))};
}

}  // namespace orvik::manager
