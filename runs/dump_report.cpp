/*
 * Turns a finished backup outcome, and the detection findings where there are any, into one
 * plain-text report. dump_report_text puts the sections in a fixed order: each section builder
 * returns its heading and indented lines ending in a newline, and the caller adds the blank line
 * between them. Sections depend only on what they are passed, so a run that ended early still gets
 * a full report that says what is absent. line() writes its value as given, so text from the
 * cartridge, the lists or the system description goes through safe() first.
 */
#include "runs/dump_report.h"

#include <QByteArray>
#include <QStringList>

#include "log/escaped_text.h"
#include "platform/system_description.h"

namespace orvik {

namespace {

using backup::BackupStatus;
using backup::KnownImage;

// digits is a minimum width, not a limit: hex(0x2c, 4) gives "002c", while 0x12345 keeps its five
// digits. Callers add any "0x" themselves.
QString hex(std::uint32_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

QString safe(const QString& text)
{
    return escape_controls(text);
}

// The bytes are decoded as UTF-8 before the escaping, so it works on characters and not on single
// bytes.
QString safe(const std::string& text)
{
    return escape_controls(QString::fromStdString(text));
}

QString line(const char* name, const QString& value)
{
    // Both values go in with a single arg call, so a "%1" or "%2" inside either stays as text. An
    // empty value becomes "(none)", which keeps the line in the report.
    return QStringLiteral("  %1: %2\n").arg(QLatin1String(name), value.isEmpty() ? QStringLiteral("(none)") : value);
}

QString identifier_text(const backup::FlashIdentifier& id)
{
    // Two hex digits a byte, separated by spaces: the bytes 0x98 0x2f read "98 2f".
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(id.data()), static_cast<int>(id.size())).toHex(' '));
}

// Each phrase completes the "from ..." at the end of the Size line, so a new one must read on from
// that word.
QString size_source_text(backup::SizeSource source)
{
    switch (source) {
    case backup::SizeSource::FlashChips:
        return QStringLiteral("its flash chips");
    case backup::SizeSource::Catalogue:
        return QStringLiteral("the catalogue");
    case backup::SizeSource::Option:
        return QStringLiteral("given by the user");
    case backup::SizeSource::Image:
        return QStringLiteral("the image compared with");
    }
    return {};
}

QString status_text(BackupStatus status)
{
    switch (status) {
    case BackupStatus::Written:
        return QStringLiteral("written");
    case BackupStatus::NoReader:
        return QStringLiteral("failed: no reader");
    case BackupStatus::WindowUnreadable:
        return QStringLiteral("failed: DUMP.ROM could not be read");
    case BackupStatus::CommandFailed:
        return QStringLiteral("failed: a command file could not be written");
    case BackupStatus::NoHeader:
        return QStringLiteral("failed: the cartridge has no valid header");
    case BackupStatus::SizeUnknown:
        return QStringLiteral("failed: the cartridge's size is unknown");
    case BackupStatus::FileExists:
        return QStringLiteral("failed: the file exists");
    case BackupStatus::FileNotReplaceable:
        return QStringLiteral("failed: the name is taken by something that is not a file");
    case BackupStatus::FileIsInput:
        return QStringLiteral("failed: the file is one of the lists of known images");
    case BackupStatus::FileFailed:
        return QStringLiteral("failed: the file could not be written");
    case BackupStatus::WindowTooShort:
        return QStringLiteral("failed: DUMP.ROM ends before the cartridge does");
    case BackupStatus::ReadsDiffer:
        return QStringLiteral("failed: two reads differ");
    case BackupStatus::Stopped:
        return QStringLiteral("stopped");
    }
    // Reached only by a value outside the cases above; line() then shows the result as "(none)".
    return {};
}

QString entry_text(const KnownImage& image)
{
    // The name is filled in before the file name is appended as a separate string, so a "%1" in
    // the name cannot take up the file name.
    QString text = QStringLiteral("\"%1\"").arg(safe(image.name));
    if (!image.rom.empty())
        text += QStringLiteral(" (%1)").arg(safe(image.rom));
    return text;
}

QString list_text(const KnownImage& image)
{
    return image.list.empty() ? QStringLiteral("the built-in list") : safe(image.list);
}

QString reader_lines(const std::optional<DetectionResult>& reader)
{
    QString text = QStringLiteral("Reader\n");
    // An unset optional means no detection result was handed over, which is kept apart from a
    // detection that ran and found nothing.
    if (!reader)
        return text + QStringLiteral("  (not asked)\n");
    if (!reader->found)
        return text + QStringLiteral("  (not found by the letter scan)\n");
    text += line("Drive", QString(QLatin1Char(reader->drive)));
    text += line("Volume label", safe(reader->volume_label));
    text += line("Firmware", safe(reader->firmware));
    text += line("Serial number", safe(reader->serial_text));
    QStringList words;
    for (const std::uint16_t word : reader->board_words)
        words << hex(word, 4);
    // The raw words are printed for a known board and an unknown one alike, so a board without a
    // model name can still be told from others.
    text += line("Board", reader->board ? QStringLiteral("%1 (words %2)").arg(QLatin1String(reader->board->model),
                                                                             words.join(QLatin1Char(' ')))
                                        : QStringLiteral("not one known (words %1)").arg(words.join(QLatin1Char(' '))));
    return text;
}

QString cartridge_lines(const backup::BackupOutcome& outcome)
{
    const cartridge::CartridgeInfo& header = outcome.header;
    QString text = QStringLiteral("Cartridge\n");
    // isNull is narrower than isEmpty: a title set to an empty, non-null string still counts as a
    // header read, even with game number 0, and prints as "(none)".
    if (outcome.header.header_title.isNull() && outcome.header.game_number == 0)
        text += QStringLiteral("  (no header read)\n");
    else {
        text += line("Header title", safe(header.header_title));
        // The number appears in hex and decimal: 299 gives "0x012b (299)".
        text += line("Game number", QStringLiteral("0x%1 (%2)").arg(hex(static_cast<std::uint32_t>(header.game_number), 4))
                                        .arg(header.game_number));
        // Every value but kColourSystem is labelled monochrome; the hex beside it shows what the
        // header really held.
        text += line("System", header.system == static_cast<std::int32_t>(cartridge::kColourSystem)
                                   ? QStringLiteral("Color (0x%1)").arg(hex(static_cast<std::uint32_t>(header.system), 2))
                                   : QStringLiteral("monochrome (0x%1)").arg(hex(static_cast<std::uint32_t>(header.system), 2)));
        // Both titles go in with one arg call: chained calls would put the native title into a
        // "%2" that the English title happened to contain.
        text += line("Catalogue", header.found == 1 ? QStringLiteral("%1 / %2").arg(safe(header.english_title),
                                                                                  safe(header.native_title))
                                                    : QStringLiteral("not listed"));
    }
    // Kept outside the header test above, so identifiers are reported even for a cartridge whose
    // header was not read.
    if (outcome.chips.read) {
        QString chips = QStringLiteral("chip 0 %1").arg(identifier_text(outcome.chips.first));
        if (outcome.chips.second)
            chips += QStringLiteral(", chip 1 %1").arg(identifier_text(*outcome.chips.second));
        chips += outcome.chips.size ? QStringLiteral(", %1 KiB").arg(outcome.chips.size / 1024)
                                    : QStringLiteral(" (no flash chip known)");
        text += line("Flash chips", chips);
    }
    if (outcome.size > 0)
        text += line("Size", QStringLiteral("%1 bytes (%2 KiB), from %3")
                                 .arg(outcome.size)
                                 .arg(outcome.size / 1024)
                                 .arg(size_source_text(outcome.size_source)));
    return text;
}

QString image_lines(const backup::BackupOutcome& outcome)
{
    QString text = QStringLiteral("Image\n");
    text += line("File", safe(outcome.file));
    // Without sums there are no hashes to give, but the file name above is still reported.
    if (!outcome.sums)
        return text + QStringLiteral("  (not read whole)\n");
    text += line("CRC-32", hex(outcome.sums->crc32, 8));
    text += line("MD5", QString::fromStdString(outcome.sums->md5));
    text += line("SHA-1", QString::fromStdString(outcome.sums->sha1));
    text += line("SHA-256", QString::fromStdString(outcome.sums->sha256));
    return text;
}

QString verification_lines(const backup::BackupOutcome& outcome)
{
    QString text = QStringLiteral("Verification\n");
    if (outcome.verified) {
        const KnownImage& image = *outcome.verified;
        text += line("Verified", QStringLiteral("yes, by its %1").arg(QLatin1String(backup::strongest_hash(image))));
        text += line("Entry", entry_text(image));
        text += line("Source", safe(image.source));
        return text + line("List", list_text(image));
    }
    // Must come before the last two answers: an incomplete read has no sums to look up, and would
    // otherwise be reported as an image that no list has.
    if (!outcome.sums)
        return text + line("Verified", QStringLiteral("no: the cartridge was not read whole"));
    if (outcome.bad_dump) {
        text += line("Verified", QStringLiteral("no: the image is a known bad dump"));
        text += line("Entry", entry_text(*outcome.bad_dump));
        text += line("Source", safe(outcome.bad_dump->source));
        return text + line("List", list_text(*outcome.bad_dump));
    }
    return text + line("Verified", QStringLiteral("no: no list of known images has this image (a cartridge that has "
                                                  "been played keeps its saves in its own flash)"));
}

}  // namespace

