#include "cli/backup_report.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "cli/terminal_text.h"

namespace orvik::cli {

namespace {

using backup::BackupStatus;
using backup::BackupWarning;
using backup::KnownImage;
using backup::SizeSource;

struct BackupReport {
    Q_DECLARE_TR_FUNCTIONS(BackupReport)
};

QString hex(std::uint32_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

// Where a size came from: in words (translated where they are shown), and
// as the JSON names it.
struct SourceNames {
    const char* text;
    const char* key;
};

SourceNames names_of(SizeSource source)
{
    switch (source) {
    case SizeSource::FlashChips:
        return {QT_TRANSLATE_NOOP("BackupReport", "its flash chips"), "flash_chips"};
    case SizeSource::Catalogue:
        return {QT_TRANSLATE_NOOP("BackupReport", "the catalogue"), "catalogue"};
    case SizeSource::Option:
        return {"--size", "option"};
    }
    return {"", ""};
}

QString source_text(SizeSource source)
{
    return BackupReport::tr(names_of(source).text);
}

QString source_key(SizeSource source)
{
    return QString::fromLatin1(names_of(source).key);
}

QJsonObject warning_json(const BackupWarning& warning)
{
    switch (warning.kind) {
    case BackupWarning::Kind::SizeDisagrees:
        return {{"kind", "size_disagrees"},
                {"given", static_cast<qint64>(warning.given)},
                {"found", static_cast<qint64>(warning.found)},
                {"found_from", source_key(warning.found_from)}};
    case BackupWarning::Kind::Crc32Only:
        return {{"kind", "crc32_only"}, {"image", image_json(warning.image)}};
    }
    return {};
}

QJsonValue identifier_json(const backup::FlashIdentifier& id)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(id.data()), static_cast<int>(id.size())).toHex());
}

}  // namespace

QString offset_text(std::uint32_t offset)
{
    return QStringLiteral("0x%1").arg(hex(offset, 6));
}

QString size_text(std::uint32_t bytes)
{
    return BackupReport::tr("%L1 bytes (%L2 KiB)").arg(bytes).arg(bytes / 1024);
}

// "title" (name) in the source list, or "name" where the list gives no other title.
QString image_text(const KnownImage& image)
{
    const QString name = QString::fromStdString(image.name);
    const QString title = QString::fromStdString(image.title);
    const QString named = title.isEmpty() || title == name ? BackupReport::tr("\"%1\"").arg(name)
                                                           : BackupReport::tr("\"%1\" (%2)").arg(title, name);
    return BackupReport::tr("%1 of the %2 list").arg(named, QString::fromStdString(image.source));
}

QJsonObject image_json(const KnownImage& image)
{
    return {
        {"source", QString::fromStdString(image.source)},
        {"system", QString::fromStdString(image.system)},
        {"name", QString::fromStdString(image.name)},
        {"title", QString::fromStdString(image.title)},
        {"size", static_cast<qint64>(image.size)},
        {"crc32", hex(image.crc32, 8)},
        {"sha1", QString::fromStdString(image.sha1)},
        {"game_number", image.game_number ? QJsonValue(static_cast<qint64>(image.game_number)) : QJsonValue()},
    };
}

QString backup_text(const backup::BackupOutcome& outcome)
{
    QString text = BackupReport::tr("File: %1\n").arg(outcome.file);
    text += BackupReport::tr("Size: %1, from %2\n").arg(size_text(outcome.size), source_text(outcome.size_source));
    text += BackupReport::tr("CRC-32: %1\n").arg(hex(outcome.sums->crc32, 8));
    text += BackupReport::tr("SHA-1: %1\n").arg(QString::fromStdString(outcome.sums->sha1));
    if (outcome.verified)
        return text + BackupReport::tr("Verified: the image is %1.\n").arg(image_text(*outcome.verified));
    return text
           + BackupReport::tr("Verified: no. No list of known images has this image; a second read gave the same "
                              "bytes.\nA cartridge that has been played keeps its saves in its own flash, so its image "
                              "may match no list.\n");
}

