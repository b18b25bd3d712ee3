/*
 * Turns the outcome of a cartridge backup into text for the person: a success flag, a one-line
 * summary and longer details for an outcome, and one sentence for a warning. backupResult picks
 * the words by status, then refines some cases by whether the reader is gone or a reason was
 * given. Details are built by joining sentences, so those added at the end, such as systemSaid's,
 * bring their own leading space. Nothing here keeps state.
 */
#include "manager/backup_words.h"

#include <QCoreApplication>
#include <QDir>

#include "log/escaped_text.h"
#include "log/system_error.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

using backup::BackupStatus;

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    // The context has to be the namespace's name as lupdate records it; under another one the
    // lookup finds no translation and gives the text back as it is.
    return QCoreApplication::translate("orvik::manager", text);
}

// Pads to six hexadecimal digits, so 31 gives 0x00001f; a larger offset is shown in full, as the
// width is only a minimum.
QString offsetText(std::uint32_t offset)
{
    return QStringLiteral("0x%1").arg(offset, 6, 16, QLatin1Char('0'));
}

QString imageText(const backup::KnownImage& image)
{
    // Both strings go into one arg call, which fills the markers in a single pass: an image name
    // that itself holds %2 is left as it is.
    return tr("\"%1\" of the %2 list").arg(QString::fromStdString(image.name), QString::fromStdString(image.source));
}

QString fileText(const QString& file)
{
    return escape_controls(QDir::toNativeSeparators(file));
}

}  // namespace

QString systemSaid(const QString& reason)
{
    return reason.isEmpty() ? QString() : tr(" The system said: %1.").arg(reason);
}

