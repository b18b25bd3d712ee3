// The built-in list of known images against the file it is made from, and
// how lists in that format are read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "backup/known_list.h"

namespace orvik::test {
namespace {

// Reads in binary mode so that line ends reach the parser unchanged. A file that cannot be opened
// gives an empty string, which the caller must check for.
std::string list_file()
{
    std::ifstream in(ORVIK_KNOWN_IMAGES, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares these eight fields and no others, so a field added to the built-in table has to be
// added here before a difference in it is noticed.
bool same(const backup::KnownImage& a, const backup::KnownImage& b)
{
    return a.source == b.source && a.system == b.system && a.name == b.name && a.title == b.title
           && a.size == b.size && a.crc32 == b.crc32 && a.sha1 == b.sha1 && a.game_number == b.game_number;
}

TEST(KnownImages, TheBuiltInTableIsTheFile)
{
    const std::string text = list_file();
    ASSERT_FALSE(text.empty()) << ORVIK_KNOWN_IMAGES;
    const backup::KnownList file = backup::parse_known_list(text);
    ASSERT_EQ(file.error, "");
    const std::vector<backup::KnownImage>& table = backup::builtin_known_images();
    // ASSERT, because the loop below uses one index for both lists. Equal order is required too,
    // as rows are compared by position.
    ASSERT_EQ(table.size(), file.images.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_TRUE(same(table[i], file.images[i])) << "row " << i << ": " << table[i].name;

    // One image a line, after the comments and the column names.
    std::istringstream lines(text);
    // A second count taken straight from the text, so a row that the parser skipped without an
    // error would still show up.
    std::size_t data_lines = 0;
    bool sources_named = false;
    for (std::string line; std::getline(lines, line);) {
        // The bool adds 0 or 1. The line of column names is counted as well, which is why the
        // table size is raised by one below: 3 images make 4 lines.
        data_lines += !line.empty() && line[0] != '#';
        // rfind with position 0 matches at the start of the line alone, and the flag stays set
        // once such a line was seen.
        sources_named = sources_named || line.rfind("# Source \"mame\": ", 0) == 0;
    }
    EXPECT_EQ(table.size() + 1, data_lines);
    EXPECT_TRUE(sources_named) << "the file names its sources";
}

TEST(KnownImages, RowsAsTheListsGiveThem)
{
    const auto& table = backup::builtin_known_images();
    // Looks up by source and name together, since each list has its own way of naming. Without a
    // match it returns an empty image, so the checks below fail on their values.
    const auto find = [&](const std::string& source, const std::string& name) {
        for (const backup::KnownImage& image : table) {
            if (image.source == source && image.name == name)
                return image;
        }
        return backup::KnownImage{};
    };
    const backup::KnownImage mame = find("mame", "bstars");
    EXPECT_EQ(mame.title, "Pocket Sports Series - Baseball Stars (Euro, Jpn)");
    EXPECT_EQ(mame.system, "ngp");
    EXPECT_EQ(mame.size, 1048576u);
    EXPECT_EQ(mame.crc32, 0x4781ae84u);
    EXPECT_EQ(mame.sha1, "8ece00f21ae49ed4777a9c990b2782465ef95380");
    EXPECT_EQ(mame.game_number, 0u) << "MAME gives no game numbers";
    const backup::KnownImage no_intro = find("no-intro", "Melon-chan no Seichou Nikki (Japan)");
    EXPECT_EQ(no_intro.crc32, 0xc4e58fd2u);
    // Unlike the MAME row, a No-Intro row carries a game number.
    EXPECT_EQ(no_intro.game_number, 4u);
}

// One text with the liberties the format allows: both kinds of line end, comments and an empty
// line, columns in another order, an unknown column, an empty field, and a last row without a line
// end.
TEST(KnownList, ReadsTheFormat)
{
    const backup::KnownList list = backup::parse_known_list(
        "# comment\r\n"
        "\n"
        "sha1\textra\tcrc32\tsize\tname\tsource\r\n"
        "0123456789ABCDEF0123456789abcdef01234567\tx\tDEADBEEF\t524288\tHome Brew\tmine\r\n"
        "# between rows\n"
        "ffffffffffffffffffffffffffffffffffffffff\t\t00000000\t1024\tTiny\tmine");
    ASSERT_EQ(list.error, "");
    ASSERT_EQ(list.images.size(), 2u);
    // The input mixes upper and lower case, and the parser brings it to one form so that hashes
    // can be compared as strings.
    EXPECT_EQ(list.images[0].sha1, "0123456789abcdef0123456789abcdef01234567") << "lower case";
    EXPECT_EQ(list.images[0].crc32, 0xDEADBEEFu);
    EXPECT_EQ(list.images[0].size, 524288u);
    EXPECT_EQ(list.images[0].name, "Home Brew");
    EXPECT_EQ(list.images[0].source, "mine");
    EXPECT_EQ(list.images[0].system, "") << "a column the list does not have";
    EXPECT_EQ(list.images[1].name, "Tiny");
}

// Each text has one reason to be refused, and the message must give the line as well as the
// reason.
TEST(KnownList, SaysWhichLineCannotBeUsed)
{
    const std::string columns = "source\tname\tsize\tcrc32\tsha1\tgame_number\n";
    const std::string sha1 = "0123456789abcdef0123456789abcdef01234567";
    // Several rows sit just past a limit: 7 digits for a CRC-32, 39 for a SHA-1 through substr(1),
    // and 65536 for the game number. 99999999999 does not fit in 32 bits. The last row lacks both
    // sums, and the CRC-32 is the one named.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no line of column names"},
        {"# only a comment\n", "no line of column names"},
        {"source\tname\tsize\tcrc32\n", "line 1: no \"sha1\" column"},
        {columns + "s\tn\t1024\t0000000\t" + sha1 + "\t\n", "line 2: the CRC-32 is not 8 hexadecimal digits"},
        {columns + "s\tn\t1024\t0000000g\t" + sha1 + "\t\n", "line 2: the CRC-32 is not 8 hexadecimal digits"},
        {columns + "s\tn\t1024\t00000000\t" + sha1.substr(1) + "\t\n", "line 2: the SHA-1 is not 40 hexadecimal digits"},
        {columns + "s\tn\t-1\t00000000\t" + sha1 + "\t\n", "line 2: the size is not a number of bytes"},
        {columns + "s\tn\t0\t00000000\t" + sha1 + "\t\n", "line 2: the size is not a number of bytes"},
        {columns + "s\tn\t99999999999\t00000000\t" + sha1 + "\t\n", "line 2: the size is not a number of bytes"},
        {columns + "s\tn\t1024\t00000000\t" + sha1 + "\t65536\n",
         "line 2: the game number is not a number from 0 to 65535"},
        {columns + "\tn\t1024\t00000000\t" + sha1 + "\t\n", "line 2: no source or no name"},
        {columns + "s\tn\t1024\n", "line 2: the CRC-32 is not 8 hexadecimal digits"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(backup::parse_known_list(text).error, error);
    }
}

}  // namespace
}  // namespace orvik::test
