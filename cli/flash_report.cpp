/*
 * Turns the outcome of a run that writes the cartridge into lines for a person and a JSON object
 * for a script. Nothing is kept between calls: each function works from the outcome handed to it.
 * write_json builds the keys shared by such runs, and flash_json adds those of the flash command
 * on top. Both the text and the JSON take their reason from write_failure_line and their way back
 * from restore_command, so the two agree. Paths inside a command line go through shell_word, and
 * paths printed in text through escape_controls.
 */
#include "cli/flash_report.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>

#include "cli/terminal_text.h"
#include "device/flash_geometry.h"
#include "flash/flash_words.h"

namespace orvik::cli {

namespace {

using flash::BlockRecord;
using flash::FlashOutcome;
using flash::FlashStatus;

// Holds no data: it gives tr() its translation context. Catalogues find a text by the context's
// name together with its source text, so renaming the struct or rewording a text loses its
// translation.
struct FlashReport {
    Q_DECLARE_TR_FUNCTIONS(FlashReport)
};

// Two lower-case hex digits a byte, without separators: 98 AB 00 83 gives "98ab0083".
QString identifier_key(const backup::FlashIdentifier& id)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(id.data()), static_cast<int>(id.size())).toHex());
}

// What is wrong with an image that does not look like a program, as names a script can test.
QJsonArray image_faults_json(const flash::ImageCheck& check)
{
    // The names keep the order of check.faults, and an image without faults gives an empty array.
    // There is no default case, so a fault added to ImageFault is left out of the array until it
    // has a name here.
    QJsonArray faults;
    for (const flash::ImageFault fault : check.faults) {
        switch (fault) {
        case flash::ImageFault::SaveFile:
            faults.append("save_file");
            break;
        case flash::ImageFault::LicenceMissing:
            faults.append("licence_missing");
            break;
        case flash::ImageFault::LicenceWrong:
            faults.append("licence_wrong");
            break;
        case flash::ImageFault::LicenceCut:
            faults.append("licence_cut");
            break;
        case flash::ImageFault::HeaderCut:
            faults.append("header_cut");
            break;
        case flash::ImageFault::StartOutside:
            faults.append("start_outside");
            break;
        case flash::ImageFault::StartPastImage:
            faults.append("start_past_image");
            break;
        case flash::ImageFault::UnknownSystem:
            faults.append("unknown_system");
            break;
        }
    }
    return faults;
}

// The backup goes back by the same flash command, with the options that this backup needs. For a
// backup named my.bak and both conditions true it gives: orvik-cart flash my.bak --system-block
// --force-image.
QString restore_command(const FlashOutcome& outcome, const QString& backup)
{
    QString command = QStringLiteral("orvik-cart flash ") + shell_word(backup);
    // A system block the run may have changed goes back too.
    if (outcome.system_block_changed())
        command += QStringLiteral(" --system-block");
    // A backup may itself not look like a program, as of a cartridge that held none, and flash
    // would then refuse it without this option.
    if (outcome.backup_needs_any_image)
        command += QStringLiteral(" --force-image");
    return command;
}

// Names a script can test. Unchanged leaves the switch and takes the last return, and so would a
// value that no case lists.
QString system_block_key(FlashOutcome::SystemBlock state)
{
    switch (state) {
    case FlashOutcome::SystemBlock::Unchanged:
        break;
    case FlashOutcome::SystemBlock::LeftAlone:
        return QStringLiteral("left_alone");
    case FlashOutcome::SystemBlock::Written:
        return QStringLiteral("written");
    case FlashOutcome::SystemBlock::Protected:
        return QStringLiteral("protected");
    case FlashOutcome::SystemBlock::Interrupted:
        return QStringLiteral("interrupted");
    case FlashOutcome::SystemBlock::Failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("unchanged");
}

// Whether a shell would not take the character back as itself on a line:
// the characters a terminal acts on, which escape_controls writes out.
bool acts_on_terminal(char32_t c)
{
    // The test works on a whole code point, as one above 0xFFFF takes two QChars that mean nothing
    // apart. What counts is left to escape_controls itself, so the test cannot disagree with the
    // escapes that shell_word writes.
    const QString one = QString::fromUcs4(&c, 1);
    return escape_controls(one) != one;
}

}  // namespace

