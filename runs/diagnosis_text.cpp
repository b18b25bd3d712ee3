/*
 * Turns a finished Diagnosis into words: a short summary, translated or in English, and a
 * plain-text report. diagnosis_report starts a list of lines, has add_reader, add_timings and
 * add_cartridge append their sections to it in that order, and joins it at the end. The sections
 * leave out much of what was not examined, judging by the record's flags, optionals and empty
 * lists. summary_text maps the verdict to an English literal that serves both as the report's
 * sentence and as the key of the translated summary, so one wording feeds both.
 */
#include "runs/diagnosis_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "device/cartridge_layout.h"
#include "device/flash_geometry.h"
#include "device/protocol.h"
#include "log/device_text.h"
#include "log/escaped_text.h"

namespace orvik {

namespace {

using device::SecondBase;

// The cast keeps a byte such as 0x98 from turning negative where char is signed. Width 2 filled
// with '0' keeps the columns even, so 0x05 prints as "05"; no bytes give an empty string.
QString hex_bytes(const QByteArray& bytes)
{
    QStringList hex;
    for (const char byte : bytes)
        hex << QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
    return hex.join(QLatin1Char(' '));
}

// Bytes as text where they are printable ASCII, '.' elsewhere.
QString ascii_of(const QByteArray& bytes)
{
    QString text;
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second. 0x7F is a control character and becomes '.' as well.
    for (const char byte : bytes)
        text += byte >= 0x20 && byte < 0x7F ? QLatin1Char(byte) : QLatin1Char('.');
    return text;
}

// Rows of 16 bytes: offset, hexadecimal, and the printable ones as text.
void add_dump(QStringList& lines, const QByteArray& bytes)
{
    // A block of 64 bytes gives rows 00, 10, 20 and 30. A last row of fewer than 16 bytes is
    // printed short, because mid() stops at the end, and an empty block adds no line.
    for (int at = 0; at < bytes.size(); at += 16) {
        const QByteArray row = bytes.mid(at, 16);
        lines << QStringLiteral("    %1  %2  |%3|")
                     .arg(at, 2, 16, QLatin1Char('0'))
                     .arg(hex_bytes(row), ascii_of(row));
    }
}

// Rounded to two decimals: 1234 microseconds give "1.23", and 4 microseconds give "0.00".
QString milliseconds(double microseconds)
{
    return QString::number(microseconds / 1000, 'f', 2);
}

// An empty string stands for a fact that was not supplied. Other text comes from outside the
// program, so its control characters are escaped before they can break up the report's lines.
QString or_unknown(const std::string& text)
{
    return text.empty() ? QStringLiteral("unknown") : escape_controls(QString::fromStdString(text));
}

// The words complete "Drive: E: (...)". The two types that leave the switch share one phrase. With
// no default label, a compiler can point out an enumerator that is missing here.
QString drive_type_text(platform::DriveType type)
{
    switch (type) {
    case platform::DriveType::Removable:
        return QStringLiteral("removable");
    case platform::DriveType::Fixed:
        return QStringLiteral("fixed");
    case platform::DriveType::Remote:
        return QStringLiteral("network");
    case platform::DriveType::CdRom:
        return QStringLiteral("optical");
    case platform::DriveType::RamDisk:
        return QStringLiteral("RAM disk");
    case platform::DriveType::Unknown:
    case platform::DriveType::NoRootDir:
        break;
    }
    return QStringLiteral("of unknown type");
}

QString identifier_bytes(const backup::FlashIdentifier& id)
{
    return hex_bytes(QByteArray(reinterpret_cast<const char*>(id.data()), static_cast<int>(id.size())));
}

// "98 2f 00 83 (Toshiba, 2048 KiB)", or the bytes alone for no known chip.
QString chip_text(const backup::FlashIdentifier& id)
{
    // The first two bytes alone pick the chip. Size 0 means that the pair is not known, and
    // returning then keeps the maker's name from being looked up for it. A size of 2097152 prints
    // as 2048 KiB.
    const std::uint32_t size = device::flash_chip_size(id[0], id[1]);
    const QString bytes = identifier_bytes(id);
    if (size == 0)
        return bytes + QStringLiteral(" (no flash chip the tool knows: a mask ROM shows its own bytes here)");
    return QStringLiteral("%1 (%2, %3 KiB)")
        .arg(bytes, QLatin1String(device::flash_maker_name(id[0])))
        .arg(size / 1024);
}

// add_cartridge calls this only when the first identifier read succeeded. The bytes are shown in
// the three cases that describe an answer; the others leave at_second_base out. Nothing leaves the
// switch for the last line.
QString second_base_text(const backup::ChipProbe& probe)
{
    switch (probe.second_base) {
    case SecondBase::Mirror:
        return QStringLiteral("%1: chip 0 again, through a bus that mirrors it there; no second chip")
            .arg(identifier_bytes(probe.at_second_base));
    case SecondBase::Chip:
        return QStringLiteral("%1: chip 1").arg(chip_text(probe.at_second_base));
    case SecondBase::NoChip:
        return QStringLiteral("%1: no flash chip the tool knows, so no chip 1")
            .arg(identifier_bytes(probe.at_second_base));
    case SecondBase::Unreadable:
        return QStringLiteral("could not be read: a command file or a read failed");
    case SecondBase::NotAsked:
        return QStringLiteral("not asked: only a 16 Mbit chip 0 can have a chip 1 after it");
    case SecondBase::Nothing:
        break;
    }
    return QStringLiteral("nothing: the window ends there");
}

// The division is whole, so only multiples of the unit print exactly: 262144 gives "256 KiB" and
// 1048576 "1 MiB", while a size of 1.5 MiB would show as "1 MiB".
QString size_text(std::uint32_t bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 KiB").arg(bytes / 1024);
}

// Needs at least one search to have succeeded, since the last line is reached without a test;
// diagnosis_report writes the reader section only in that case. same_drive tells something only
// when both searches found a drive, so it is tested together with both flags.
QString found_by(const Diagnosis& found)
{
    if (found.letter_found && found.label_found && found.same_drive)
        return QStringLiteral("found by Detect and by the cartridge commands");
    if (found.letter_found && found.label_found)
        return QStringLiteral("found by Detect; the cartridge commands find another drive first");
    if (found.letter_found)
        return QStringLiteral("found by Detect only: the cartridge commands look for a label and an identity that "
                              "begin with NGP or GEN");
    return QStringLiteral("found by the cartridge commands only: Detect examines drives D to Z");
}

void add_reader(QStringList& lines, const Diagnosis& found)
{
    const platform::DriveFacts& facts = found.facts;
    lines << QStringLiteral("Reader")
          << QStringLiteral("  Drive: %1: (%2), %3")
                 .arg(QString(QLatin1Char(found.drive)), drive_type_text(found.drive_type), found_by(found))
          << QStringLiteral("  Volume label: %1").arg(escape_controls(found.volume_label));
    if (!facts.folder.empty())
        lines << QStringLiteral("  Folder: %1").arg(or_unknown(facts.folder));
    lines << QStringLiteral("  File system: %1").arg(or_unknown(facts.file_system))
          << QStringLiteral("  Mounted: %1").arg(or_unknown(facts.options))
          << QStringLiteral("  Device: %1").arg(or_unknown(facts.device))
          << QStringLiteral("  Bus: %1").arg(or_unknown(facts.bus))
          << QStringLiteral("  Logical sector size: %1")
                 .arg(facts.sector_size ? QStringLiteral("%1 bytes").arg(facts.sector_size) : QStringLiteral("unknown"));
    // At most 16 bytes are shown as text, and all that was kept is dumped below. The minimum keeps
    // a short identity from being read past its end.
    lines << QStringLiteral("  Identity: \"%1\"").arg(escape_controls(textFromDevice(found.identity.constData(),
                                                                              std::min(16, found.identity.size()))))
          << QStringLiteral("  Identity block, first %1 bytes:").arg(found.identity.size());
    add_dump(lines, found.identity);
    // The serial number and board words are asked only on the letter side, so for a reader found
    // by label alone their lines are dropped instead of claiming a failed read.
    if (!found.letter_found)
        return;
    lines << QStringLiteral("  Serial number: %1")
                 .arg(found.serial ? hex_bytes(*found.serial) : QStringLiteral("not read"));
    // The words are printed even where they name no board, so the report still shows the signature
    // of an unknown one. Each takes four hexadecimal digits: 0x12 prints as 0012.
    if (found.board_words) {
        QStringList words;
        for (const std::uint16_t word : *found.board_words)
            words << QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0'));
        lines << QStringLiteral("  Board words: %1 (%2)")
                     .arg(words.join(QLatin1Char(' ')),
                          found.board.isEmpty() ? QStringLiteral("no board the tool knows") : found.board);
    } else {
        lines << QStringLiteral("  Board words: not read");
    }
}

void add_timings(QStringList& lines, const Diagnosis& found)
{
    if (!found.commands.empty()) {
        lines << QString() << QStringLiteral("Round trips: the command file written and on the device, and its "
                                             "reply read where it has one (fastest, median, slowest)");
        for (const CommandTiming& command : found.commands) {
            const TimeSpread& spread = command.spread;
            const QString name =
                QStringLiteral("  0x%1 %2:").arg(command.code, 4, 16, QLatin1Char('0')).arg(command_kind(command.code));
            // With no successful try the times are still at their defaults and would print as 0.00
            // ms, so they are left out.
            lines << (spread.tries == 0 ? QStringLiteral("%1 failed every time").arg(name)
                                        : QStringLiteral("%1 %2 / %3 / %4 ms (%5 tries)")
                                              .arg(name, milliseconds(spread.min_us), milliseconds(spread.median_us),
                                                   milliseconds(spread.max_us))
                                              .arg(spread.tries));
        }
    }
    if (found.reads.empty())
        return;
    lines << QString() << QStringLiteral("DUMP.ROM reads: one read of each size from offset 0 (median of %1)")
                              .arg(found.reads.front().spread.tries);
    for (const WindowRead& read : found.reads) {
        const QString size = QStringLiteral("  %1:").arg(size_text(read.size));
        if (read.spread.tries == 0) {
            lines << QStringLiteral("%1 %2")
                         .arg(size, read.delivered < read.size
                                        ? QStringLiteral("the window ends after %1 bytes").arg(read.delivered)
                                        : QStringLiteral("failed every time"));
            // Without a successful try the median is 0, and the speed below would divide by it.
            continue;
        }
        // Microseconds become seconds before the division: 1048576 bytes in 500000 microseconds
        // are 2097152 bytes per second, printed as 2.00 MiB/s.
        const double mib_per_second = read.size / (read.spread.median_us / 1e6) / (1024 * 1024);
        lines << QStringLiteral("%1 %2 ms, %3 MiB/s")
                     .arg(size, milliseconds(read.spread.median_us), QString::number(mib_per_second, 'f', 2));
    }
}

void add_cartridge(QStringList& lines, const Diagnosis& found)
{
    // Still false when the run ended before the chips were asked, for instance after a stop or
    // when the cartridge commands found another drive.
    if (!found.cartridge_examined)
        return;
    const backup::ChipProbe& probe = found.probe;
    lines << QString() << QStringLiteral("Cartridge");
    lines << QStringLiteral("  Identifier read at 0x000000: %1")
                 .arg(probe.first_read ? chip_text(probe.first) : QStringLiteral("could not be read"));
    if (probe.first_read)
        lines << QStringLiteral("  Identifier read at 0x%1: %2")
                     .arg(device::kSecondChipBase, 6, 16, QLatin1Char('0'))
                     .arg(second_base_text(probe));
    // A size that is not 0 wins. Without one, probe.read tells chips that were asked and gave no
    // known answer from an asking that failed.
    lines << QStringLiteral("  Size from the flash chips: %1")
                 .arg(probe.size   ? size_text(probe.size)
                      : probe.read ? QStringLiteral("none (no flash chip answered)")
                                   : QStringLiteral("not known: a command file or a read failed"));
    // Starts with the wording for an empty optional after a successful read that met no known
    // chip. The first test below asks whether the optional holds a value, not whether that value
    // is true; the value chooses the wording inside. An empty one with a failed read, or with a
    // size known, means that a failure kept the question from being settled.
    QString rewritten = QStringLiteral("not asked: no flash chip the tool knows answered");
    if (found.rewritten_file_carried_out)
        rewritten = *found.rewritten_file_carried_out
                        ? QStringLiteral("carried out (the identifier read and the reset through one file, "
                                         "written over in place, as a write sends its commands)")
                        : QStringLiteral("NOT carried out: the chip did not answer the identifier read, or kept it "
                                         "after the reset, sent that way");
    else if (!probe.read || probe.size)
        rewritten = QStringLiteral("not known: a command file or a read failed");
    lines << QStringLiteral("  A command file written over in place: %1").arg(rewritten)
          << QStringLiteral("  Busy status: not seen here, as a chip shows it only while it programs or erases, "
                            "which this check never asks; orvik-cart flash --json says how it showed "
                            "(\"busy_status\")");
    if (!found.header_read) {
        lines << QStringLiteral("  Header: could not be read");
        return;
    }
    lines << QStringLiteral("  Header, first %1 bytes:").arg(found.header.size());
    add_dump(lines, found.header);
    // The title and number are shown only after a successful parse, as run copies them into the
    // record without one too. A game number of 33 appears as 33 (0x0021).
    lines << (found.header_parsed ? QStringLiteral("  Game: %1, game number %2 (0x%3)")
                                        .arg(escape_controls(found.title))
                                        .arg(found.game_number)
                                        .arg(found.game_number, 4, 16, QLatin1Char('0'))
                                  : QStringLiteral("  Game: no cartridge header (an empty slot, a blank cartridge or "
                                                   "a dirty contact)"));
}

// The verdict as the sources write it: for the translations, and for the report.
const char* summary_text(const Diagnosis& found)
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so the caller
    // decides whether to translate it. Its context has to match the one diagnosis_summary passes,
    // or the lookup finds nothing.
    switch (diagnosis_verdict(found)) {
    case DiagnosisVerdict::NoReader:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "No reader was found: check that it is plugged in and its drive mounted (on Linux, "
                                 "a removable drive, or a folder given with ORVIK_DRIVES), then run the check again.");
    case DiagnosisVerdict::ReaderBusy:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "Another program kept the reader busy the whole time: let it finish, then run the "
                                 "check again.");
    case DiagnosisVerdict::Stopped:
        return QT_TRANSLATE_NOOP("Diagnosis", "The check was stopped before its end; what it found is below.");
    case DiagnosisVerdict::NotAnswering:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "The reader was found but does not answer every command (the errors below say why): "
                                 "nothing can be read from it.");
    case DiagnosisVerdict::NotLabelled:
        // With label_found set, this verdict can only come from same_drive being false, so the one
        // flag is enough to choose between the two explanations.
        return found.label_found
                   ? QT_TRANSLATE_NOOP("Diagnosis",
                                       "Detect finds this reader, but the cartridge commands find another drive "
                                       "first: only one reader may be attached, or give the drive with --drive.")
                   : QT_TRANSLATE_NOOP("Diagnosis",
                                       "Detect finds this reader, but the cartridge commands do not: its volume label "
                                       "and its identity must both begin with NGP or GEN.");
    case DiagnosisVerdict::WindowUnreadable:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "The reader answers its commands, but DUMP.ROM could not be read (the errors below "
                                 "say why): backups would fail.");
    case DiagnosisVerdict::NoHeader:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "The reader works, but no cartridge header could be read: put the cartridge in "
                                 "again, its contacts clean. An empty slot or a blank cartridge reads this way too.");
    case DiagnosisVerdict::BackupsOnly:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "This reader is ready for backups; writing untested: the chip did not answer the "
                                 "identifier read (a mask ROM cartridge answers so).");
    case DiagnosisVerdict::RewriteRefused:
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "This reader is ready for backups; writing would be refused: it did not carry out "
                                 "a command file written over in place, which writing relies on.");
    case DiagnosisVerdict::Ready:
        // The second base changes only the wording here; diagnosis_verdict does not look at it.
        return found.probe.second_base == SecondBase::Mirror
                   ? QT_TRANSLATE_NOOP("Diagnosis",
                                                      "This reader is ready for backups and for writing. Its bus "
                                                      "shows chip 0 again at 0x200000, which the tool tells from a "
                                                      "second chip.")
                                  : QT_TRANSLATE_NOOP("Diagnosis", "This reader is ready for backups and for writing.");
    }
    return "";
}

}  // namespace

