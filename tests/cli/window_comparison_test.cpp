// orvik-cart detect and cart against the simulated reader, scenario by
// scenario, next to the window doing the same: the printed text must read as
// the window's log, and the JSON must hold what the window shows.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "device/board_signature.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/window_text.h"
#include "tests/gui/window_fixture.h"
#include "tests/support/cartridge_blocks.h"
#include "tests/support/reader_drive.h"

namespace orvik::test {
namespace {

using Prepare = std::function<void(sim::SimulatedPlatform&)>;

// One state of the drives and what must come of it. status is the exit code expected of both the
// text and the JSON run; json is the complete object, so a key that is missing or added fails the
// comparison too.
struct Scenario {
    const char* name;
    Prepare prepare;
    int status;
    QJsonObject json;
};

// The returned function holds its own copies of config and label, because it outlives this call
// and compare() runs it three times, each time on a new platform.
Prepare reader_with(sim::ReaderConfig config, std::string label = kReaderLabel)
{
    return [config, label](sim::SimulatedPlatform& os) { attach_reader(os, 'E', config, label); };
}

Prepare reader_with_words(std::map<std::uint32_t, std::uint16_t> words)
{
    sim::ReaderConfig config;
    config.board_memory = std::move(words);
    return reader_with(config);
}

Prepare reader_with_cartridge(sim::CartridgeModel cartridge)
{
    sim::ReaderConfig config;
    config.cartridge = std::move(cartridge);
    return reader_with(config);
}

// The header block sits at the start of the image and 0xFF fills the rest up to 0x80000 bytes (512
// KiB).
sim::CartridgeModel mask_rom_with(const HeaderFields& fields)
{
    std::vector<unsigned char> image = header_block(fields);
    image.resize(0x80000, 0xFF);
    return sim::CartridgeModel::mask_rom(image);
}

// Drive E is present but holds no reader, so the search has a drive to turn down and a reason to
// report, as kNoIdentity expects.
const Prepare kNoReader = [](sim::SimulatedPlatform& os) {
    sim::SimDrive stick;
    stick.label = "NGPSTICK";
    os.attach('E', stick);
};

// What the search made of drive E.
QJsonArray drive_e(const char* verdict, QJsonValue reason = QJsonValue())
{
    // The default reason is a JSON null, so an accepted drive still carries the "reason" key.
    return {QJsonObject{{"drive", "E"}, {"verdict", verdict}, {"reason", reason}}};
}

const QJsonArray kReaderTaken = drive_e("accepted");
// The stick of kNoReader has no identity file.
const QJsonArray kNoIdentity = drive_e("no_identity", "O-DRIVER.DMP: No such file or directory");

// The object for a reader that was found. serial_text is the serial as the log shows it, here
// without the leading zero and the four zeros at the end. A board that matches no signature is
// passed as null, and the verdict is still success.
QJsonObject detected(const char* label, QJsonValue board, QJsonArray words)
{
    return {{"command", "detect"},          {"verdict", "success"},       {"complete", true}, {"drive", "E"},
            {"volume_label", label},        {"firmware", "NGP ORVIK v1.02"}, {"serial", "0123456789abcdef0000"},
            {"serial_text", "123456789abcdef"}, {"board", board},         {"board_words", words},
            {"drives", kReaderTaken},       {"errors", QJsonArray()}};
}

// Several keys follow from the arguments: complete is false once there is an error,
// identifier_read is false when flash is null, and a null device means that drive E was turned
// down. A blank cartridge is therefore a failure that is still complete, while a failed read is a
// failure that is not.
QJsonObject cart(const char* verdict, QJsonValue device, QJsonValue flash, bool blank, QJsonValue game,
                 QJsonArray errors = {})
{
    return {{"command", "cart"},
            {"verdict", verdict},
            {"complete", errors.isEmpty()},
            {"device", device},
            {"identifier_read", !flash.isNull()},
            {"flash", flash},
            {"blank", blank},
            {"game", game},
            {"drives", device.isNull() ? kNoIdentity : kReaderTaken},
            {"errors", errors}};
}

// The identifier is the bytes 98 2F 00 83 written in order as hex. 32 Mbit is 4 MiB, the 0x400000
// bytes of the blank cartridge below.
const QJsonObject kOrvikFlash = {
    {"identifier", "982f0083"}, {"recognised", true}, {"type", "Orvik V1"}, {"size_mbit", 32}};

// The game number is fixed, so the scenarios that use this must put 0x1234 in their header. Keys
// that the catalogue would fill stay present as null.
QJsonObject uncatalogued_game(const char* title, const char* system)
{
    return {{"game_number", 0x1234}, {"catalogued", false}, {"header_title", title}, {"english_title", QJsonValue()},
            {"native_title", QJsonValue()}, {"size", QJsonValue()}, {"system", system}};
}

class WindowComparisonTest : public WindowFixture {
protected:
    // The base fixture is taken down while the scenario's platform still exists; the platform is
    // freed after that, so the base teardown cannot meet a freed one.
    void TearDown() override
    {
        WindowFixture::TearDown();
        scenario_os.reset();
    }