QString failure_text(const backup::BackupOutcome& outcome)
{
    switch (outcome.status) {
    case BackupStatus::Written:
        return {};
    case BackupStatus::NoReader:
        if (!outcome.reason.isEmpty())
            return BackupReport::tr("The reader could not be had: %1.").arg(outcome.reason);
        return BackupReport::tr("No reader found: no removable drive has a volume label and an O-DRIVER.DMP that "
                                "begin with NGP or GEN.");
    case BackupStatus::WindowUnreadable:
        if (outcome.passes == 0)
            return BackupReport::tr("DUMP.ROM could not be read%1.").arg(because(outcome.reason));
        return BackupReport::tr("Reading DUMP.ROM failed at offset %1%2; nothing was written.")
            .arg(offset_text(outcome.offset), because(outcome.reason));
    case BackupStatus::NoHeader:
        return BackupReport::tr("The cartridge has no valid header: the slot is empty, or the cartridge is blank or "
                                "not seated.");
    case BackupStatus::SizeUnknown:
        return BackupReport::tr("The cartridge's size is unknown: no flash chip answered and the catalogue does not "
                                "list this game. Give it with --size (512K, 1M, 2M or 4M).");
    case BackupStatus::FileExists:
        return BackupReport::tr("%1 exists; give --force to replace it.").arg(outcome.file);
    case BackupStatus::FileFailed:
        return BackupReport::tr("%1 could not be written: %2").arg(outcome.file, outcome.reason);
    case BackupStatus::WindowTooShort:
        return BackupReport::tr("DUMP.ROM ends at %1, before the cartridge's %2 end; nothing was written.")
            .arg(offset_text(outcome.offset), size_text(outcome.size));
    case BackupStatus::ReadsDiffer:
        return BackupReport::tr("Two reads of the cartridge differ, first at offset %1, so the image cannot be "
                                "trusted; nothing was written. Cleaning the cartridge's contacts may help.")
            .arg(offset_text(outcome.offset));
    case BackupStatus::Stopped:
        return BackupReport::tr("Stopped; nothing was written.");
    }
    return {};
}

QString warning_text(const BackupWarning& warning)
{
    switch (warning.kind) {
    case BackupWarning::Kind::SizeDisagrees:
        return BackupReport::tr("--size gives %1, but the size from %2 is %3; reading %1.")
            .arg(size_text(warning.given), source_text(warning.found_from), size_text(warning.found));
    case BackupWarning::Kind::Crc32Only:
        return BackupReport::tr("The CRC-32 is that of %1, but the SHA-1 is not: it is not that image.")
            .arg(image_text(warning.image));
    }
    return {};
}

QJsonObject backup_json(const backup::BackupOutcome& outcome, const std::vector<BackupWarning>& warnings)
{
    const bool written = outcome.status == BackupStatus::Written;
    const bool sized = outcome.size > 0;
    QJsonObject flash;
    if (outcome.chips.read) {
        flash["chip0"] = identifier_json(outcome.chips.first);
        flash["chip1"] = outcome.chips.second ? identifier_json(*outcome.chips.second) : QJsonValue();
        flash["size"] = outcome.chips.size ? QJsonValue(static_cast<qint64>(outcome.chips.size)) : QJsonValue();
    }
    QJsonArray warning_list;
    for (const BackupWarning& warning : warnings)
        warning_list.append(warning_json(warning));
    return {
        {"command", "backup"},
        {"verdict", written ? "success" : "failure"},
        {"error", written ? QJsonValue() : failure_text(outcome)},
        {"file", outcome.file.isEmpty() ? QJsonValue() : outcome.file},
        {"title", outcome.title.isNull() ? QJsonValue() : outcome.title},
        {"flash", outcome.chips.read ? QJsonValue(flash) : QJsonValue()},
        {"size", sized ? QJsonValue(static_cast<qint64>(outcome.size)) : QJsonValue()},
        {"size_source", sized ? QJsonValue(source_key(outcome.size_source)) : QJsonValue()},
        {"crc32", outcome.sums ? QJsonValue(hex(outcome.sums->crc32, 8)) : QJsonValue()},
        {"sha1", outcome.sums ? QJsonValue(QString::fromStdString(outcome.sums->sha1)) : QJsonValue()},
        {"verified", outcome.verified ? QJsonValue(image_json(*outcome.verified)) : QJsonValue()},
        {"passes", outcome.passes},
        {"first_difference", outcome.status == BackupStatus::ReadsDiffer ? QJsonValue(static_cast<qint64>(outcome.offset))
                                                                          : QJsonValue()},
        {"warnings", warning_list},
    };
}

}  // namespace orvik::cli
