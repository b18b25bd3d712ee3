// CRC-32, the header check and the catalogue lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "cartridge/cartridge_header.h"
#include "cartridge/catalogues.h"
#include "cartridge/crc32.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

using cartridge::CartridgeInfo;
using cartridge::crc32_block;
using cartridge::parse_cartridge_header;

// Checks the CRC-32 routine, the cartridge header parser and the two catalogues behind its lookup,
// all on blocks in memory. A test builds a block from header fields, may force its checksum to a
// chosen value, and then has the parser fill a CartridgeInfo. The lookup goes by game number
// first, then by the block's checksum, and otherwise falls back on the title in the header. The
// forcing helper is itself tested against the CRC routine, because the lookup cases depend on it.
const unsigned char* bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

TEST(Crc32Block, KnownValues)
{
    // This is the published check value of the common CRC-32 for the nine digits.
    EXPECT_EQ(crc32_block(9, bytes("123456789")), 0xCBF43926u);
    // Zero and negative lengths both give 0. For zero that is also what the formula yields: the
    // start value of all ones, inverted.
    EXPECT_EQ(crc32_block(0, bytes("123456789")), 0u);
    EXPECT_EQ(crc32_block(-5, bytes("123456789")), 0u);
    EXPECT_EQ(crc32_block(43, bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    const std::vector<unsigned char> zeros(1024, 0);
    EXPECT_EQ(crc32_block(1024, zeros.data()), 0xEFB5AF2Eu);
}

TEST(Crc32Block, MatchesABitwiseCrcAtEveryLengthAndAlignment)
{
    // The furthest read starts at 7 and takes 150 bytes, so it ends at 157, inside the 200.
    std::vector<unsigned char> bytes(200);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>((i * 167 + 13) ^ (i >> 3));
    // The plain form of the same CRC, as a reference: least significant bit first, with the
    // reversed polynomial, starting from all ones and inverted at the end.
    const auto bitwise = [](const unsigned char* data, int length) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (int i = 0; i < length; ++i) {
            crc ^= data[i];
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return ~crc;
    };
    // Eight starting offsets cover each alignment within an eight-byte word. The ASSERT stops at
    // the first mismatch instead of reporting up to 1200 of them.
    for (int start = 0; start < 8; ++start) {
        for (int length = 1; length <= 150; ++length)
            ASSERT_EQ(crc32_block(length, bytes.data() + start), bitwise(bytes.data() + start, length))
                << "start " << start << " length " << length;
    }
}

TEST(ForceCrc32, GivesTheWantedChecksum)
{
    // One block serves all four targets, so forcing also has to work on a block that was forced
    // before.
    std::vector<unsigned char> block = header_block({});
    for (std::uint32_t target : {0x04B98E65u, 0x00000000u, 0xFFFFFFFFu, 0xCB51C1AFu}) {
        force_crc32(block, target);
        EXPECT_EQ(crc32_block(1024, block.data()), target);
    }
}

struct LookupCase {
    const char* name;
    HeaderFields fields;
    std::uint32_t crc;  // 0: leave the block's own CRC
    // 1 when a catalogue row matched. With 0, both titles are the header's own and the size is 1.
    int found;
    const char* english;
    const char* native;
    std::int32_t size;
};

TEST(ParseCartridgeHeader, Lookups)
{
    // The order of the lookup shows in the second case: its checksum belongs to Pocket Reversi
    // [b1], yet number 256 wins. The checksum counts only when the number is in no row, as with
    // 0x1234 or the BIOS's 0. Number 82 stands in two rows, v3 and v5, and the earlier one is
    // returned.
    const LookupCase cases[] = {
        {"number 100 is Bakumatsu", {" LICENSED BY SNK", 100, 0x10, "GEKKAv1.1F00"}, 0, 1,
         "Bakumatsu Rouman Tokubetsu Hen - Gekka no Kenshi - Tsuki ni Saku Hana, Chiri Yuku Hana (Jpn)",
         "幕末浪漫特別編 月華の剣士 月に咲く華、散りゆく花", 0x200000},
        {"number 256 is Cool Cool Jam, even with a matching CRC", {"COPYRIGHT BY SNK", 256, 0x10, "CoolCoolJAM"},
         0x04B98E65, 1, "Cool Cool Jam (Jpn)", "クルクル ジャム", 0x200000},
        {"number 117 is Cool Boarders", {" LICENSED BY SNK", 117, 0x10, "COOLBOARDERS"}, 0, 1,
         "Cool Boarders Pocket (Euro, Jpn)", "クールボーダーズ ポケット", 0x100000},
        {"number 273 is Super Real Mahjong", {" LICENSED BY SNK", 273, 0x10, "S-REAL-MAJAN"}, 0, 1,
         "Super Real Mahjong - Premium Collection (Jpn)", "スーパーリアル麻雀 プレミアムコレクション", 0x200000},
        {"number 82 gives the first of two rows", {" LICENSED BY SNK", 82, 0x10, "HANABI 1.02"}, 0, 1,
         "Pachi-Slot Aruze Oukoku Pocket - Hanabi (Jpn, v3)", "パチスロ アルゼ王国ポケット ハナビ", 0x80000},
        {"number 85 is Pac-Man", {" LICENSED BY SNK", 85, 0x00, "PACMAN"}, 0, 1, "Pac-Man (World)", "パックマン",
         0x80000},
        {"unknown number, CRC of Pocket Reversi [b1]", {" LICENSED BY SNK", 0x1234, 0x10, "REVERSI"}, 0x04B98E65, 1,
         "Pocket Reversi (UE) [b1]", "Pocket Reversi (UE) [b1]", 0x80000},
        {"unknown number, CRC of the BIOS", {"COPYRIGHT BY SNK", 0, 0x10, "BIOS"}, 0xCB51C1AF, 1,
         "Neo Geo Pocket BIOS (J)", "Neo Geo Pocket BIOS (J)", 0x10000},
        {"neither matches", {" LICENSED BY SNK", 0x1234, 0x10, "HOMEBREW"}, 0, 0, "HOMEBREW", "HOMEBREW", 1},
        {"twelve title bytes without NUL", {" LICENSED BY SNK", 0x1234, 0x10, "ABCDEFGHIJKL"}, 0, 0, "ABCDEFGHIJKL",
         "ABCDEFGHIJKL", 1},
        {"three letters then NULs", {" LICENSED BY SNK", 0x1234, 0x10, "ABC"}, 0, 0, "ABC", "ABC", 1},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> block = header_block(c.fields);
        // The checksum covers the whole block, so it is forced only after the fields are in place.
        // The checks below also show that forcing leaves number, system and title as they were.
        if (c.crc)
            force_crc32(block, c.crc);
        CartridgeInfo info;
        ASSERT_TRUE(parse_cartridge_header(block.data(), info));
        EXPECT_EQ(info.found, c.found);
        EXPECT_EQ(info.game_number, c.fields.game_number);
        EXPECT_EQ(info.system, c.fields.system);
        EXPECT_EQ(info.english_title, QString::fromUtf8(c.english));
        EXPECT_EQ(info.native_title, QString::fromUtf8(c.native));
        EXPECT_EQ(info.size, c.size);
        // The title field is twelve bytes wide and need not end in NUL; substr leaves shorter
        // titles whole.
        EXPECT_EQ(info.header_title, QString::fromStdString(c.fields.title.substr(0, 12)));
    }
}

TEST(ParseCartridgeHeader, GameNumberIsLittleEndian)
{
    std::vector<unsigned char> block = header_block({});
    // The low byte comes first: 0x34 + 0x12 * 256 = 0x1234. Read the other way round it would be
    // 0x3412.
    block[0x20] = 0x34;
    block[0x21] = 0x12;
    CartridgeInfo info;
    ASSERT_TRUE(parse_cartridge_header(block.data(), info));
    EXPECT_EQ(info.game_number, 0x1234);
    EXPECT_EQ(info.found, 0);
}

TEST(ParseCartridgeHeader, BlocksWithoutMagicLeaveTheRecordUnchanged)
{
    // Two in the wrong case, one wrong only in its eighth character, then erased and zeroed bytes:
    // the match is exact over all eight.
    const std::string magics[] = {" license", "copyrigh", "COPYRIGX", std::string(8, '\xFF'), std::string(8, '\0')};
    for (const std::string& magic : magics) {
        SCOPED_TRACE(magic);
        // Number 256 is in the catalogue, so a parser that skipped the magic would find a game
        // here.
        std::vector<unsigned char> block = header_block({magic, 256, 0x10, "CoolCoolJAM"});
        CartridgeInfo info;
        // A value no default or catalogue row would give, so that any write to the size shows.
        info.size = 77;
        EXPECT_FALSE(parse_cartridge_header(block.data(), info));
        EXPECT_EQ(info.found, 0);
        EXPECT_EQ(info.size, 77);
        EXPECT_EQ(info.game_number, 0);
        // isNull() holds only for a string never assigned a text; isEmpty() would also accept an
        // empty title written by the parser.
        EXPECT_TRUE(info.header_title.isNull());
        EXPECT_TRUE(info.native_title.isNull());
    }
    const std::vector<unsigned char> erased(1024, 0xFF);
    CartridgeInfo info;
    EXPECT_FALSE(parse_cartridge_header(erased.data(), info));
}

TEST(GameNumberCatalogue, HoldsItsRowsInTheirPlaces)
{
    const auto& rows = cartridge::game_number_catalogue();
    ASSERT_EQ(rows.size(), 83u);
    struct Telling {
        // Counted from one, hence the row - 1 in the checks below.
        std::size_t row;
        std::uint32_t number;
        const char* english;
        std::uint32_t size;
    };
    const Telling telling[] = {
        {1, 7, "Pocket Sports Series - Baseball Stars (Euro, Jpn)", 0x100000},
        {7, 117, "Cool Boarders Pocket (Euro, Jpn)", 0x100000},
        {8, 256, "Cool Cool Jam (Jpn)", 0x200000},
        {14, 96, "Densha de Go! 2 on Neo Geo Pocket (Jpn)", 0x400000},
        {34, 100, "Bakumatsu Rouman Tokubetsu Hen - Gekka no Kenshi - Tsuki ni Saku Hana, Chiri Yuku Hana (Jpn)",
         0x200000},
        {47, 85, "Pac-Man (World)", 0x80000},
        {52, 82, "Pachi-Slot Aruze Oukoku Pocket - Hanabi (Jpn, v3)", 0x80000},
        {53, 82, "Pachi-Slot Aruze Oukoku Pocket - Hanabi (Jpn, v5)", 0x80000},
        {83, 273, "Super Real Mahjong - Premium Collection (Jpn)", 0x200000},
    };
    for (const Telling& t : telling) {
        SCOPED_TRACE(t.row);
        EXPECT_EQ(rows[t.row - 1].game_number, t.number);
        EXPECT_STREQ(rows[t.row - 1].english_title, t.english);
        EXPECT_EQ(rows[t.row - 1].size, t.size);
    }
    // 512 KiB, 1, 2 and 4 MiB are the only sizes a row may have.
    const std::set<std::uint32_t> sizes = {0x80000, 0x100000, 0x200000, 0x400000};
    for (const auto& row : rows) {
        EXPECT_TRUE(sizes.count(row.size)) << row.english_title;
        EXPECT_LT(std::strlen(row.english_title), 200u);
        EXPECT_EQ(std::strlen(row.year), 4u);
        // The tests above use 0x1234 as the unknown number; a row with it would turn their misses
        // into hits.
        EXPECT_NE(row.game_number, 0x1234u);
    }
}

TEST(ChecksumCatalogue, HoldsTheKnownKeysInOrder)
{
    const auto& rows = cartridge::checksum_catalogue();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].key, 0x5F45CCD5u);
    // The row that the lookup test above reaches by checksum, with the same name and size.
    EXPECT_STREQ(rows[5].name, "Pocket Reversi (UE) [b1]");
    EXPECT_EQ(rows[5].size, 0x80000u);
    EXPECT_EQ(rows[6].size, 0x100000u);
}

}  // namespace
}  // namespace orvik::test
