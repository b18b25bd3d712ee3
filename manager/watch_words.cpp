/*
 * Puts a watch of an image file in words for the run panel, the log and the final result. The
 * texts shown while it runs name the image by its file name alone, with control characters
 * escaped. The result of a watch that ended in a write builds on writeResult, so a failed write
 * reads much as it does outside a watch.
 */
#include "manager/watch_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include "flash/flash_words.h"
#include "log/escaped_text.h"
#include "manager/write_words.h"

namespace orvik::manager {

namespace {

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString nameOf(const QString& file)
{
    return escape_controls(QFileInfo(file).fileName());
}

}  // namespace

QString watchingText(const QString& image)
{
    return tr("Watching %1: each new build is written once it has stayed the same for a moment. Cancel ends the "
              "watch.")
        .arg(nameOf(image));
}

QString watchWaitText(const flash::ImageWait& wait, const QString& image)
{
    using Why = flash::ImageWait::Why;
    const QString name = nameOf(image);
    // Each case gives a clause without a full stop, which the return line completes: "game.ngp is
    // empty; waiting for it to change."
    QString why;
    switch (wait.why) {
    case Why::Unreadable:
        why = tr("%1 cannot be read (%2)").arg(name, escape_controls(wait.reason));
        break;
    case Why::Empty:
        why = tr("%1 is empty").arg(name);
        break;
    case Why::TooLarge:
        why = tr("%1 is larger than any cartridge").arg(name);
        break;
    case Why::SaveFile:
        why = tr("%1 is now a save file, not an image").arg(name);
        break;
    case Why::NotAProgram:
        why = tr("%1 does not look like a NEO GEO Pocket program yet: %2").arg(name, flash::image_faults_text(wait.check));
        break;
    }
    return tr("%1; waiting for it to change.").arg(why);
}

QString rewrittenText(const flash::FlashOutcome& outcome)
{
    const flash::BlockCounts counts = flash::block_counts(outcome);
    // The L in %L3 to %L6 writes the numbers with the locale's digit grouping. The time is that of
    // this call, not one kept in the outcome.
    return tr("%1 %2 written again and verified. Blocks: %L3 erased and programmed, %L4 programmed alone, %L5 already "
              "as the image; %L6 bytes programmed.")
        .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), nameOf(outcome.image))
        .arg(counts.erased)
        .arg(counts.programmed)
        .arg(counts.skipped)
        .arg(outcome.bytes_programmed);
}

RunResult watchResult(const flash::WatchOutcome& outcome, const RunEnd& end)
{
    // writes leaves out the first write, so a watch that saw no new build says "0 new builds were
    // written".
    const QString again = outcome.writes == 1 ? tr("1 new build was written") : tr("%L1 new builds were written").arg(outcome.writes);
    // Used only for a watch that ended while waiting; after a failed write, writeResult speaks of
    // the backup itself.
    const QString backup = end.backup_removed
                               ? tr("The backup made before the question was removed again, as nothing was written.")
                               : tr("What the cartridge held before the watch is in %1.")
                                     .arg(escape_controls(QDir::toNativeSeparators(outcome.last.backup)));
    // Ending between two writes is a success, as the last build was written whole.
    if (outcome.stopped_waiting)
        return {true, tr("Watch ended; the cartridge holds the last build, written and verified."),
                tr("%1 after the first write.").arg(again) + QLatin1Char(' ') + backup};
    // The summary and the success flag stay those of the last write; only the details gain a line
    // in front, telling how many builds came before it.
    RunResult result = writeResult(outcome.last, end);
    result.details = tr("The watch ended: %1 after the first write, and then this one did not end written.")
                         .arg(again)
                     + QLatin1Char('\n') + result.details;
    return result;
}

}  // namespace orvik::manager
