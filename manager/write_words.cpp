#include "manager/write_words.h"

#include <QCoreApplication>
#include <QDir>

#include "flash/flash_words.h"
#include "log/escaped_text.h"

namespace orvik::manager {

namespace {

using flash::FlashStatus;

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString fileText(const QString& file)
{
    return escape_controls(QDir::toNativeSeparators(file));
}

QString summaryOf(const flash::FlashOutcome& outcome)
{
    switch (outcome.status) {
    case FlashStatus::Written:
        return tr("Written and verified.");
    case FlashStatus::Declined:
        return tr("Not written: you chose Cancel.");
    case FlashStatus::Stopped:
        return outcome.changes_began ? tr("Writing stopped.") : tr("Stopped before anything was written.");
    default:
        return outcome.changes_began ? tr("Writing failed.") : tr("Nothing was written.");
    }
}

}  // namespace

RunResult unwrittenResult(const flash::FlashOutcome& writing, const QString& source, const QString& put_back)
{
    QStringList details;
    if (writing.status == FlashStatus::Declined)
        details << tr("The cartridge is unchanged.");
    else
        details << flash::failure_reason(writing, source, tr("start again and the backup takes another name"));
    // A system block that may have changed is put back only when asked for.
    const QString with = writing.system_block_changed() ? tr("%1 with %2, and tick Also write the system block.")
                                                        : tr("%1 with %2.");
    details << flash::cartridge_state_lines(writing, with.arg(put_back, QDir::toNativeSeparators(writing.backup)));
    return {false, summaryOf(writing), details.join(QLatin1Char('\n'))};
}

RunResult writeResult(const flash::FlashOutcome& outcome)
{
    if (outcome.status != FlashStatus::Written)
        return unwrittenResult(outcome, tr("the image"), tr("Write image…"));
    const flash::BlockCounts counts = flash::block_counts(outcome);
    QStringList details = {
        tr("%1 is on the cartridge. Blocks: %2 erased and programmed, %3 programmed alone, %4 already as the "
           "image; %L5 bytes programmed.")
            .arg(fileText(outcome.image))
            .arg(counts.erased)
            .arg(counts.programmed)
            .arg(counts.skipped)
            .arg(outcome.bytes_programmed),
        tr("What the cartridge held before is in %1.").arg(fileText(outcome.backup)),
    };
    const QString left_alone = flash::system_block_left_alone(outcome);
    if (!left_alone.isEmpty())
        details << left_alone;
    return {true, summaryOf(outcome), details.join(QLatin1Char('\n'))};
}

}  // namespace orvik::manager
