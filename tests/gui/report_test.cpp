// The cartridge report, invoked by name on the window, against the simulated
// reader and its flash chip model.
#include "sim/command_decoder.h"
#include "tests/gui/window_fixture.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

// Invokes the window's status slot for one cartridge after another and checks three things: the
// log it writes, the command files the reader received, and whether the flash chip was left in
// array read. Expected logs are put together from shared pieces for the device, the flash chip and
// the game. The scenarios come first; the tests after them inject a failure at a chosen read or
// change the drives, to show where the report breaks off and what it still does.
const QStringList kDevice = {"--Device information--", "Device: NGP ORVIK v1.02", ""};
const QStringList kCoolCoolJam = {"--Game cart information--", "Description: Cool Cool Jam (Jpn)",
                                  QString::fromUtf8("Title: クルクル ジャム"), "SIZE: 2048KB", "System: Color",
                                  "<hr><br>"};
// Leaves out the blank entry that follows, because the report writes that one even when there is
// no flash section; each case adds it.
const QStringList kOrvikFlash = {"--Flash cart information--", "Flash type: Orvik V1.", "Flash size: 32mbit."};

// Builds a ROM image from a header block, filled up with 0xFF. The checksum is forced before the
// resize, so it is that of the header block alone and not of the whole image. A crc of 0 means the
// header is left as it is, so 0 itself cannot be requested.
std::vector<unsigned char> image_with(const HeaderFields& fields, std::uint32_t crc = 0, std::size_t size = 0x80000)
{
    std::vector<unsigned char> image = header_block(fields);
    if (crc)
        force_crc32(image, crc);
    image.resize(size, 0xFF);
    return image;
}

struct ReportCase {
    const char* name;
    sim::CartridgeModel cartridge;
    QStringList entries;
};

class ReportTest : public WindowFixture {
protected:
    std::shared_ptr<sim::ReaderModel> reader_with(sim::CartridgeModel cartridge)
    {
        sim::ReaderConfig config;
        config.cartridge = std::move(cartridge);
        return attach_reader('E', config);
    }

    // The slot has finished when this returns, so the log can be compared at once. On failure the
    // ASSERT leaves only this helper, and the calling test goes on.
    void report() { ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "status")); }

    // The command files, each as its sectors' (code, address, byte).
    static std::vector<std::vector<std::tuple<int, std::uint32_t, int>>> files_of(const sim::ReaderModel& reader)
    {
        std::vector<std::vector<std::tuple<int, std::uint32_t, int>>> files;
        for (const auto& file : reader.command_files()) {
            files.emplace_back();
            for (const auto& sector : file.sectors) {
                // Checked while converting, so any test that compares command files also fails on
                // an invalid sector.
                EXPECT_EQ(sector.status, sim::SectorStatus::Valid);
                files.back().emplace_back(sector.code, sector.address24(), sector.data_byte());
            }
        }
        return files;
    }
};

// File boundaries count as well as contents. The identifier sequence travels as one file of three
// sectors, but the reset that ends identifier mode is three files of one sector each, which makes
// five files in all.
const std::vector<std::vector<std::tuple<int, std::uint32_t, int>>> kFullReportFiles = {
    {{0x0108, 0, 0}},
    {{0x0208, 0x5555, 0xAA}, {0x0208, 0x2AAA, 0x55}, {0x0208, 0x5555, 0x90}},
    {{0x0208, 0x5555, 0xAA}},
    {{0x0208, 0x2AAA, 0x55}},
    {{0x0208, 0x5555, 0xF0}},
};

