#include "manager/write_words.h"

#include <QCoreApplication>
#include <QDir>

#include "flash/flash_words.h"
#include "log/escaped_text.h"

namespace orvik::manager {

namespace {

using flash::FlashStatus;

QString tr(const char* text)
{
    return QCoreApplication::translate("WriteWords", text);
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

RunResult writeResult(const flash::FlashOutcome& outcome)
{
    const QString left_alone = flash::system_block_left_alone(outcome);
    if (outcome.status == FlashStatus::Written) {
        const flash::BlockCounts counts = flash::block_counts(outcome);
        QStringList details = {
            tr("%1 is on the cartridge. Blocks: %2 erased and programmed, %3 programmed alone, %4 already as the "
               "image; %5 bytes programmed.")
                .arg(fileText(outcome.image))
                .arg(counts.erased)
                .arg(counts.programmed)
                .arg(counts.skipped)
                .arg(outcome.bytes_programmed),
            tr("What the cartridge held before is in %1.").arg(fileText(outcome.backup)),
        };
        if (!left_alone.isEmpty())
            details << left_alone;
        return {true, summaryOf(outcome), details.join(QLatin1Char('\n'))};
    }
    QStringList details;
    if (outcome.status == FlashStatus::Declined)
        details << tr("The cartridge is unchanged.");
    else
        details << flash::failure_reason(outcome, tr("write the image again and the backup takes another name"));
    details << flash::cartridge_state_lines(
        outcome, tr("Write image… with %1.").arg(fileText(outcome.backup)));
    return {false, summaryOf(outcome), details.join(QLatin1Char('\n'))};
}

}  // namespace orvik::manager
