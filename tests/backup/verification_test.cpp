// An image's four hashes, what they say against lists of known images, and
// the name a list gives a backup.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "backup/image_hashes.h"
#include "backup/image_name.h"
#include "backup/verification.h"
#include "tests/backup/backup_fixture.h"

namespace orvik::test {
namespace {

using backup::KnownImage;

// "abc" is the short message commonly used to check MD5 and the SHA family, so these values do not
// depend on any code of this program.
TEST(ImageHashes, TheStandardsOwnVectors)
{
    const std::string abc = "abc";
    const backup::ImageSums sums = backup::image_sums(reinterpret_cast<const unsigned char*>(abc.data()), abc.size());
    EXPECT_EQ(sums.crc32, 0x352441c2u);
    EXPECT_EQ(sums.md5, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sums.sha1, "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sums.sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The separate MD5 helper must agree with the sum taken along with the other three.
    EXPECT_EQ(backup::md5_hex(reinterpret_cast<const unsigned char*>(abc.data()), abc.size()), sums.md5);
}

TEST(ImageHashes, AnImageInPartsHasTheWholeImagesHashes)
{
    // The image is 3145728 bytes, large enough for the growing parts below to reach well past a
    // hash's internal block.
    const std::vector<unsigned char> image = cartridge_image(0x300000);
    const KnownImage expected = known_image(image, "x");  // Qt's hashes, and the tool's CRC-32
    // The parts grow as 1, 8, 57, 400, 2801 bytes and so on, and the ninth is cut to the 2024796
    // bytes that are left. The first ones end at bytes 1, 9, 66 and 466, none a multiple of the
    // 64-byte block of MD5, SHA-1 and SHA-256, so the summer has to carry an unfinished block from
    // one call to the next.
    backup::ImageSummer summer;
    // Parts of any size, as the reads deliver them.
    for (std::size_t at = 0, part = 1; at < image.size(); at += part, part = part * 7 + 1)
        summer.add(image.data() + at, std::min(part, image.size() - at));
    const backup::ImageSums sums = summer.sums();
    EXPECT_EQ(sums.crc32, expected.crc32);
    EXPECT_EQ(sums.md5, expected.md5);
    EXPECT_EQ(sums.sha1, expected.sha1);
    EXPECT_EQ(sums.sha256, expected.sha256);
}

// A match needs the size, the CRC-32 and at least one stronger hash, and each stronger hash the
// entry gives has to agree. One that differs is enough to lose the match, even a differing MD5
// beside the right SHA-1 and SHA-256.
TEST(Verification, TheStrongestHashBothSidesHaveDecides)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000);
    const KnownImage real = known_image(image, "Real");
    const backup::ImageSums sums{real.crc32, real.md5, real.sha1, real.sha256};
    // Well-formed hex digests of the right lengths, 40, 64 and 32 digits, so these entries fail on
    // the value and not on the form.
    const std::string other1(40, '0'), other256(64, '0'), other5(32, '0');
    // Copies the real entry, so size and CRC-32 still agree and only the three stronger hashes
    // vary. An empty string stands for a hash the list does not give, which neither confirms nor
    // contradicts.
    const auto with = [&](std::string md5, std::string sha1, std::string sha256) {
        KnownImage entry = real;
        entry.md5 = std::move(md5);
        entry.sha1 = std::move(sha1);
        entry.sha256 = std::move(sha256);
        return entry;
    };
    // CrcOnly is an entry whose stronger hashes contradict the image; CrcAlone is one that has no
    // stronger hash to compare.
    enum class Says { Verified, CrcOnly, CrcAlone, Nothing };
    const struct {
        const char* name;
        KnownImage entry;
        Says says;
    } cases[] = {
        {"every hash agrees", real, Says::Verified},
        {"SHA-256 alone", with("", "", real.sha256), Says::Verified},
        {"SHA-1 alone", with("", real.sha1, ""), Says::Verified},
        {"MD5 alone", with(real.md5, "", ""), Says::Verified},
        {"another SHA-256, the same SHA-1", with(real.md5, real.sha1, other256), Says::CrcOnly},
        {"another MD5, the same SHA-1 and SHA-256", with(other5, real.sha1, real.sha256), Says::CrcOnly},
        {"another SHA-1 alone", with("", other1, ""), Says::CrcOnly},
        {"a CRC-32 and nothing stronger", with("", "", ""), Says::CrcAlone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const backup::Verification verification = backup::verify(sums, 0x80000, {c.entry});
        // The three checks together also prove that an entry lands in one result and not in a
        // second one as well.
        EXPECT_EQ(verification.match.has_value(), c.says == Says::Verified);
        EXPECT_EQ(verification.crc32_only.size(), c.says == Says::CrcOnly ? 1u : 0u);
        EXPECT_EQ(verification.crc32_alone.size(), c.says == Says::CrcAlone ? 1u : 0u);
        // The same sums with twice the size must not match, even for the entry whose hashes all
        // agree.
        EXPECT_FALSE(backup::verify(sums, 0x100000, {c.entry}).match) << "another size is another image";
    }
}

TEST(Verification, ABadDumpNamesTheImageButNeverVerifiesIt)
{
    const std::vector<unsigned char> image = cartridge_image(0x80000);
    KnownImage bad = known_image(image, "Bad (Japan)");
    // Both entries carry the same size and hashes, so the flag and the name are all that tell them
    // apart.
    bad.bad_dump = true;
    KnownImage good = known_image(image, "Good (Japan)");
    const backup::ImageSums sums{good.crc32, good.md5, good.sha1, good.sha256};

    const backup::Verification alone = backup::verify(sums, 0x80000, {bad});
    EXPECT_FALSE(alone.match);
    // Has to be fatal, since the next line dereferences the optional.
    ASSERT_TRUE(alone.bad_dump);
    EXPECT_EQ(alone.bad_dump->name, "Bad (Japan)");

    // The bad dump comes first, so the search must go on past it; once a good entry matches, the
    // bad one is not reported.
    const backup::Verification both = backup::verify(sums, 0x80000, {bad, good});
    ASSERT_TRUE(both.match) << "a good dump further down still verifies";
    EXPECT_EQ(both.match->name, "Good (Japan)");
    EXPECT_FALSE(both.bad_dump);
}

TEST(ImageName, TheListsNameMadeSafe)
{
    // Supplies what the list entry lacks: its system gives .ngc where the entry names neither an
    // extension nor a system.
    cartridge::CartridgeInfo colour;
    colour.system = 0x10;
    colour.english_title = "Catalogue Title";
    const auto named = [](std::string rom, std::string title, std::string name, std::string system) {
        KnownImage image;
        image.rom = std::move(rom);
        image.title = std::move(title);
        image.name = std::move(name);
        image.system = std::move(system);
        return image;
    };
    // The name comes from the rom, then the title, then the name, whichever is filled first. Only
    // an image's extension is kept, so "game.exe" becomes "game.exe.ngc". In "../../etc/passwd"
    // the leading dot and each slash turn into underscores, giving "_._.._etc_passwd" before the
    // extension is added.
    const struct {
        const char* why;
        KnownImage image;
        QString file;
    } cases[] = {
        {"the rom's name as the list gives it", named("Cool Cool Jam (Japan).ngc", "", "", ""), "Cool Cool Jam (Japan).ngc"},
        {"an image's extension of either case", named("game.NGP", "", "", ""), "game.NGP"},
        {"no rom: the title and the system's extension", named("", "Title (Jpn)", "short", "ngp"), "Title (Jpn).ngp"},
        {"no rom and no title: the name", named("", "", "Name (USA)", ""), "Name (USA).ngc"},
        {"another extension is no image's", named("game.exe", "", "", "ngpc"), "game.exe.ngc"},
        {"folders in the name", named("../../etc/passwd", "", "", ""), "_._.._etc_passwd.ngc"},
        {"a Windows folder and a drive", named("C:\\Windows\\x.ngc", "", "", ""), "C__Windows_x.ngc"},
        {"only dots", named("..", "", "", ""), "__.ngc"},
        {"control and format characters", named("a\x1b[2Jb\xe2\x80\xae.ngc", "", "", ""), "a_[2Jb_.ngc"},
        {"a device name of Windows", named("NUL.ngc", "", "", ""), "NUL_.ngc"},
        {"an option's dash", named("-rf.ngc", "", "", ""), "_rf.ngc"},
        {"too long", named(std::string(300, 'x') + ".ngc", "", "", ""), QString(200, 'x') + ".ngc"},
        {"too long in UTF-8, cut between characters", named(std::string(150, 'x') + std::string(30, '\xc3') , "", "", ""), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QString file = backup::known_image_file_name(c.image, colour);
        // An empty expected name means the row pins no exact result and is held to the limits
        // below alone.
        if (!c.file.isEmpty()) {
            EXPECT_EQ(file, c.file);
        }
        // 200 bytes for the stem and four for the extension, counted in UTF-8 and not in
        // characters.
        EXPECT_LE(file.toUtf8().size(), 204);
        EXPECT_FALSE(file.contains('/') || file.contains('\\'));
    }
    // Without a matching entry the name is built from the cartridge's own title and system.
    EXPECT_EQ(backup::backup_file_name(std::nullopt, colour), "Catalogue Title.ngc") << "the catalogue's where no list has it";
}

}  // namespace
}  // namespace orvik::test