std::uint64_t kib_per_second(const backup::BackupOutcome& outcome)
{
    // Also keeps the division below from dividing by zero.
    if (outcome.read_ms <= 0)
        return 0;
    // Widened before multiplying: 4194304 bytes over 2 passes, times 1000, is 8388608000, too
    // large for 32 bits. Over 80000 ms that makes 102.4, returned as 102, since the division drops
    // the fraction.
    const std::uint64_t bytes = static_cast<std::uint64_t>(outcome.size) * static_cast<std::uint64_t>(outcome.passes);
    return bytes * 1000 / 1024 / static_cast<std::uint64_t>(outcome.read_ms);
}

QString dump_report_text(const DumpReport& report)
{
    const backup::BackupOutcome& outcome = report.backup;
    QString text = QStringLiteral("Dump report\n");
    text += line("Program", report.program);
    text += line("System", safe(QString::fromStdString(platform::system_description())));
    // Given in UTC, so reports from different time zones can be compared. An invalid start time
    // passes an empty string, shown as "(none)".
    text += line("Date", outcome.started.isValid() ? outcome.started.toUTC().toString(Qt::ISODate) : QString());
    text += line("Result", status_text(outcome.status));
    // Left out when empty, unlike the lines around it, so a run with no reason shows no "(none)"
    // here.
    if (!outcome.reason.isEmpty())
        text += line("Reason", safe(outcome.reason));
    text += QLatin1Char('\n') + reader_lines(report.reader);
    text += QLatin1Char('\n') + cartridge_lines(outcome);
    text += QLatin1Char('\n') + image_lines(outcome);
    text += QLatin1Char('\n') + verification_lines(outcome);
    text += QStringLiteral("\nReads\n");
    text += line("Passes", QString::number(outcome.passes));
    // Milliseconds become seconds with three decimals: 12345 gives "12.345 s".
    text += line("Time", QStringLiteral("%1 s").arg(static_cast<double>(outcome.read_ms) / 1000.0, 0, 'f', 3));
    text += line("Speed", QStringLiteral("%1 KiB/s").arg(kib_per_second(outcome)));
    return text;
}

}  // namespace orvik
