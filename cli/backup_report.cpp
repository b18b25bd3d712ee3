/*
 * Words a BackupOutcome and its warnings twice: as translated text for people and as JSON with
 * fixed keys for scripts. backup_text serves a written image and failure_text the other statuses,
 * while backup_json covers both and takes its error line from failure_text. Small helpers for
 * sizes, offsets, sources and images are shared, so a value looks the same wherever it is named.
 * Nothing here keeps state or writes output; callers choose the stream.
 */
#include "cli/backup_report.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "cli/json_report.h"
#include "cli/terminal_text.h"
#include "platform/system_description.h"
#include "runs/dump_report.h"

namespace orvik::cli {

namespace {

using backup::BackupStatus;
using backup::BackupWarning;
using backup::KnownImage;
using backup::SizeSource;

// Has no data: it lends the free functions a tr() whose context is "BackupReport". The
// QT_TRANSLATE_NOOP entries below name the same context, and a rename must change both or their
// translations are no longer found.
struct BackupReport {
    Q_DECLARE_TR_FUNCTIONS(BackupReport)
};

// Lower-case digits, padded with zeros to at least the given count: hex(0x1a2b, 8) is "00001a2b".
// A longer value is not cut.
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

// The texts are only marked for translation here; source_text translates them when they are shown.
// "--size" is unmarked because it is typed the same in any language.
SourceNames names_of(SizeSource source)
{
    switch (source) {
    case SizeSource::FlashChips:
        return {QT_TRANSLATE_NOOP("BackupReport", "its flash chips"), "flash_chips"};
    case SizeSource::Catalogue:
        return {QT_TRANSLATE_NOOP("BackupReport", "the catalogue"), "catalogue"};
    case SizeSource::Option:
        return {"--size", "option"};
    case SizeSource::Image:
        return {"the image compared with", "image"};
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler that
    // checks enum switches can point out a missing one.
    return {"", ""};
}

// Not translated, so a script reads the same key in any language.
QString source_key(SizeSource source)
{
    return QString::fromLatin1(names_of(source).key);
}

// The "kind" strings are what scripts match on, so they stay fixed while warning_text may be
// reworded. QJsonValue has no constructor for unsigned integers, hence the casts to qint64.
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
    case BackupWarning::Kind::Crc32Alone:
        return {{"kind", "crc32_alone"}, {"image", image_json(warning.image)}};
    }
    return {};
}

// A default QJsonValue is null, which tells a value that was not given from a real string.
QJsonValue text_or_null(const std::string& text)
{
    return text.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(text));
}

// The two catalogue titles appear only when found is exactly 1; at 0 or 2 both are null, and the
// other three keys are still filled.
QJsonObject header_json(const cartridge::CartridgeInfo& header)
{
    return {
        {"title", header.header_title},
        {"game_number", header.game_number},
        {"system", header.system},
        {"catalogue_title", header.found == 1 ? QJsonValue(header.english_title) : QJsonValue()},
        {"catalogue_native_title", header.found == 1 ? QJsonValue(header.native_title) : QJsonValue()},
    };
}

// A detection that found no reader gives null, just as a null pointer does, so the fields below
// are read only from a reader that was found.
QJsonValue reader_json(const DetectionResult* reader)
{
    if (!reader || !reader->found)
        return QJsonValue();
    QJsonArray words;
    // uint16_t promotes to int, so a word becomes a plain JSON number: 0xffff is 65535, not a
    // negative.
    for (const std::uint16_t word : reader->board_words)
        words.append(word);
    return QJsonObject{
        {"drive", QString(QLatin1Char(reader->drive))},
        {"volume_label", reader->volume_label},
        {"firmware", reader->firmware},
        {"serial", reader->serial_text},
        {"board", reader->board ? QJsonValue(QLatin1String(reader->board->model)) : QJsonValue()},
        {"board_words", words},
    };
}

}  // namespace

QString source_text(SizeSource source)
{
    return BackupReport::tr(names_of(source).text);
}

// Six digits at least, so small offsets line up with large ones: 8192 is "0x002000".
QString offset_text(std::uint32_t offset)
{
    return QStringLiteral("0x%1").arg(hex(offset, 6));
}

// %L1 groups digits as the default locale does, so this is for people and not for parsing. The KiB
// come from a whole division that drops the remainder: 1535 bytes show as 1 KiB.
QString size_text(std::uint32_t bytes)
{
    return BackupReport::tr("%L1 bytes (%L2 KiB)").arg(bytes).arg(bytes / 1024);
}