// A code that is not listed still gets a general word, so add_timings can print it beside its
// number.
QString command_kind(std::uint16_t code)
{
    switch (code) {
    case device::kCommandBare:
        return QStringLiteral("bare command");
    case device::kCommandCartridgeWrite:
        return QStringLiteral("cartridge byte write (the reset's three files)");
    case device::kCommandSerialNumber:
        return QStringLiteral("serial number and its reply");
    case device::kCommandBoardWord:
        return QStringLiteral("board word and its reply");
    default:
        return QStringLiteral("command");
    }
}

// The lookup is made at each call, so a language installed later shows in the next summary. With
// no translation loaded, Qt returns the English text.
QString diagnosis_summary(const Diagnosis& found)
{
    return QCoreApplication::translate("Diagnosis", summary_text(found));
}

// Goes round the translators, so the report's verdict reads the same whatever language the program
// runs in.
QString diagnosis_summary_in_english(const Diagnosis& found)
{
    return QString::fromUtf8(summary_text(found));
}

// Works from the record alone, so a stopped or failed run gives a report too, with fewer lines.
// The verdict comes right after the heading, and the text ends in a newline.
QString diagnosis_report(const Diagnosis& found)
{
    QStringList lines;
    lines << QStringLiteral("Orvik Cart Driver: reader diagnosis")
          << QStringLiteral("Verdict: %1").arg(diagnosis_summary_in_english(found)) << QString()
          << QStringLiteral("Tool: Orvik Cart Driver %1").arg(found.version)
          << QStringLiteral("System: %1").arg(escape_controls(found.system)) << QString();
    if (found.letter_found || found.label_found) {
        add_reader(lines, found);
        add_timings(lines, found);
        add_cartridge(lines, found);
    } else {
        lines << QStringLiteral("Reader: none found");
    }
    lines << QString() << QStringLiteral("Errors:");
    for (const QString& error : found.errors)
        lines << QStringLiteral("  %1").arg(escape_controls(error));
    // The explicit "none" tells a run without errors from a report that was cut short.
    if (found.errors.isEmpty())
        lines << QStringLiteral("  none");
    lines << QString() << QStringLiteral("With a bug report, send this whole report.");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace orvik
