// A 32 Mbit cartridge's second flash chip: it answers the identifier-read and
// reset sequences sent at its base, and "DUMP.ROM" shows it after chip 0.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "device/cartridge_layout.h"
#include "device/flash_sequences.h"
#include "device/reply_files.h"
#include "sim/reader_options.h"
#include "tests/core/cartridge_image.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::kSecondChipBase;

// Checks that a cartridge's two flash chips keep separate states: a sequence sent at one base
// changes what is read there and leaves the other chip as it was. The first test sends sequences
// through the device code and reads both windows through the reader. The options test loads an
// image from disk and drives the cartridge model directly. The two identifiers differ in their
// first byte, so an answer from the wrong chip is noticed.
constexpr sim::FlashIdentifier kChip0{0x98, 0x2F, 0x00, 0x83};
constexpr sim::FlashIdentifier kChip1{0xEC, 0x2F, 0x01, 0x84};

// The order in which a chip in identifier mode shows these bytes from its base on, so the result
// can be compared directly with a window.
std::array<unsigned char, 4> bytes_of(const sim::FlashIdentifier& id)
{
    return {id.manufacturer, id.device, id.byte2, id.type};
}

class SecondChipTest : public SimFixture {
protected:
    // The first four bytes of the window at offset, or nothing when it ends before.
    std::optional<std::array<unsigned char, 4>> window_at(std::uint32_t offset)
    {
        alignas(4096) unsigned char block[1024];
        // Anything short of a full 1024 bytes counts as no window, which lets a case expect
        // std::nullopt where the cartridge has ended.
        if (device::read_cartridge_window(block, sizeof block, offset) != sizeof block)
            return std::nullopt;
        return std::array<unsigned char, 4>{block[0], block[1], block[2], block[3]};
    }
};

TEST_F(SecondChipTest, EachChipAnswersTheSequencesAtItsOwnBase)
{
    const std::vector<unsigned char> image = patterned_image(0x400000);
    const std::array<unsigned char, 4> array0 = {image[0], image[1], image[2], image[3]};
    // Chip 1's array begins at this point of the image, so its first four bytes are what the
    // second window shows outside identifier mode.
    const auto at1 = image.begin() + kSecondChipBase;
    const std::array<unsigned char, 4> array1 = {at1[0], at1[1], at1[2], at1[3]};
    enum Send { IdentifierRead0, IdentifierRead1, Reset0, Reset1 };
    struct Case {
        const char* name;
        sim::CartridgeModel cartridge;
        std::vector<Send> sent;
        // The windows expected once everything in sent has gone out, in order; nullopt means that
        // no full window can be read at that base.
        std::optional<std::array<unsigned char, 4>> chip0, chip1;  // the window at each chip's base
    };
    // Cut off exactly at the second base, which leaves an image with nothing for a second chip to
    // hold.
    const std::vector<unsigned char> two_mib(image.begin(), image.begin() + kSecondChipBase);
    // Resetting one chip after both were asked must leave the other in identifier mode. A flash
    // model given one identifier uses it for both chips when the image reaches past the second
    // base.
    const Case cases[] = {
        {"chip 1 asked", sim::CartridgeModel::flash(image, kChip0, kChip1), {IdentifierRead1}, array0, bytes_of(kChip1)},
        {"chip 0 asked", sim::CartridgeModel::flash(image, kChip0, kChip1), {IdentifierRead0}, bytes_of(kChip0), array1},
        {"both asked", sim::CartridgeModel::flash(image, kChip0, kChip1), {IdentifierRead0, IdentifierRead1},
         bytes_of(kChip0), bytes_of(kChip1)},
        {"chip 1 reset", sim::CartridgeModel::flash(image, kChip0, kChip1), {IdentifierRead0, IdentifierRead1, Reset1},
         bytes_of(kChip0), array1},
        {"chip 0 reset", sim::CartridgeModel::flash(image, kChip0, kChip1), {IdentifierRead0, IdentifierRead1, Reset0},
         array0, bytes_of(kChip1)},
        {"chip 1 answers as chip 0 unless told", sim::CartridgeModel::flash(image, kChip0), {IdentifierRead1}, array0,
         bytes_of(kChip0)},
        {"one chip: nothing answers at the second base and the window ends there",
         sim::CartridgeModel::flash(two_mib, kChip0), {IdentifierRead1}, array0, std::nullopt},
        {"mask ROM", sim::CartridgeModel::mask_rom(image), {IdentifierRead0, IdentifierRead1}, array0, array1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::ReaderConfig config;
        config.cartridge = c.cartridge;
        auto reader = attach_reader('E', config);
        select_drive('E');
        for (const Send send : c.sent) {
            // The base picks the chip; the sequence sent is otherwise the same for both.
            const std::int32_t base = (send == IdentifierRead1 || send == Reset1) ? kSecondChipBase : 0;
            if (send == IdentifierRead0 || send == IdentifierRead1)
                device::send_identifier_read(base);
            else
                device::send_reset(base);
        }
        EXPECT_EQ(window_at(0), c.chip0);
        EXPECT_EQ(window_at(kSecondChipBase), c.chip1);
    }
}

TEST(SecondChipOptions, ChipOnesIdentifierNeedsAnImageLargerThanOneChip)
{
    const std::string path = (std::filesystem::temp_directory_path() / "orvik-second-chip-test.ngc").string();
    const std::vector<unsigned char> image = patterned_image(0x400000);
    // The stream is a temporary, closed at the end of this statement, so the whole image is on
    // disk before the parser opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));
    auto parsed = sim::parse_reader_options({"--cartridge", path, "--second-flash-id", "ec,2f,01,84"});
    // The parsed options hold the image by now. Removing the file before the first assertion means
    // a failure there does not leave it behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    sim::CartridgeModel& cartridge = parsed.options.reader.cartridge;
    sim::FlashLog log;
    const sim::ReaderTime now = std::chrono::steady_clock::now();
    // Sequence addresses are relative to a chip, so the base is added to each of them. Reads and
    // writes share one fixed time, which keeps the clock out of the result.
    for (const auto& [address, value] : device::kIdentifierRead)
        cartridge.write(kSecondChipBase + static_cast<std::uint32_t>(address), value, now, log);
    std::array<unsigned char, 4> id{};
    ASSERT_EQ(cartridge.read(kSecondChipBase, id.data(), id.size(), now), 4u);
    EXPECT_EQ(id, bytes_of(kChip1));

    EXPECT_FALSE(sim::parse_reader_options({"--second-flash-id", "ec,2f,01,84"}).error.empty())
        << "the demonstration cartridge is one 16 Mbit chip";
    // A mask ROM has no flash identifier to set, so the two options contradict each other; the
    // next line gives two of the four bytes an identifier needs.
    EXPECT_FALSE(sim::parse_reader_options({"--mask-rom", "--second-flash-id", "ec,2f,01,84"}).error.empty());
    EXPECT_FALSE(sim::parse_reader_options({"--second-flash-id", "ec,2f"}).error.empty());
}

}  // namespace
}  // namespace orvik::test