    // A fresh simulated platform set up for the scenario, in place of the last.
    void stage(const Scenario& s)
    {
        auto os = std::make_unique<sim::SimulatedPlatform>();
        s.prepare(*os);
        // Starts from an empty device context, so that a reader found by the previous run is not
        // carried into this one.
        device::device_context() = device::DeviceContext{};
        platform::install(os.get());
        // The previous platform is freed here, after the new one is installed. The other way
        // round, the installed pointer would dangle for a moment.
        scenario_os = std::move(os);
    }

    // What the window's log gains while act runs, as shown and as toPlainText() gives it.
    std::pair<QString, QString> window_adds(const std::function<void()>& act)
    {
        // The text before act is measured so that it can be cut off afterwards. With "a" before
        // and "a\nb" after, the cut at size + 1 skips the separating newline and leaves "b", and
        // the newline put back makes it end as the command's output does.
        const QString shown_before = shown_lines(*console->document()).join('\n');
        const QString plain_before = console->toPlainText();
        act();
        const QString shown = shown_lines(*console->document()).join('\n');
        const QString plain = console->toPlainText();
        // The cut is meaningful only if act added to the log and left the earlier text as it was.
        EXPECT_TRUE(shown.startsWith(shown_before + '\n'));
        EXPECT_TRUE(plain.startsWith(plain_before + '\n'));
        return {shown.mid(shown_before.size() + 1) + '\n', plain.mid(plain_before.size() + 1) + '\n'};
    }

    // Runs the scenario on the window and through orvik-cart, each on a fresh
    // reader, and compares; returns the window's lines.
    QStringList compare(const Scenario& s, const char* command, const std::function<void()>& window_run)
    {
        // The test framework has already called SetUp() before the test body, so that window is
        // taken down first. The window set up here is taken down by the next compare() or, after
        // the last scenario, by the framework.
        TearDown();
        SetUp();
        stage(s);
        const auto [shown, plain] = window_adds(window_run);
        // Staged anew before each run, so that neither command finds a context or a reader state
        // left by the run before it.
        stage(s);
        const CliRun text = run_cli({command});
        stage(s);
        const CliRun json = run_cli({command, "--json"});

        EXPECT_EQ(text.out, shown);
        // The printed text has a rule line where toPlainText() has an empty one; with the rules
        // emptied the two must be equal.
        QString without_rules = text.out;
        without_rules.replace(cli::kRuleLine, QString());
        EXPECT_EQ(without_rules, plain);
        EXPECT_EQ(text.status, s.status);
        EXPECT_EQ(json.status, s.status);
        QJsonParseError error{};
        EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8(), &error).object(), s.json) << json.out.toStdString();
        // Checked on its own because text that does not parse gives an empty object, which alone
        // would not say why the comparison failed.
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        return shown.split('\n');
    }

    // Owns the platform of the current scenario; platform::install() is given the bare pointer, so
    // this must live as long as runs may use it.
    std::unique_ptr<sim::SimulatedPlatform> scenario_os;
};