// "title" (name) in the source list, or "name" where the list gives no other title.
QString image_text(const KnownImage& image)
{
    const QString name = QString::fromStdString(image.name);
    const QString title = QString::fromStdString(image.title);
    // Title "A" with name "A (World)" gives "A" (A (World)); an empty or equal title gives the
    // name alone, in quotes.
    const QString named = title.isEmpty() || title == name ? BackupReport::tr("\"%1\"").arg(name)
                                                           : BackupReport::tr("\"%1\" (%2)").arg(title, name);
    // Both strings go into one arg call, which replaces in a single pass. Chained calls would take
    // a "%2" inside a title for a placeholder.
    const QString list = BackupReport::tr("%1 of the %2 list").arg(named, QString::fromStdString(image.source));
    return image.list.empty() ? list : BackupReport::tr("%1 (%2)").arg(list, QString::fromStdString(image.list));
}

// Ends in a newline, which backup_text relies on when it appends the verdict. Only the CRC-32 is a
// number and needs hex; the other sums are text already.
QString sums_text(const backup::ImageSums& sums)
{
    return QStringLiteral("CRC-32: %1\nMD5: %2\nSHA-1: %3\nSHA-256: %4\n")
        .arg(hex(sums.crc32, 8), QString::fromStdString(sums.md5), QString::fromStdString(sums.sha1),
             QString::fromStdString(sums.sha256));
}

// backup_json writes the same four keys itself, since there each may be null; a change of key or
// form here belongs there too.
QJsonObject sums_json(const backup::ImageSums& sums)
{
    return {
        {"crc32", hex(sums.crc32, 8)},
        {"md5", QString::fromStdString(sums.md5)},
        {"sha1", QString::fromStdString(sums.sha1)},
        {"sha256", QString::fromStdString(sums.sha256)},
    };
}

// crc32_given decides whether the CRC-32 is null, because 0 is a possible CRC-32. A game number of
// 0, by contrast, counts as none. Name and title stay strings even when empty.
QJsonObject image_json(const KnownImage& image)
{
    return {
        {"source", QString::fromStdString(image.source)},
        {"system", QString::fromStdString(image.system)},
        {"name", QString::fromStdString(image.name)},
        {"title", QString::fromStdString(image.title)},
        {"size", static_cast<qint64>(image.size)},
        {"crc32", image.crc32_given ? QJsonValue(hex(image.crc32, 8)) : QJsonValue()},
        {"md5", text_or_null(image.md5)},
        {"sha1", text_or_null(image.sha1)},
        {"sha256", text_or_null(image.sha256)},
        {"game_number", image.game_number ? QJsonValue(static_cast<qint64>(image.game_number)) : QJsonValue()},
        {"rom", text_or_null(image.rom)},
        {"bad_dump", image.bad_dump},
        {"list", text_or_null(image.list)},
    };
}

// Only for an outcome that has its sums: they are dereferenced without a test. run_backup calls
// this for Written alone.
QString backup_text(const backup::BackupOutcome& outcome)
{
    QString text = BackupReport::tr("File: %1\n").arg(outcome.file);
    text += BackupReport::tr("Size: %1, from %2\n").arg(size_text(outcome.size), source_text(outcome.size_source));
    text += sums_text(*outcome.sums);
    // Tested before bad_dump, so a verified image is never described as a bad dump.
    if (outcome.verified)
        return text + BackupReport::tr("Verified: the image is %1.\n").arg(image_text(*outcome.verified));
    if (outcome.bad_dump)
        return text + BackupReport::tr("Verified: no. The image is %1, which its list knows as a bad dump; a second "
                                       "read gave the same bytes.\n")
                          .arg(image_text(*outcome.bad_dump));
    return text
           + BackupReport::tr("Verified: no. No list of known images has this image; a second read gave the same bytes.\n"
                              "A cartridge that has been played keeps its saves in its own flash, so its image may "
                              "match no list.\n");
}

QString not_replaced_text(const QString& file, const QString& reason)
{
    return BackupReport::tr("%1 was not replaced: %2, and --force replaces only a file or a link. Nothing was "
                            "written.")
        .arg(file, reason);
}