// As it is where it needs no quotes, else in single quotes, or as $'...' with
// escapes where it holds characters a terminal acts on (a newline, an
// escape), which bash and zsh read back. A path that begins with '-' gets
// "./" before it, so that no command takes it for an option.
QString shell_word(const QString& path)
{
    // ASCII punctuation that needs no quotes inside a word. A character added here goes to the
    // shell bare, so it must have no meaning to one, as a space, "$", "*" or "~" would have.
    static const QString plain = QStringLiteral("+-./_=:,@%");
    const QString word = path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
    // An empty path has to be quoted, as '', or the command would lose its argument. The limit of
    // 0x80 is needed because isLetterOrNumber also accepts letters outside ASCII, so a name with
    // an accent gets quotes.
    const bool safe = !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || plain.contains(c);
    });
    if (safe)
        return word;
    // Code points, not QChars, so that a character above 0xFFFF is tested and escaped whole, as
    // one \UHHHHHHHH.
    const QVector<uint> points = word.toUcs4();
    // One such character puts the whole word into the $'...' form. There a backslash begins an
    // escape and a quote ends the word, so both get a backslash before them; in plain single
    // quotes a backslash stands for itself.
    if (std::any_of(points.begin(), points.end(), [](uint c) { return acts_on_terminal(static_cast<char32_t>(c)); })) {
        QString quoted = QStringLiteral("$'");
        for (const uint point : points) {
            const auto c = static_cast<char32_t>(point);
            if (c == U'\\' || c == U'\'')
                quoted += QLatin1Char('\\');
            // escape_controls writes \xHH, \uHHHH and \UHHHHHHHH, as $'...' reads them.
            quoted += escape_controls(QString::fromUcs4(&c, 1));
        }
        return quoted + QLatin1Char('\'');
    }
    QString quoted = word;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("'%1'").arg(quoted);
}

// The shared words give the reason. Only two statuses get a further sentence, which begins with a
// space because it is joined to the reason on the same line.
QString write_failure_line(const FlashOutcome& outcome, const QString& source)
{
    const QString reason =
        flash::failure_reason(outcome, source, FlashReport::tr("give the backup another name with --backup-to"));
    if (outcome.status == FlashStatus::NotAProgram)
        return reason + FlashReport::tr(" Give --force-image to write it all the same.");
    // The path is quoted so that the command can be copied as it stands: for "my game.sav" it
    // reads orvik-cart restore-save 'my game.sav'.
    if (outcome.status == FlashStatus::SaveFileGiven)
        return reason + FlashReport::tr(" To put its save onto the cartridge: orvik-cart restore-save %1")
                            .arg(escape_controls(shell_word(outcome.image)));
    return reason;
}

// Only the statuses listed are refusals. Any other, Written included, gives false, so a caller
// that tells success apart must test for Written first, as flash_json does. A status added to
// FlashStatus counts as a failure until it is listed here.
bool refused(FlashStatus status)
{
    switch (status) {
    case FlashStatus::ImageUnreadable:
    case FlashStatus::ImageEmpty:
    case FlashStatus::ImageTooLarge:
    case FlashStatus::NotFlash:
    case FlashStatus::CommandsNotTaken:
    case FlashStatus::BackupExists:
    case FlashStatus::BackupFailed:
    case FlashStatus::Declined:
    case FlashStatus::ChangedWhileAsked:
    case FlashStatus::NotAProgram:
    case FlashStatus::SaveFileGiven:
    case FlashStatus::CartridgeChanged:
        return true;
    default:
        return false;
    }
}

// Meant for an outcome whose status is Written: the status is not looked at, and the last line
// says verified in any case.
QString flash_text(const FlashOutcome& outcome)
{
    const flash::BlockCounts counts = flash::block_counts(outcome);
    QString text = FlashReport::tr("Image: %1, %L2 bytes\n").arg(escape_controls(outcome.image)).arg(outcome.image_size);
    text += FlashReport::tr("Chips: %1\n").arg(chips_text(outcome));
    text += FlashReport::tr("Backup: %1\n").arg(escape_controls(outcome.backup));
    // This line is left open, without its newline, so that the count of blocks left alone can
    // follow on it. The next text begins with the newline that closes it.
    text += FlashReport::tr("Blocks: %1 erased and programmed, %2 programmed, %3 skipped (already as the image)")
                .arg(counts.erased)
                .arg(counts.programmed)
                .arg(counts.skipped);
    if (counts.left_alone > 0)
        text += FlashReport::tr(", %1 left alone (system block)").arg(counts.left_alone);
    text += FlashReport::tr("\nBytes programmed: %L1\n").arg(outcome.bytes_programmed);
    return text + FlashReport::tr("Written and verified.\n");
}

// The reason comes first, then the state of the cartridge. backup is used only in the restore
// command, so a caller can name the file there in another form than outcome.backup, such as the
// one whole_path gives.
QStringList flash_failure_lines(const FlashOutcome& outcome, const QString& backup)
{
    return QStringList{write_failure_line(outcome, FlashReport::tr("the image"))}
           + flash::cartridge_state_lines(outcome, restore_command(outcome, backup));
}