// The line the window shows a JSON value on, or no such line for a value
// that is null or absent.
void expect_shown(const QStringList& log, const QString& prefix, const QJsonValue& value, const char* suffix = "")
{
    // A null value must leave no trace in the log: no line may even start with the prefix.
    if (value.isNull() || value.isUndefined()) {
        for (const QString& line : log)
            EXPECT_FALSE(line.startsWith(prefix)) << line.toStdString();
        return;
    }
    // Numbers are written in decimal and the whole line must match, not a part of it: 32 with the
    // suffix "mbit." needs the line "Flash size: 32mbit."
    const QString text = value.isDouble() ? QString::number(value.toInt()) : value.toString();
    EXPECT_TRUE(log.contains(prefix + text + suffix)) << (prefix + text + suffix).toStdString();
}

TEST_F(WindowComparisonTest, Detect)
{
    const QJsonArray kesto = {"3e98", "7f9a", "6265", "dcd2"};
    // Differs from the first signature's words in the last one alone, 0000 in place of 02b1, which
    // must be enough to leave the board unidentified.
    const QJsonArray near_varnel = {"f747", "1115", "6f44", "0000"};
    const QJsonObject nothing = {{"command", "detect"}, {"verdict", "failure"}, {"complete", true}, {"drive", QJsonValue()},
                                 {"volume_label", QJsonValue()}, {"firmware", QJsonValue()}, {"serial", QJsonValue()},
                                 {"serial_text", QJsonValue()}, {"board", QJsonValue()}, {"board_words", QJsonValue()},
                                 {"drives", kNoIdentity}, {"errors", QJsonArray()}};
    const Scenario scenarios[] = {
        {"no reader", kNoReader, 1, nothing},
        {"board identified", reader_with_words(sim::ReaderConfig::board_words_of_model(1)), 0,
         detected("NGPREADER", "Kesto V2", kesto)},
        {"board not identified", reader_with_words(sim::ReaderConfig::board_words(0xF747, 0x1115, 0x6F44, 0x0000)),
         0, detected("NGPREADER", QJsonValue(), near_varnel)},
        {"volume label with markup", reader_with({}, "NGP<&>"), 0,
         detected("NGP<&>", device::kBoardSignatures[0].model, {"f747", "1115", "6f44", "02b1"})},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        const QStringList log = compare(s, "detect", [this] { click_detect_and_wait(); });
        expect_shown(log, "Find: ", s.json["volume_label"]);
        expect_shown(log, "Firmware: ", s.json["firmware"]);
        expect_shown(log, "SN: ", s.json["serial_text"]);
        expect_shown(log, "PCB TYPE is:", s.json["board"]);
        expect_shown(log, ">", s.status == 0 ? "Success!" : "Failure!");
        // The raw words are logged, one to a line after "FW: ", when a reader was found but its
        // board was not identified. The check below holds both ways: the line must be absent in
        // the other scenarios.
        const int words_at = log.indexOf("FW: ");
        EXPECT_EQ(words_at >= 0, s.json["firmware"].isString() && s.json["board"].isNull());
        // Both sides are read as hex numbers, so letter case and leading zeros do not matter.
        for (int k = 0; words_at >= 0 && k < 4; ++k)
            EXPECT_EQ(log.value(words_at + 1 + k).toUInt(nullptr, 16),
                      s.json["board_words"].toArray().at(k).toString().toUInt(nullptr, 16));
    }
}