TEST_F(ReportTest, Scenarios)
{
    const std::vector<unsigned char> cool_cool_jam = sim::ReaderConfig::demo_cartridge_image();
    // Keeps the first two identifier bytes at 0x98 and 0x2F. The report needs both for a flash
    // section: the cases that change either one get none.
    const auto flash = [&](unsigned char byte2, unsigned char type) {
        return sim::CartridgeModel::flash(cool_cool_jam, {0x98, 0x2F, byte2, type});
    };
    // With those two bytes right, the last byte picks the text: 0x85 gives Brisek, 0x83 Orvik V1
    // whatever byte 2 holds, 0x81 a size without a type, and 0x80 no section. Games are named by
    // more than the header: REVERSI and HOMEBREW share the number 0x1234, but only the first has a
    // known checksum, so only it gets a description and a size. HOMEBREW falls back to its header
    // title, although its image is just as large.
    std::vector<ReportCase> cases = {
        {"Brisek", flash(0x00, 0x85),
         kDevice + QStringList{"--Flash cart information--", "Flash type: Brisek.", "Flash size: 32mbit.", ""}
             + kCoolCoolJam},
        {"Orvik V1", flash(0x00, 0x83), kDevice + kOrvikFlash + QStringList{""} + kCoolCoolJam},
        {"Orvik V1, other byte 2", flash(0xFF, 0x83), kDevice + kOrvikFlash + QStringList{""} + kCoolCoolJam},
        {"type 0x81", flash(0x12, 0x81),
         kDevice + QStringList{"--Flash cart information--", "Flash size: 32mbit.", ""} + kCoolCoolJam},
        {"type 0x80", flash(0x00, 0x80), kDevice + QStringList{""} + kCoolCoolJam},
        {"another maker", sim::CartridgeModel::flash(cool_cool_jam, {0x01, 0x2F, 0x00, 0x83}),
         kDevice + QStringList{""} + kCoolCoolJam},
        {"another chip", sim::CartridgeModel::flash(cool_cool_jam, {0x98, 0xAB, 0x00, 0x83}),
         kDevice + QStringList{""} + kCoolCoolJam},
        {"mask ROM", sim::CartridgeModel::mask_rom(cool_cool_jam), kDevice + QStringList{""} + kCoolCoolJam},
        {"named by checksum",
         sim::CartridgeModel::mask_rom(image_with({" LICENSED BY SNK", 0x1234, 0x10, "REVERSI"}, 0x04B98E65)),
         kDevice
             + QStringList{"", "--Game cart information--", "Description: Pocket Reversi (UE) [b1]",
                           "Title: Pocket Reversi (UE) [b1]", "SIZE: 512KB", "System: Color", "<hr><br>"}},
        {"named by neither, monochrome",
         sim::CartridgeModel::mask_rom(image_with({"COPYRIGHT BY SNK", 0x1234, 0x00, "HOMEBREW"})),
         kDevice + QStringList{"", "--Game cart information--", "Title: HOMEBREW", "System: Monochrome", "<hr><br>"}},
        {"Pac-Man, monochrome code 0x20",
         sim::CartridgeModel::mask_rom(image_with({"COPYRIGHT BY SNK", 85, 0x20, "PACMAN"})),
         kDevice
             + QStringList{"", "--Game cart information--", "Description: Pac-Man (World)",
                           QString::fromUtf8("Title: パックマン"), "SIZE: 512KB", "System: Monochrome", "<hr><br>"}},
        {"header title with markup",
         sim::CartridgeModel::mask_rom(image_with({" LICENSED BY SNK", 0x1234, 0x10, "<b>A&B</b>"})),
         kDevice
             + QStringList{"", "--Game cart information--",
                           "<p style=\"white-space:pre-wrap\">Title: &lt;b&gt;A&amp;B&lt;/b&gt;</p>",
                           "System: Color", "<hr><br>"}},
        {"header without magic",
         sim::CartridgeModel::mask_rom(image_with({"NOT A HEADER", 1, 0x10, "X"})),
         kDevice + QStringList{"", "Can not detected cartridge info\n", "<hr><br>"}},
        {"blank flash cartridge", sim::CartridgeModel::flash(std::vector<unsigned char>(0x400000, 0xFF)),
         kDevice + kOrvikFlash + QStringList{"", "Cartridge is blank or no cartridge!", "<hr><br>"}},
        {"empty slot", sim::CartridgeModel::empty_slot(),
         kDevice + QStringList{"", "Cartridge is blank or no cartridge!", "<hr><br>"}},
        {"mask ROM of zeros", sim::CartridgeModel::mask_rom(std::vector<unsigned char>(0x80000, 0x00)),
         kDevice + QStringList{"", "Cartridge is blank or no cartridge!", "<hr><br>"}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a fresh fixture, since the whole log is compared.
        TearDown();
        SetUp();
        auto reader = reader_with(c.cartridge);
        report();
        EXPECT_EQ(console->toHtml(), log_after(c.entries));
        // The same files are expected for every cartridge; a mask ROM and an empty slot are also
        // sent the identifier sequence and the reset.
        EXPECT_EQ(files_of(*reader), kFullReportFiles);
        // A chip still in identifier mode would answer later reads with its identifier bytes in
        // place of the game's.
        EXPECT_FALSE(reader->cartridge_in_identifier_mode()) << "left in array read";
    }
}

TEST_F(ReportTest, NoReaderWritesOneEntryAndNoCommandFile)
{
    // Each drive lacks one condition: the first is removable with a matching label but is given no
    // driver file, the second has the file but is a fixed disk.
    attach_plain('E', platform::DriveType::Removable, "NGPSTICK");
    attach_plain('F', platform::DriveType::Fixed, "NGPDISK", {{"O-DRIVER.DMP", driver_file("NGP")}});
    report();
    EXPECT_EQ(console->toHtml(), log_after({"Can not found device."}));
    EXPECT_TRUE(calls_of(sim::Operation::Create).empty());
}

TEST_F(ReportTest, AFailedIdentifierReadStillResetsTheChip)
{
    auto reader = reader_with(sim::CartridgeModel::flash(sim::ReaderConfig::demo_cartridge_image()));
    // The first window read passes, the one after the identifier-read sequence fails.
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM", 0, 1, 1});
    report();
    // This message stands for a failed read and ends the log without the closing rule. The similar
    // "Can not detected cartridge info" stands for a header that was not recognised, and the rule
    // follows it.
    EXPECT_EQ(console->toHtml(), log_after(kDevice + QStringList{"Can not Detected Cartridge info."}));
    const auto files = files_of(*reader);
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files, kFullReportFiles);
    EXPECT_FALSE(reader->cartridge_in_identifier_mode());
    const auto creates = calls_of(sim::Operation::Create);
    const auto reads = calls_of(sim::Operation::Read);
    // No fourth read: the header is not fetched after the failure, though the reset files are
    // still written.
    ASSERT_EQ(reads.size(), 3u) << "identity, first window, failed window";
    EXPECT_EQ(creates.size(), 5u);
}

