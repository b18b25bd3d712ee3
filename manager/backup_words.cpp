#include "manager/backup_words.h"

#include <QCoreApplication>
#include <QDir>

#include "log/system_error.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

using backup::BackupStatus;

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString offsetText(std::uint32_t offset)
{
    return QStringLiteral("0x%1").arg(offset, 6, 16, QLatin1Char('0'));
}

QString imageText(const backup::KnownImage& image)
{
    return tr("\"%1\" of the %2 list").arg(QString::fromStdString(image.name), QString::fromStdString(image.source));
}

QString fileText(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

}  // namespace

RunResult backupResult(const backup::BackupOutcome& outcome)
{
    // A backup only reads the cartridge.
    const QString unchanged = tr(" The cartridge is unchanged.");
    const QString nothing = tr(" Nothing was written.") + unchanged;
    switch (outcome.status) {
    case BackupStatus::Written: {
        QString details = tr("%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. ")
                              .arg(sizeText(outcome.size))
                              .arg(outcome.sums->crc32, 8, 16, QLatin1Char('0'))
                              .arg(QString::fromStdString(outcome.sums->md5), QString::fromStdString(outcome.sums->sha1),
                                   QString::fromStdString(outcome.sums->sha256));
        details += outcome.verified ? tr("Verified: the image is %1.").arg(imageText(*outcome.verified))
                   : outcome.bad_dump
                       ? tr("Not verified: the image is %1, which its list knows as a bad dump; a second read gave "
                            "the same bytes.")
                             .arg(imageText(*outcome.bad_dump))
                       : tr("No list of known images has this image; a second read gave the same bytes. A "
                            "cartridge that has been played keeps its saves in its own flash, so its image may "
                            "match no list.");
        return {true, tr("Backed up to %1.").arg(fileText(outcome.file)), details};
    }
    case BackupStatus::NoReader:
        if (!outcome.reason.isEmpty())
            return {false, tr("The reader could not be had."), outcome.reason + QLatin1Char('.') + nothing};
        return {false, tr("No reader found."),
                tr("No removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.")};
    case BackupStatus::WindowUnreadable:
        if (outcome.passes == 0)
            return {false, tr("The cartridge could not be read."),
                    tr("DUMP.ROM could not be read%1.").arg(because(outcome.reason)) + nothing};
        return {false, tr("Reading the cartridge failed."),
                tr("Reading DUMP.ROM failed at offset %1%2.").arg(offsetText(outcome.offset), because(outcome.reason))
                    + nothing};
    case BackupStatus::CommandFailed:
        return {false, tr("A command could not be sent to the reader."),
                tr("%1: check that the reader is plugged in and that its drive can be written.").arg(outcome.reason)
                    + nothing};
    case BackupStatus::NoHeader:
        return {false, tr("The cartridge has no valid header."),
                tr("The slot is empty, or the cartridge is blank or not seated.") + nothing};
    case BackupStatus::SizeUnknown:
        return {false, tr("The cartridge's size is unknown."),
                tr("No flash chip answered and the catalogue does not list this game.") + nothing};
    case BackupStatus::FileExists:
        return {false, tr("%1 was kept.").arg(fileText(outcome.file)),
                tr("A file of that name appeared during the backup.") + nothing};
    case BackupStatus::FileFailed:
        return {false, tr("%1 could not be written.").arg(fileText(outcome.file)),
                outcome.reason + QLatin1Char('.') + nothing};
    case BackupStatus::FileNotReplaceable:
        return {false, tr("%1 was kept.").arg(fileText(outcome.file)),
                tr("Only a file or a link is replaced, and %1.").arg(outcome.reason) + nothing};
    case BackupStatus::FileIsInput:
        return {false, tr("%1 was kept.").arg(fileText(outcome.file)),
                tr("It is a list of known images the backup reads.") + nothing};
    case BackupStatus::WindowTooShort:
        return {false, tr("DUMP.ROM is shorter than the cartridge."),
                tr("It ends at %1, before the cartridge's %2 end.").arg(offsetText(outcome.offset), sizeText(outcome.size))
                    + nothing};
    case BackupStatus::ReadsDiffer:
        return {false, tr("Two reads of the cartridge differ."),
                tr("They differ first at offset %1, so the image cannot be trusted. Cleaning the cartridge's "
                   "contacts may help.")
                        .arg(offsetText(outcome.offset))
                    + nothing};
    case BackupStatus::Stopped:
        return {false, tr("Backup stopped."), tr("Stopped as asked.") + nothing};
    }
    return {};
}

QString backupWarningText(const backup::BackupWarning& warning)
{
    switch (warning.kind) {
    case backup::BackupWarning::Kind::SizeDisagrees:
        return tr("The size chosen is %1, but the cartridge tells %2; reading %1.")
            .arg(sizeText(warning.given), sizeText(warning.found));
    case backup::BackupWarning::Kind::Crc32Only:
        return tr("The CRC-32 is that of %1, but the %2 is not: it is not that image.")
            .arg(imageText(warning.image), QLatin1String(backup::strongest_hash(warning.image)));
    case backup::BackupWarning::Kind::Crc32Alone:
        return tr("The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.")
            .arg(imageText(warning.image));
    }
    return {};
}

}  // namespace orvik::manager
