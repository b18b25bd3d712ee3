// What the check before a write takes for a NEO GEO Pocket program, and what
// it says of every other file: headers with their licence text missing, wrong
// or cut, a start address the console cannot jump to, a system byte it does
// not know, and a save file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flash/image_check.h"
#include "saves/save_file.h"
#include "tests/flash/flash_fixture.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

using flash::ImageFault;

// Writes the start address low byte first into 0x1c to 0x1f, so 0x800040 becomes 40 00 80 00. The
// image comes in by value, which leaves the caller's copy as it was; it must hold at least 0x20
// bytes.
std::vector<unsigned char> with_start(std::vector<unsigned char> image, std::uint32_t start)
{
    for (int i = 0; i < 4; ++i)
        image[0x1c + i] = static_cast<unsigned char>(start >> (8 * i));
    return image;
}

// Lays the text over the image's first bytes without a terminator. The texts used here are 28
// characters long, so they end right before the start address at 0x1c; a longer one would
// overwrite it.
std::vector<unsigned char> with_text(std::vector<unsigned char> image, const std::string& text)
{
    std::copy(text.begin(), text.end(), image.begin());
    return image;
}

TEST(ImageCheckTest, HeadersAndWhatIsWrongWithThem)
{
    const std::vector<unsigned char> homebrew = homebrew_image(0x20000);
    // Both variants differ from the good header only in the byte at 0x23, so a changed verdict can
    // come from nothing else.
    std::vector<unsigned char> monochrome = homebrew;
    monochrome[0x23] = 0x00;
    std::vector<unsigned char> unknown_system = homebrew;
    unknown_system[0x23] = 0x20;
    // At 16 bytes this is shorter than a licence text, yet it counts as missing and not as cut,
    // because its bytes do not begin like one.
    const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    const std::vector<unsigned char> save = saves::save_file_bytes({{0x278000, std::vector<unsigned char>(256, 0x5a)}});
    struct Case {
        const char* name;
        std::vector<unsigned char> image;
        std::vector<ImageFault> faults;
    };
    // For the 0x20000-byte image, a start of 0x220000 is the first address past its end, as the
    // first chip is mapped from 0x200000. The 0x400000-byte image reaches the second chip, so
    // 0x800040 falls inside it.
    const Case cases[] = {
        {"a homebrew header, colour", homebrew, {}},
        {"monochrome", monochrome, {}},
        {"the other licence text", with_text(homebrew, "COPYRIGHT BY SNK CORPORATION"), {}},
        {"a program on the second chip", with_start(homebrew_image(0x400000), 0x800040), {}},
        {"a PNG", png, {ImageFault::LicenceMissing}},
        {"zeros", std::vector<unsigned char>(0x1000, 0), {ImageFault::LicenceMissing}},
        {"a licence text with a typo", with_text(homebrew, " LICENSED BY SNK CORPORATIOM"), {ImageFault::LicenceWrong}},
        {"the licence text cut", {homebrew.begin(), homebrew.begin() + 12}, {ImageFault::LicenceCut}},
        {"the header cut", {homebrew.begin(), homebrew.begin() + 0x30}, {ImageFault::HeaderCut}},
        {"no start address", with_start(homebrew, 0), {ImageFault::StartOutside}},
        {"a start between the chips' windows", with_start(homebrew, 0x400000), {ImageFault::StartOutside}},
        {"a start past the second chip's window", with_start(homebrew, 0xa00000), {ImageFault::StartOutside}},
        {"a start past the image's end", with_start(homebrew, 0x220000), {ImageFault::StartPastImage}},
        {"a start on a second chip the image does not reach", with_start(homebrew, 0x800040),
         {ImageFault::StartPastImage}},
        {"an unknown system byte", unknown_system, {ImageFault::UnknownSystem}},
        {"a wrong licence text and an unknown system byte", with_text(unknown_system, "COPYRIGHT BY SNK CORPORATIOM"),
         {ImageFault::LicenceWrong, ImageFault::UnknownSystem}},
        {"a save file", save, {ImageFault::SaveFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const flash::ImageCheck check = flash::check_image(c.image.data(), c.image.size());
        // The vectors are compared in order, so a wrong licence text has to be reported before an
        // unknown system byte.
        EXPECT_EQ(check.faults, c.faults) << flash::image_faults_text(check).toStdString();
        EXPECT_EQ(check.program(), c.faults.empty());
        // The save file verdict is expected only where that is the sole fault.
        EXPECT_EQ(check.save_file(), c.faults == std::vector<ImageFault>{ImageFault::SaveFile});
    }
}

// What a person reads: the text found, and the address and size that do not fit.
TEST(ImageCheckTest, TheWordsNameWhatWasFound)
{
    // The text holds a raw escape character, which must come out as the four visible characters
    // \x1b so that it cannot steer a terminal. The start 0x230000 is offset 0x30000, past the
    // 0x20000 bytes there are.
    const std::vector<unsigned char> image =
        with_start(with_text(homebrew_image(0x20000), "COPYRIGHT BY SNK\x1b[2J CORPORA"), 0x230000);
    const flash::ImageCheck check = flash::check_image(image.data(), image.size());
    // Two faults make one sentence, joined by a semicolon in the order they were found.
    EXPECT_EQ(flash::image_faults_text(check),
              "its licence text reads \"COPYRIGHT BY SNK\\x1b[2J CORPORA\", where the console checks for "
              "\"COPYRIGHT BY SNK CORPORATION\" or \" LICENSED BY SNK CORPORATION\"; its start address 0x230000 lies "
              "past the image's end (131072 bytes)");
}

}  // namespace
}  // namespace orvik::test