// What reason, offset and size mean depends on the status, so each case uses only the fields that
// belong to it. Written gives a null string.
QString failure_text(const backup::BackupOutcome& outcome)
{
    switch (outcome.status) {
    case BackupStatus::Written:
        return {};
    case BackupStatus::NoReader:
        // An empty reason means that no drive matched; otherwise the reason says why the reader
        // could not be had.
        if (!outcome.reason.isEmpty())
            return BackupReport::tr("The reader could not be had: %1.").arg(outcome.reason);
        return BackupReport::tr("No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin "
                                "with NGP or GEN.");
    case BackupStatus::WindowUnreadable:
        // The offset is named only when passes is above 0. The text of because follows the word
        // before it without a space, so it must bring its own separator.
        if (outcome.passes == 0)
            return BackupReport::tr("DUMP.ROM could not be read%1.").arg(because(outcome.reason));
        return BackupReport::tr("Reading DUMP.ROM failed at offset %1%2; nothing was written.")
            .arg(offset_text(outcome.offset), because(outcome.reason));
    case BackupStatus::CommandFailed:
        return BackupReport::tr("A command could not be sent to the reader%1, so what the cartridge's chips would "
                                "answer is not known: check that the reader is plugged in and that its drive can be "
                                "written. Nothing was written.")
            .arg(because(outcome.reason));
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
    case BackupStatus::FileNotReplaceable:
        return not_replaced_text(outcome.file, outcome.reason);
    // Here reason is the --known-list argument that FILE collides with, not the description of an
    // error as in FileFailed.
    case BackupStatus::FileIsInput:
        return BackupReport::tr("%1 is --known-list %2 itself, which the image is checked against; the image goes to "
                                "another file. Nothing was written.")
            .arg(outcome.file, outcome.reason);
    // offset is where DUMP.ROM stopped and size what was expected: 0x100000 against 2097152 bytes
    // says that it ends at 0x100000, before the cartridge's 2048 KiB end.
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
        // The size given wins over the one found: with 1048576 given and 2097152 found, the line
        // ends in "reading" and the 1024 KiB size. %1 stands twice in the text and one argument
        // fills both.
        return BackupReport::tr("--size gives %1, but the size from %2 is %3; reading %1.")
            .arg(size_text(warning.given), source_text(warning.found_from), size_text(warning.found));
    case BackupWarning::Kind::Crc32Only:
        // A matching CRC-32 is not enough when the list has a stronger hash that differs;
        // strongest_hash supplies the name of that hash for the line.
        return BackupReport::tr("The CRC-32 is that of %1, but the %2 is not: it is not that image.")
            .arg(image_text(warning.image), QLatin1String(backup::strongest_hash(warning.image)));
    case BackupWarning::Kind::Crc32Alone:
        return BackupReport::tr("The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot "
                                "verify an image.")
            .arg(image_text(warning.image));
    }
    return {};
}

QJsonObject backup_json(const backup::BackupOutcome& outcome, const std::vector<BackupWarning>& warnings,
                        const DetectionResult* reader)
{
    const bool written = outcome.status == BackupStatus::Written;
    // A size of 0 means it was not learned. size_source has no value for "unknown", so it is made
    // null together with the size.
    const bool sized = outcome.size > 0;
    QJsonObject flash;
    // Left empty when the chips were not read, and "flash" is then null as a whole. A script can
    // so tell chips that were not read from chips that were read with "chip0" null.
    if (outcome.chips.read) {
        flash["chip0"] = outcome.chips.echoed ? QJsonValue() : identifier_json(outcome.chips.first);
        flash["chip1"] = outcome.chips.second ? identifier_json(*outcome.chips.second) : QJsonValue();
        flash["size"] = outcome.chips.size ? QJsonValue(static_cast<qint64>(outcome.chips.size)) : QJsonValue();
    }
    QJsonArray warning_list;
    for (const BackupWarning& warning : warnings)
        warning_list.append(warning_json(warning));
    // Keys are present for every outcome, with null for what is missing. "title" and "header" test
    // isNull, so a title that is empty but not null comes out as "", while an empty "file" becomes
    // null. "first_difference" is the offset of failure_text as a decimal number: 0x3fa000 is
    // 4169728. It is filled only for ReadsDiffer, since other statuses use offset for something
    // else.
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
        {"md5", outcome.sums ? QJsonValue(QString::fromStdString(outcome.sums->md5)) : QJsonValue()},
        {"sha1", outcome.sums ? QJsonValue(QString::fromStdString(outcome.sums->sha1)) : QJsonValue()},
        {"sha256", outcome.sums ? QJsonValue(QString::fromStdString(outcome.sums->sha256)) : QJsonValue()},
        {"verified", outcome.verified ? QJsonValue(image_json(*outcome.verified)) : QJsonValue()},
        {"bad_dump", outcome.bad_dump ? QJsonValue(image_json(*outcome.bad_dump)) : QJsonValue()},
        {"header", outcome.header.header_title.isNull() ? QJsonValue() : QJsonValue(header_json(outcome.header))},
        {"reader", reader_json(reader)},
        {"program", QStringLiteral("orvik-cart " ORVIK_VERSION)},
        {"os", QString::fromStdString(platform::system_description())},
        {"started", outcome.started.isValid() ? QJsonValue(outcome.started.toString(Qt::ISODate)) : QJsonValue()},
        {"read_ms", static_cast<qint64>(outcome.read_ms)},
        {"kib_per_second", static_cast<qint64>(kib_per_second(outcome))},
        {"passes", outcome.passes},
        {"first_difference", outcome.status == BackupStatus::ReadsDiffer ? QJsonValue(static_cast<qint64>(outcome.offset))
                                                                          : QJsonValue()},
        {"warnings", warning_list},
    };
}

}  // namespace orvik::cli