TEST_F(ReportTest, AShortIdentifierReadCountsAsFailed)
{
    reader_with(sim::CartridgeModel::flash(sim::ReaderConfig::demo_cartridge_image()));
    // The last two numbers work as in the test above, letting one window read pass and hitting the
    // next. A short read differs from a failed one in that only the byte count gives it away.
    sim.inject({sim::Fault::Kind::ShortRead, 'E', "DUMP.ROM", 512, 1, 1});
    report();
    EXPECT_EQ(console->toHtml(), log_after(kDevice + QStringList{"Can not Detected Cartridge info."}));
}

TEST_F(ReportTest, AFailedHeaderReadParsesWhatTheBufferHolds)
{
    reader_with(sim::CartridgeModel::flash(sim::ReaderConfig::demo_cartridge_image()));
    // Lets two window reads pass, so the identifier bytes arrive and the flash section is written;
    // the third, for the header, fails. The report goes on regardless, finds no valid header in
    // the buffer and ends as it does for a header without magic.
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "DUMP.ROM", 0, 2, 1});
    report();
    EXPECT_EQ(console->toHtml(),
              log_after(kDevice + kOrvikFlash + QStringList{"", "Can not detected cartridge info\n", "<hr><br>"}));
}

TEST_F(ReportTest, DeviceNameFromALabelSearchThatAcceptsGen)
{
    sim::ReaderConfig config;
    config.identity_block = sim::ReaderConfig::default_identity("GEN<reader>");
    attach_reader('C', config, "GENERIC");
    report();
    // Put in as markup, <reader> would be taken for a tag and vanish from the log, so the name is
    // checked both escaped in the HTML and whole in the plain text.
    EXPECT_TRUE(console->toHtml().contains("Device: GEN&lt;reader&gt;"));
    EXPECT_TRUE(console->toPlainText().contains("Device: GEN<reader>"));
}

}  // namespace
}  // namespace orvik::test
