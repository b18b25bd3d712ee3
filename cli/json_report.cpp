/*
 * Builds the JSON objects for detect, cart and a refused command, and prints them. The two reports
 * start from with_verdict, add what was learnt, with null for much of what was not, and end with
 * the drives examined and the errors. The callers decide success and completeness; nothing here
 * works them out from the result. No state is kept, so the objects can be built in any order.
 */
#include "cli/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cli/commands.h"

namespace orvik::cli {

namespace {

// Null says that a value was not learnt, while a known but empty text stays "". The caller builds
// text before the call even where known is false, so building it must not depend on known.
QJsonValue text_or_null(bool known, const QString& text)
{
    return known ? QJsonValue(text) : QJsonValue();
}

// The command's name must be Latin-1. The verdict and "complete" are independent: neither is
// derived from the other.
QJsonObject with_verdict(const char* command, bool success, bool complete)
{
    return {{"command", QLatin1String(command)},
            {"verdict", success ? QStringLiteral("success") : QStringLiteral("failure")},
            {"complete", complete}};
}

// Names a script can test, so changing one breaks its readers. A verdict that no case lists gives
// an empty string, not null.
QString verdict_name(device::DriveVerdict verdict)
{
    switch (verdict) {
    case device::DriveVerdict::NoRoot:
        return QStringLiteral("no_root");
    case device::DriveVerdict::NotRemovable:
        return QStringLiteral("not_removable");
    case device::DriveVerdict::LabelWithoutTag:
        return QStringLiteral("label_without_tag");
    case device::DriveVerdict::NoIdentity:
        return QStringLiteral("no_identity");
    case device::DriveVerdict::IdentityWithoutTag:
        return QStringLiteral("identity_without_tag");
    case device::DriveVerdict::Accepted:
        return QStringLiteral("accepted");
    }
    return {};
}

// The drives the search examined, and the run's own errors.
void add_drives_and_errors(QJsonObject& json, const std::vector<DriveNote>& drives, const QStringList& errors)
{
    // A search that examined no drive gives an empty array, so the key is there in any case.
    QJsonArray examined;
    for (const DriveNote& note : drives) {
        examined.append(QJsonObject{{"drive", QString(QLatin1Char(note.letter))},
                                    {"verdict", verdict_name(note.verdict)},
                                    {"reason", text_or_null(!note.reason.isEmpty(), note.reason)}});
    }
    json["drives"] = examined;
    json["errors"] = QJsonArray::fromStringList(errors);
}

// Null as a whole where the window was not read. Once it was, an identifier that is only array
// data is null by itself, and the other keys stay.
QJsonValue flash_json(const cartridge::CartridgeReport& report)
{
    if (!report.window_read)
        return QJsonValue();
    return QJsonObject{
        {"identifier", report.identifier_is_array ? QJsonValue() : QJsonValue(identifier_json(report.flash_identifier))},
        {"recognised", report.flash_recognised},
        {"type", text_or_null(!report.flash_type.isEmpty(), report.flash_type)},
        // The report states 32 Mbit for every flash chip it recognises.
        {"size_mbit", report.flash_recognised ? QJsonValue(32) : QJsonValue()},
    };
}

// Null without a parsed header. The number, header title and system need only the header; the
// other titles and the size need a catalogue entry too.
QJsonValue game_json(const cartridge::CartridgeReport& report)
{
    if (!report.header_parsed)
        return QJsonValue();
    const cartridge::CartridgeInfo& info = report.info;
    // Only a found of exactly 1 counts. The titles are then tested with isNull, not isEmpty, so a
    // title that is present but empty is reported as "".
    const bool catalogued = info.found == 1;
    return QJsonObject{
        {"game_number", info.game_number},
        {"catalogued", catalogued},
        {"header_title", info.header_title},
        {"english_title", text_or_null(catalogued && !info.english_title.isNull(), info.english_title)},
        {"native_title", text_or_null(catalogued && !info.native_title.isNull(), info.native_title)},
        {"size", catalogued ? QJsonValue(info.size) : QJsonValue()},
        {"system", cartridge::systemName(info.system)},
    };
}

}  // namespace

// result.found decides for the drive's own values together: without a drive they are null,
// whatever result still holds. The drives examined and the errors are added either way, as they
// tell why none was found.
QJsonObject detection_json(const DetectionResult& result, bool success, bool complete,
                           const std::vector<DriveNote>& drives)
{
    QJsonObject json = with_verdict("detect", success, complete);
    const bool found = result.found;
    json["drive"] = text_or_null(found, QString(QLatin1Char(result.drive)));
    json["volume_label"] = text_or_null(found, result.volume_label);
    json["firmware"] = text_or_null(found, result.firmware);
    json["serial"] = text_or_null(found, hex_text(result.serial.data(), result.serial.size()));
    json["serial_text"] = text_or_null(found, result.serial_text);
    // Tested by its own pointer, not by found, as a drive can be found while its board is not
    // known.
    json["board"] = result.board ? QJsonValue(QLatin1String(result.board->model)) : QJsonValue();
    QJsonArray words;
    // Four lower-case hex digits with leading zeros, so a word of 0x1a is "001a".
    for (const std::uint16_t word : result.board_words)
        words.append(QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0')));
    json["board_words"] = found ? QJsonValue(words) : QJsonValue();
    add_drives_and_errors(json, drives, result.errors);
    return json;
}

// Each part has a condition of its own: the device its device_found, the flash window_read and the
// game header_parsed. One can therefore be null while another is filled.
QJsonObject cartridge_json(const cartridge::CartridgeReport& report, bool success, bool complete,
                           const std::vector<DriveNote>& drives)
{
    QJsonObject json = with_verdict("cart", success, complete);
    json["device"] = text_or_null(report.device_found, report.device_name);
    json["identifier_read"] = report.window_read;
    json["flash"] = flash_json(report);
    json["blank"] = report.blank;
    json["game"] = game_json(report);
    add_drives_and_errors(json, drives, report.errors);
    return json;
}

// command is null where the arguments named none, as a usage error may, and the key is then null
// too.
QJsonObject refusal_json(const Command* command, const QString& error)
{
    return {{"command", command ? QJsonValue(QLatin1String(command->name)) : QJsonValue()},
            {"verdict", QStringLiteral("failure")},
            {"error", error}};
}

// Indented JSON from Qt already ends with a newline, so it is written as text and not as a line.
void write_json(Output& out, const QJsonObject& json)
{
    out.text(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)));
}

// Two digits a byte: 0x0A 0xFF gives "0aff", and a count of 0 an empty string. bytes must hold
// count bytes, and count must fit an int.
QString hex_text(const void* bytes, std::size_t count)
{
    return QString::fromLatin1(QByteArray(static_cast<const char*>(bytes), static_cast<int>(count)).toHex());
}

QString identifier_json(const backup::FlashIdentifier& id)
{
    return hex_text(id.data(), id.size());
}

}  // namespace orvik::cli