// A relative path is completed from the current directory, so it must be asked for before that
// changes. The file need not exist, and symbolic links are kept as they are.
QString whole_path(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// An empty notice stays empty, without the advice, so callers can test isEmpty() to know whether
// there is anything to say.
QString system_block_notice(const FlashOutcome& outcome)
{
    const QString notice = flash::system_block_left_alone(outcome);
    return notice.isEmpty() ? notice : notice + FlashReport::tr(" Give --system-block to write it too.");
}

// How the status reads saw a chip busy: a fact of the reader, for a report of it.
QString busy_status_key(device::BusyShown shown)
{
    switch (shown) {
    case device::BusyShown::PerByte:
        return QStringLiteral("per_byte");
    case device::BusyShown::PerRead:
        return QStringLiteral("per_read");
    case device::BusyShown::NotSeen:
        break;
    }
    return QStringLiteral("not_seen");
}

// put_back may be built for any outcome, as it is reported only where changes began. The pointers
// to blocks taken here are used before the return, while outcome still holds the blocks.
QJsonObject write_json(const FlashOutcome& outcome, const QString& put_back)
{
    const flash::BlockCounts counts = flash::block_counts(outcome);
    QJsonArray chips;
    std::vector<backup::FlashIdentifier> ids = {outcome.probe.first};
    if (outcome.probe.second)
        ids.push_back(*outcome.probe.second);
    // Without a probe that was read the loop adds nothing, and "chips" becomes null below instead
    // of an empty array. The second chip is there only on a cartridge that has one.
    for (std::size_t i = 0; i < ids.size() && outcome.probe.read; ++i) {
        // The size is looked up from the first two identifier bytes. A result of 0 means no size
        // is known and is reported as null.
        const std::uint32_t size = device::flash_chip_size(ids[i][0], ids[i][1]);
        chips.append(QJsonObject{
            {"identifier", identifier_key(ids[i])},
            {"size", size ? QJsonValue(static_cast<qint64>(size)) : QJsonValue()},
        });
    }
    QJsonArray written_blocks;
    for (const BlockRecord& block : outcome.blocks) {
        // Skipped, protected and half-written blocks are not listed here. Numbers are cast to
        // qint64 because QJsonValue has no unsigned constructor, and they come out in decimal:
        // address 0x030000 is 196608.
        if (block.state == BlockRecord::State::Written)
            written_blocks.append(QJsonObject{{"chip", block.chip},
                                              {"block", block.index},
                                              {"address", static_cast<qint64>(block.address)},
                                              {"size", static_cast<qint64>(block.size)},
                                              {"erased", block.plan == BlockRecord::Plan::EraseAndProgram}});
    }
    const BlockRecord* half = outcome.half_written();
    const BlockRecord* protected_block = flash::block_in(outcome, BlockRecord::State::Protected);
    // The keys of a written block without "erased", or null where there is no such block.
    const auto block_json = [](const BlockRecord* block) -> QJsonValue {
        if (!block)
            return QJsonValue();
        return QJsonObject{{"chip", block->chip},
                           {"block", block->index},
                           {"address", static_cast<qint64>(block->address)},
                           {"size", static_cast<qint64>(block->size)}};
    };
    QJsonArray errors;
    for (const QString& error : outcome.errors)
        errors.append(error);
    // The offset has a meaning for these five statuses only. For others it is null, as a 0 would
    // read as a difference at the first byte.
    const bool difference = outcome.status == FlashStatus::ReadsDiffer || outcome.status == FlashStatus::BlockFailed
                            || outcome.status == FlashStatus::FinalDiffers
                            || outcome.status == FlashStatus::ChangedWhileAsked
                            || outcome.status == FlashStatus::CartridgeChanged;
    return {
        {"chips", outcome.probe.read ? QJsonValue(chips) : QJsonValue()},
        {"backup", outcome.backup_written ? QJsonValue(outcome.backup) : QJsonValue()},
        {"changed", outcome.changes_began},
        {"blocks",
         QJsonObject{{"skipped", counts.skipped},
                     {"programmed", counts.programmed},
                     {"erased", counts.erased},
                     {"left_alone", counts.left_alone}}},
        {"bytes_programmed", static_cast<qint64>(outcome.bytes_programmed)},
        {"busy_status", busy_status_key(outcome.busy_shown)},
        {"written_blocks", written_blocks},
        {"half_written", block_json(half)},
        {"protected_block", block_json(protected_block)},
        {"first_difference", difference ? QJsonValue(static_cast<qint64>(outcome.offset)) : QJsonValue()},
        {"restore", outcome.changes_began ? QJsonValue(put_back) : QJsonValue()},
        {"errors", errors},
    };
}

QJsonObject flash_json(const FlashOutcome& outcome)
{
    const bool written = outcome.status == FlashStatus::Written;
    QJsonObject json = write_json(outcome, restore_command(outcome, outcome.backup));
    json["command"] = "flash";
    // Written is tested before refused(), which gives false for it and would make it a failure.
    json["verdict"] = written ? "success" : refused(outcome.status) ? "refused" : "failure";
    json["error"] = written ? QJsonValue() : write_failure_line(outcome, FlashReport::tr("the image"));
    json["image"] = outcome.image;
    // A size of 0 stands for an image that was not read or is empty, so its size and its faults
    // are both null. An image that was read and has no faults gives an empty array, which a script
    // can tell from null.
    json["image_size"] = outcome.image_size ? QJsonValue(static_cast<qint64>(outcome.image_size)) : QJsonValue();
    json["image_faults"] = outcome.image_size ? QJsonValue(image_faults_json(outcome.image_check)) : QJsonValue();
    json["system_block"] = system_block_key(outcome.system_block());
    return json;
}

}  // namespace orvik::cli
