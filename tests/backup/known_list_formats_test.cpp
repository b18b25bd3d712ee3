// Lists of known images in every format the tool reads, told apart by their
// content: fixtures of each made by the tests, with and without a status,
// and malformed and hostile ones.
#include <gtest/gtest.h>

#include "backup/known_list_file.h"
#include "tests/backup/known_list_fixtures.h"

namespace orvik::test {
namespace {

using backup::KnownImage;
using backup::KnownList;

// Fills in what the lists in this test have in common and leaves the hashes and the bad-dump mark
// to the caller. The .ngc extension and the system go together: a DAT has no field for the system,
// so the parser must find "ngpc" from the extension for the comparison to hold.
KnownImage entry(const std::string& name, std::uint32_t size, std::uint32_t crc32)
{
    KnownImage image;
    image.name = name;
    image.title = name;
    image.rom = name + ".ngc";
    image.system = "ngpc";
    image.size = size;
    image.crc32 = crc32;
    return image;
}

// Three entries that differ in what they carry: one with every hash, one with just a CRC-32 and a
// SHA-1, and one marked as a bad dump. All three have a SHA-1, the longest hash that each format's
// fixture writes.
std::vector<KnownImage> fixture_entries()
{
    KnownImage every = entry("Every Hash (Japan)", 0x200000, 0x0fd6f378);
    // Each hash has its right number of hexadecimal digits, 32, 40 and 64, and a letter of its
    // own, so a value that lands in the wrong field shows up. The letters are in lower case, as
    // the parser keeps them.
    every.md5 = std::string(32, 'a');
    every.sha1 = std::string(40, 'b');
    every.sha256 = std::string(64, 'c');
    // The & and the angle brackets must survive escaping in the XML lists, and the round brackets
    // in the names must not be taken for the end of a ClrMamePro block.
    KnownImage sha1 = entry("Just SHA-1 (USA) & <Friends>", 0x100000, 0x12345678);
    sha1.sha1 = std::string(40, 'd');
    KnownImage bad = entry("Bad Dump (Europe)", 0x80000, 0xdeadbeef);
    bad.sha1 = std::string(40, 'e');
    bad.bad_dump = true;
    return {every, sha1, bad};
}

// toStdString() keeps the zero bytes inside a zip archive, as it copies by length. "file name" is
// what the parser falls back on as the source of a list that doesn't name itself.
KnownList parsed(const QByteArray& bytes)
{
    return backup::parse_any_known_list(bytes.toStdString(), "file name");
}

// Sends the same entries and list name through every format and compares them field by field.
// Entries are matched by position, so the parser must also keep the list's order.
TEST(KnownListFormats, EachFormatGivesTheListsEntries)
{
    const std::vector<KnownImage> entries = fixture_entries();
    struct Case {
        const char* name;
        QByteArray bytes;
        // The hashes the fixture writes: a MAME software list gives CRC-32 and
        // SHA-1 only, the ClrMamePro fixture no SHA-256.
        bool md5, sha256;
    };
    const std::string name = "SNK - Neo Geo Pocket Color";
    // The zipped rows cover a deflated and a stored member. In the last row three bytes stand
    // before the first "<", and the content must still be recognised as XML.
    const Case cases[] = {
        {"Logiqx XML", logiqx_dat(entries, name), true, true},
        {"ClrMamePro", clrmamepro_dat(entries, name), true, false},
        {"MAME software list", mame_software_list(entries, name), false, false},
        {"Logiqx XML, zipped", zip_of("list.dat", logiqx_dat(entries, name)), true, true},
        {"ClrMamePro, zipped and stored", zip_of("list.dat", clrmamepro_dat(entries, name), false), true, false},
        {"Logiqx XML after a byte-order mark", "\xEF\xBB\xBF" + logiqx_dat(entries, name), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KnownList list = parsed(c.bytes);
        ASSERT_EQ(list.error, "");
        // This must stop the row on a mismatch, because the loop below reads list.images[i] for
        // every entry that went in.
        ASSERT_EQ(list.images.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const KnownImage& got = list.images[i];
            const KnownImage& want = entries[i];
            EXPECT_EQ(got.source, "SNK - Neo Geo Pocket Color") << "the list's own name is its source";
            EXPECT_EQ(got.name, want.name);
            EXPECT_EQ(got.title, want.title);
            EXPECT_EQ(got.rom, want.rom);
            EXPECT_EQ(got.system, "ngpc") << "from the rom's extension, or the software list's name";
            EXPECT_EQ(got.size, want.size);
            EXPECT_EQ(got.crc32, want.crc32);
            EXPECT_EQ(got.sha1, want.sha1);
            EXPECT_EQ(got.bad_dump, want.bad_dump);
            // A hash that the format doesn't carry is expected as an empty string, so leaving one
            // out is no error and nothing else is put in its place.
            EXPECT_EQ(got.md5, c.md5 ? want.md5 : "");
            EXPECT_EQ(got.sha256, c.sha256 ? want.sha256 : "");
        }
    }
}

// Short texts written by hand, each giving one image or none, for the rules by which formats
// differ: status words, serials, fallback names, and what is passed over without an error.
TEST(KnownListFormats, WhatEachFormatSaysOfAnEntry)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t images;
        std::string source;
        bool bad_dump;
        // The serial is read as hexadecimal: "0100" gives 256 and "0A01" gives 0x0A01. A rom
        // without one gives 0.
        std::uint32_t game_number;
    };
    // Upper case on purpose: the check at the end of the test wants forty lower-case f's, so the
    // parser has to fold the case.
    const std::string sha1(40, 'F');
    // In the ClrMamePro row with unknown blocks, the emulator block is skipped while the resource
    // block is read like a game, hence one image. In the MAME baddump row the second rom has no
    // name and loadflag="continue", so it adds neither an image nor an error.
    const Case cases[] = {
        {"Logiqx nodump is no image",
         "<datafile><game name=\"G\"><rom name=\"g.ngc\" size=\"1024\" status=\"nodump\"/></game></datafile>", 0,
         "file name", false, 0},
        {"Logiqx good and verified are good dumps, hexadecimal of either case",
         "<datafile><header><name>L</name></header><game name=\"G\"><rom name=\"g.ngc\" size=\"1024\" crc=\"ABCDEF01\" "
         "sha1=\"" + sha1 + "\" status=\"verified\" serial=\"0100\"/></game></datafile>",
         1, "L", false, 256},
        {"Logiqx machine for game, no header name",
         "<datafile><machine name=\"G\"><rom name=\"g.ngp\" size=\"1024\" sha1=\"" + sha1
             + "\"/></machine></datafile>",
         1, "file name", false, 0},
        {"Logiqx hashless entry is passed over",
         "<datafile><game name=\"G\"><rom name=\"g.ngc\" size=\"1024\"/></game></datafile>", 0, "file name", false, 0},
        {"ClrMamePro nodump", "game ( name \"G\" rom ( name g.ngc size 1024 flags nodump ) )", 0, "file name", false, 0},
        {"ClrMamePro status baddump, serial on the game, rom over lines",
         "clrmamepro ( name \"L\" )\ngame (\n name \"G\"\n serial \"0A01\"\n rom (\n  name \"g.ngc\"\n  size 1024\n"
         "  crc abcdef01\n  sha1 " + sha1 + "\n  status baddump\n )\n)\n",
         1, "L", true, 0x0A01},
        {"ClrMamePro skips blocks it does not know",
         "emulator ( name \"x\" )\nresource ( name \"G\" rom ( name \"g.ngc\" size 1024 sha1 " + sha1 + " ) )", 1,
         "file name", false, 0},
        {"MAME baddump, nameless continuation roms passed over",
         "<softwarelist name=\"ngp\"><software name=\"g\"><description>G</description><part name=\"cart\"><dataarea "
         "name=\"rom\" size=\"2048\"><rom name=\"g.bin\" size=\"1024\" crc=\"abcdef01\" sha1=\"" + sha1
             + "\" status=\"baddump\"/><rom size=\"1024\" offset=\"0x400\" loadflag=\"continue\"/></dataarea></part>"
               "</software></softwarelist>",
         1, "ngp", true, 0},
        {"MAME nodump",
         "<softwarelist name=\"ngpc\"><software name=\"g\"><part><dataarea><rom name=\"g.bin\" size=\"1024\" "
         "status=\"nodump\"/></dataarea></part></software></softwarelist>",
         0, "ngpc", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KnownList list = backup::parse_any_known_list(c.text, "file name");
        ASSERT_EQ(list.error, "");
        ASSERT_EQ(list.images.size(), c.images);
        // With no image there is no images[0] to look at. These rows show that the entry was
        // dropped while the list itself still parsed.
        if (c.images == 0)
            continue;
        EXPECT_EQ(list.images[0].source, c.source);
        EXPECT_EQ(list.images[0].bad_dump, c.bad_dump);
        EXPECT_EQ(list.images[0].sha1, std::string(40, 'f')) << "kept in lower case";
        EXPECT_EQ(list.images[0].game_number, c.game_number);
    }
}

// Every row must give an exact error and no images. Several texts have a second fault after the
// first, such as a missing closing tag, so the expected text also shows that reading stops at the
// first one.
TEST(KnownListFormats, AListThatDoesNotParseIsRefusedNamingTheLineOrElement)
{
    const std::string sha1(40, 'f');
    // A complete rom with nothing wrong in it, so the rows that use it can fail just for the fault
    // placed around it.
    const std::string rom = "<rom name=\"g.ngc\" size=\"1024\" sha1=\"" + sha1 + "\"/>";
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"XML cut short", "<datafile>\n<game name=\"G\">\n", "line 3: Premature end of document."},
        {"a size that is no number", "<datafile>\n<game name=\"G\">\n<rom name=\"g.ngc\" size=\"1k\"/>\n",
         "line 3: <rom> of \"G\": the size is not a number of bytes"},
        {"a SHA-1 too short", "<datafile><game name=\"G\"><rom name=\"g.ngc\" size=\"1024\" sha1=\"abc\"/></game>",
         "line 1: <rom> of \"G\": the SHA-1 is not 40 hexadecimal digits"},
        {"a rom without a name", "<datafile><game name=\"G\"><rom size=\"1024\" sha1=\"" + sha1 + "\"/></game>",
         "line 1: <rom> of \"G\": no name"},
        {"a game without a name", "<datafile><game>" + rom + "</game></datafile>", "line 1: <game> without a name"},
        {"another root", "<html><body/></html>",
         "line 1: <html> is neither a DAT's <datafile> nor a MAME software list's <softwarelist>"},
        {"an internal entity",
         "<!DOCTYPE datafile [<!ENTITY lol \"lol\">]>\n<datafile><game name=\"&lol;\">" + rom + "</game></datafile>",
         "line 1: the list declares entities (<!ENTITY>), which a list of known images does not need"},
        {"an external entity",
         "<!DOCTYPE datafile [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n<datafile><game name=\"G\">"
         "<description>&secret;</description>" + rom + "</game></datafile>",
         "line 1: the list declares entities (<!ENTITY>), which a list of known images does not need"},
        {"ClrMamePro string that does not end", "game (\n name \"G\n)", "line 2: a string that does not end on its line"},
        {"ClrMamePro block not closed", "clrmamepro ( name \"L\" )\ngame (\n name \"G\"\n", "line 2: a block that is not closed with \")\""},
        {"ClrMamePro bad CRC-32", "game ( name \"G\"\n rom ( name g.ngc size 1024 crc xyz sha1 " + sha1 + " ) )",
         "line 2: rom of \"G\": the CRC-32 is not 8 hexadecimal digits"},
        {"ClrMamePro rom without a name", "game ( name \"G\" rom ( size 1024 sha1 " + sha1 + " ) )",
         "line 1: rom of \"G\": no name"},
        {"this tool's format without its columns", "name\tsize\n", "line 1: no \"source\" column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KnownList list = backup::parse_any_known_list(c.text, "file name");
        if (c.error.empty()) {
            EXPECT_NE(list.error, "");
        } else {
            EXPECT_EQ(list.error, c.error);
        }
        EXPECT_TRUE(list.images.empty()) << "a list that does not parse gives nothing";
    }
}

// The root and 40 games make 41 levels, well over the limit of 16. None of them is closed, so
// without the depth check the error would be about the end of the document instead.
TEST(KnownListFormats, ElementsNestedDeeperThanAnyListAreRefused)
{
    std::string text = "<datafile>";
    for (int i = 0; i < 40; ++i)
        text += "<game name=\"G\">";
    const KnownList list = backup::parse_any_known_list(text, "file name");
    EXPECT_EQ(list.error, "line 1: elements nested deeper than 16");
}

// Most of these archives are made by changing single bytes of a good one, at offsets that follow
// from the zip layout and the five-letter name a.dat. Change the name and the offsets move.
TEST(KnownListFormats, ZipArchivesHoldingOneListAndNothingElse)
{
    const QByteArray dat = logiqx_dat(fixture_entries(), "L");
    QByteArray two = zip_of("a.dat", dat);
    QByteArray damaged = zip_of("a.dat", dat);
    // The local header takes 30 bytes and the name 5, so the data starts at offset 35 and byte 40
    // lies five bytes into it. An XOR with a value other than zero is sure to change the byte.
    damaged[40] = static_cast<char>(damaged[40] ^ 0x55);  // in the deflated data
    QByteArray encrypted = zip_of("a.dat", dat, false);
    encrypted[6] = 1;                                        // the local header's flags
    // Counted from the end: the end record is 22 bytes, and the directory entry before it is 46
    // bytes plus the 5 of the name. Its flags are at offset 8 in the entry, and bit 0 means
    // encrypted.
    encrypted[encrypted.size() - 22 - 46 - 5 + 8] = 1;       // and the directory's
    QByteArray bzip2 = zip_of("a.dat", dat, false);
    // Offset 10 of the directory entry is the compression method, and 12 stands for bzip2. The
    // local header still says stored, so the "method 12" in the expected error can come just from
    // the directory.
    bzip2[bzip2.size() - 22 - 46 - 5 + 10] = 12;
    const struct {
        const char* name;
        QByteArray bytes;
        // Empty means that any error will do. The row with nothing in it is a bare end record, 4
        // bytes of signature and 18 zero bytes, which is the smallest zip archive there can be.
        std::string error;
    } cases[] = {
        {"a zip in the zip", zip_of("inner.zip", zip_of("a.dat", dat)), "inner.zip in the zip archive is a zip archive itself"},
        {"damaged data", damaged, ""},
        {"cut short", zip_of("a.dat", dat).left(100), "the zip archive has no central directory"},
        {"encrypted", encrypted, "a.dat is encrypted in the zip archive"},
        {"another compression", bzip2, "a.dat is compressed in a way other than deflate (method 12)"},
        {"a list that does not parse", zip_of("a.dat", "<datafile><game>"),
         "a.dat in the zip archive: line 1: <game> without a name"},
        {"nothing in it", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), "the zip archive holds no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KnownList list = parsed(c.bytes);
        // Changed bits in a deflate stream may break the inflating or show up later in the
        // checksum, so for damaged data the test asks for an error but not for its wording.
        if (c.error.empty()) {
            EXPECT_NE(list.error, "");
        } else {
            EXPECT_EQ(list.error, c.error);
        }
        EXPECT_TRUE(list.images.empty());
    }
}

}  // namespace
}  // namespace orvik::test
