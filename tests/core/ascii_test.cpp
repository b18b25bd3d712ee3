// Drive letters and the reader's names are ASCII, whatever the locale says
// is a letter.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ascii.h"
#include "platform/drive_path.h"
#include "sim/fault_plan.h"
#include "sim/reader_model.h"
#ifndef _WIN32
#include "platform/drive_map.h"
#endif

namespace orvik::test {
namespace {

TEST(Ascii, OnlyTheTwentySixLettersAreLetters)
{
    struct Case {
        char c;
        bool letter;
        char upper;
    };
    const Case cases[] = {{'a', true, 'A'},      {'z', true, 'Z'},      {'A', true, 'A'},      {'Z', true, 'Z'},
                          {'@', false, '@'},     {'[', false, '['},     {'`', false, '`'},     {'{', false, '{'},
                          {'0', false, '0'},     {'\xe9', false, '\xe9'}, {'\xc9', false, '\xc9'}, {'\xff', false, '\xff'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(platform::is_ascii_letter(c.c), c.letter);
        EXPECT_EQ(platform::ascii_upper(c.c), c.upper);
    }
    EXPECT_EQ(platform::ascii_upper(std::string("o-driver.dmp\xe9")), "O-DRIVER.DMP\xe9");
}

// Every letter check of the platform layer and the simulated reader.
void expect_ascii_only()
{
    EXPECT_FALSE(platform::root_letter("\xe9:"));
    EXPECT_FALSE(platform::split_drive_path("\xe9:\\O-DRIVER.DMP"));
    EXPECT_EQ(sim::upper_case("cmd.cmd\xe9"), "CMD.CMD\xe9");
    EXPECT_EQ(sim::ReaderModel::file_named("dump.rom"), sim::ReaderModel::File::Cartridge);
    EXPECT_FALSE(sim::ReaderModel::file_named("DUMP.R\xcf\xcd"));
#ifndef _WIN32
    const platform::DriveMap map = platform::parse_drive_map("\xe9=/folder;e=/reader");
    ASSERT_EQ(map.drives.size(), 1u);
    EXPECT_EQ(map.drives[0].letter, 'E');
    EXPECT_EQ(map.problems.size(), 1u);
#endif
}

TEST(Ascii, TheChecksIgnoreTheLocale)
{
    expect_ascii_only();
}

#ifndef _WIN32
// With a Latin-1 locale, isalpha(0xE9) is true and toupper(0xE9) is 0xC9;
// the checks must not follow it. The locale is built for the test alone.
TEST(Ascii, TheChecksIgnoreALatin1Locale)
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "orvik-locale-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const std::string build = "localedef -i fr_FR -f ISO-8859-1 '" + (folder / "fr_FR.ISO-8859-1").string()
                              + "' >/dev/null 2>&1";
    const int built = std::system(build.c_str());
    ::setenv("LOCPATH", folder.c_str(), 1);
    const bool set = built == 0 && std::setlocale(LC_ALL, "fr_FR.ISO-8859-1");
    if (set) {
        EXPECT_TRUE(std::isalpha(0xE9)) << "the locale is in force";
        expect_ascii_only();
    }
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    fs::remove_all(folder);
    if (!set)
        GTEST_SKIP() << "no Latin-1 locale could be built (localedef and the locales package are needed)";
}
#endif

}  // namespace
}  // namespace orvik::test