// Expects the fields its status needs: Written dereferences sums without asking whether they are
// set, and the other cases put in offset, size, file or reason as given. end matters only to
// WindowUnreadable and CommandFailed, where a reader that is gone changes the advice.
RunResult backupResult(const backup::BackupOutcome& outcome, const RunEnd& end)
{
    // A backup only reads the cartridge.
    const QString nothing = tr(" Nothing was written. The cartridge is unchanged.");
    switch (outcome.status) {
    case BackupStatus::Written: {
        // The CRC-32 is a number and gets its own arg call to be padded to eight digits, 0x1a2b
        // becoming 00001a2b; the other sums are text already.
        QString details = tr("%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. ")
                              .arg(sizeText(outcome.size))
                              .arg(outcome.sums->crc32, 8, 16, QLatin1Char('0'))
                              .arg(QString::fromStdString(outcome.sums->md5), QString::fromStdString(outcome.sums->sha1),
                                   QString::fromStdString(outcome.sums->sha256));
        // A verified image wins over a bad-dump match, and only without either is the image said
        // to be on no list.
        details += outcome.verified ? tr("Verified: the image is %1.").arg(imageText(*outcome.verified))
                   : outcome.bad_dump
                       ? tr("Not verified: the image is %1, which its list knows as a bad dump; a second read gave "
                            "the same bytes.")
                             .arg(imageText(*outcome.bad_dump))
                       : tr("On no list of known images, as a played cartridge's saves make its image its own; a "
                            "second read gave the same bytes.");
        return {true, tr("Backed up to %1.").arg(fileText(outcome.file)), details};
    }
    case BackupStatus::NoReader:
        if (!outcome.reason.isEmpty())
            return {false, tr("The reader could not be had."),
                    tr("Another program may be using it: back up again once it is done.") + nothing
                        + systemSaid(outcome.reason)};
        return {false, tr("No reader found."),
                tr("Plug the reader in: the window finds it by itself. (No removable drive has a volume label and "
                   "an O-DRIVER.DMP that begin with NGP or GEN.)")};
    case BackupStatus::WindowUnreadable: {
        // With no pass counted the offset is left out. The clause built here is not empty, so
        // systemSaid adds its sentence even when the outcome gives no reason.
        const QString where = outcome.passes == 0 ? tr("DUMP.ROM could not be read")
                                                  : tr("Reading DUMP.ROM failed at offset %1").arg(offsetText(outcome.offset));
        if (end.reader_gone)
            return {false, tr("The reader was unplugged."),
                    tr("Plug it back in and back up again.") + nothing + systemSaid(where + because(outcome.reason))};
        return {false, tr("The cartridge could not be read."),
                tr("Check that it sits firmly in the reader, then back up again.") + nothing
                    + systemSaid(where + because(outcome.reason))};
    }
    case BackupStatus::CommandFailed:
        if (end.reader_gone)
            return {false, tr("The reader was unplugged."),
                    tr("Plug it back in and back up again.") + nothing + systemSaid(outcome.reason)};
        return {false, tr("A command could not be sent to the reader."),
                tr("Check that the reader is plugged in and that its drive can be written, then back up again.")
                    + nothing + systemSaid(outcome.reason)};
    case BackupStatus::NoHeader:
        return {false, tr("The cartridge has no valid header."),
                tr("The slot is empty, or the cartridge is blank or not seated: push it in firmly and press "
                   "Detect.") + nothing};
    case BackupStatus::SizeUnknown:
        return {false, tr("Not backed up: the cartridge's size is unknown."),
                tr("No flash chip answered and the catalogue does not list this game, so only you can tell its "
                   "size: back up again and choose it.") + nothing};
    case BackupStatus::FileExists:
        return {false, tr("%1 was kept.").arg(fileText(outcome.file)),
                tr("A file of that name appeared during the backup: back up again under another name.") + nothing};
    case BackupStatus::FileFailed:
        return {false, tr("%1 could not be written.").arg(fileText(outcome.file)),
                tr("Back up again into another folder.") + nothing + systemSaid(outcome.reason)};
    case BackupStatus::FileNotReplaceable:
        // The reason stands inside the sentence here, so it must read as a clause after "and", not
        // as a message for systemSaid.
        return {false, tr("%1 was kept.").arg(fileText(outcome.file)),
                tr("Only a file or a link is replaced, and %1: back up under another name.").arg(outcome.reason)
                    + nothing};
    case BackupStatus::FileIsInput:
        return {false, tr("%1 was kept.").arg(fileText(outcome.file)),
                tr("It is a list of known images the backup reads: back up under another name.") + nothing};
    case BackupStatus::WindowTooShort:
        return {false, tr("DUMP.ROM is shorter than the cartridge."),
                tr("It ends at %1, before the cartridge's %2 end: the reader serves less than the cartridge "
                   "holds.").arg(offsetText(outcome.offset), sizeText(outcome.size))
                    + nothing};
    case BackupStatus::ReadsDiffer:
        return {false, tr("Two reads of the cartridge differ."),
                tr("They differ first at offset %1, so the image cannot be trusted. Clean the cartridge's "
                   "contacts and back up again.")
                        .arg(offsetText(outcome.offset))
                    + nothing};
    case BackupStatus::Stopped:
        return {false, tr("Backup stopped."), tr("Stopped as asked.") + nothing};
    }
    // Reached only by a value that no case names. With no default label, a compiler that checks
    // switches can warn when a status is added without words.
    return {};
}

QString backupWarningText(const backup::BackupWarning& warning)
{
    switch (warning.kind) {
    case backup::BackupWarning::Kind::SizeDisagrees:
        return tr("The size chosen is %1, but the cartridge tells %2; reading %1.")
            .arg(sizeText(warning.given), sizeText(warning.found));
    case backup::BackupWarning::Kind::Crc32Only:
        // strongest_hash names the hash of the list entry that contradicts the CRC-32 match;
        // Crc32Alone is the case where the list has no such hash to compare.
        return tr("The CRC-32 is that of %1, but the %2 is not: it is not that image.")
            .arg(imageText(warning.image), QLatin1String(backup::strongest_hash(warning.image)));
    case backup::BackupWarning::Kind::Crc32Alone:
        return tr("The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.")
            .arg(imageText(warning.image));
    }
    return {};
}

}  // namespace orvik::manager