TEST_F(WindowComparisonTest, Cart)
{
    const std::vector<unsigned char> cool_cool_jam = sim::ReaderConfig::demo_cartridge_image();
    // The size is in bytes here, 2097152, and the window shows it in KB, as 2048.
    const QJsonObject cool_cool_jam_game = {
        {"game_number", 0x0100}, {"catalogued", true}, {"header_title", "CoolCoolJAM"},
        {"english_title", "Cool Cool Jam (Jpn)"}, {"native_title", QString::fromUtf8("クルクル ジャム")},
        {"size", 2048 * 1024}, {"system", "Color"}};
    // A mask ROM ignores the identifier-read sequence: the read gives its
    // first bytes, which are no identifier, where they are the header's.
    const auto mask_rom_reading = [](const char* first_bytes) {
        // With a null pointer the identifier is null but the object itself is not, so cart() still
        // expects identifier_read to be true: the read worked and gave no identifier.
        return QJsonObject{{"identifier", first_bytes ? QJsonValue(first_bytes) : QJsonValue()},
                           {"recognised", false},
                           {"type", QJsonValue()},
                           {"size_mbit", QJsonValue()}};
    };
    // The fault is injected as part of preparing the platform, so the window and both commands
    // each meet it afresh.
    const Prepare failed_identifier_read = [&](sim::SimulatedPlatform& os) {
        reader_with_cartridge(sim::CartridgeModel::flash(cool_cool_jam))(os);
        // The first window read passes, the one after the identifier-read sequence fails.
        os.inject({sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM", 0, 1, 1});
    };
    const Scenario scenarios[] = {
        {"no reader", kNoReader, 1, cart("failure", QJsonValue(), QJsonValue(), false, QJsonValue())},
        {"flash cartridge named by the catalogue",
         reader_with_cartridge(sim::CartridgeModel::flash(cool_cool_jam, {0x98, 0x2F, 0x00, 0x83})), 0,
         cart("success", "NGP ORVIK v1.02", kOrvikFlash, false, cool_cool_jam_game)},
        {"no catalogue hit",
         reader_with_cartridge(mask_rom_with({"COPYRIGHT BY SNK", 0x1234, 0x00, "HOMEBREW"})), 0,
         cart("success", "NGP ORVIK v1.02", mask_rom_reading(nullptr), false,
              uncatalogued_game("HOMEBREW", "Monochrome"))},
        {"header title with markup",
         reader_with_cartridge(mask_rom_with({" LICENSED BY SNK", 0x1234, 0x10, "<b>A&B</b>"})), 0,
         cart("success", "NGP ORVIK v1.02", mask_rom_reading(nullptr), false,
              uncatalogued_game("<b>A&B</b>", "Color"))},
        {"blank flash cartridge",
         reader_with_cartridge(sim::CartridgeModel::flash(std::vector<unsigned char>(0x400000, 0xFF))), 1,
         cart("failure", "NGP ORVIK v1.02", kOrvikFlash, true, QJsonValue())},
        {"header without the notice", reader_with_cartridge(mask_rom_with({"NOT A HEADER", 1, 0x10, "X"})), 1,
         cart("failure", "NGP ORVIK v1.02", mask_rom_reading(nullptr), false, QJsonValue())},
        {"failed identifier read", failed_identifier_read, 1,
         cart("failure", "NGP ORVIK v1.02", QJsonValue(), false, QJsonValue(),
              {"DUMP.ROM: Input/output error"})},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The slot is called by name through Qt's meta-object system. A failed ASSERT leaves this
        // lambda alone, and compare() then goes on with what the log holds.
        const QStringList log = compare(s, "cart", [this] {
            ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "status"));
        });
        expect_shown(log, "Device: ", s.json["device"]);
        // A null flash or game turns into an empty object, whose values are undefined;
        // expect_shown() then requires that their lines are absent.
        const QJsonObject flash = s.json["flash"].toObject();
        expect_shown(log, "Flash type: ", flash["type"], ".");
        expect_shown(log, "Flash size: ", flash["size_mbit"], "mbit.");
        const QJsonObject game = s.json["game"].toObject();
        expect_shown(log, "Description: ", game["english_title"]);
        // A catalogued game is shown by its native title, any other by the title in its header.
        expect_shown(log, "Title: ", game["catalogued"].toBool() ? game["native_title"] : game["header_title"]);
        expect_shown(log, "SIZE: ", game["size"].isDouble() ? game["size"].toInt() / 1024 : QJsonValue(), "KB");
        expect_shown(log, "System: ", game["system"]);
        EXPECT_EQ(log.contains("Cartridge is blank or no cartridge!"), s.json["blank"].toBool());
    }
}

}  // namespace
}  // namespace orvik::test
