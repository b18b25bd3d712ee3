// orvik-cart backup against the in-process simulated reader: what it prints,
// as text and as JSON, and its exit statuses.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/front_end.h"
#include "tests/backup/backup_fixture.h"
#include "tests/cli/cli_run.h"

namespace orvik::test {
namespace {

// Adds two helpers to the reader on drive E and the temporary folder: list_of puts a list on disk
// and returns its path for --known-list, and json_of parses what a run printed to standard output.
class BackupCliTest : public BackupFixture {
protected:
    // A fixture list of known images in the folder, for --known-list.
    QString list_of(const std::vector<backup::KnownImage>& images)
    {
        // The QFile is closed by its destructor when the method returns, which flushes the text,
        // so the list is complete on disk before a run opens it. Each call in one test replaces
        // the same known.tsv.
        QFile file(path("known.tsv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(known_list_text(images));
        return file.fileName();
    }

    // Standard output must be one JSON document and nothing else, as trailing text is a parse
    // error too. After a failed parse the object is empty, so the later lookups of the test fail
    // their comparisons instead of crashing.
    static QJsonObject json_of(const CliRun& run)
    {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return json.object();
    }
};

// Backs up one cartridge twice. With a list that names the image, one read settles the verdict;
// without it the tool reads again and says so, on standard error as a notice and on standard
// output in the verdict.
TEST_F(BackupCliTest, TheFileItsChecksumsAndTheVerdict)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    insert(sim::CartridgeModel::flash(image));
    const backup::KnownImage known = known_image(image, "Backup Test (World)");
    // The CRC-32 is padded to eight lower-case hex digits, so 0x1a2b would print as 00001a2b. The
    // three hash strings then fill %2 to %4 in a single pass.
    const QString sums = QStringLiteral("CRC-32: %1\nMD5: %2\nSHA-1: %3\nSHA-256: %4\n")
                             .arg(known.crc32, 8, 16, QLatin1Char('0'))
                             .arg(QString::fromStdString(known.md5), QString::fromStdString(known.sha1),
                                  QString::fromStdString(known.sha256));
    const QString list = list_of({known});

    const CliRun verified = run_cli({"backup", path("verified.ngc"), "--known-list", list});
    EXPECT_EQ(verified.status, cli::kExitSuccess);
    // The whole of standard output is compared, so wording and line order both count. The size is
    // 0x200000 = 2097152 bytes, which is 2048 times 1024.
    EXPECT_EQ(verified.out, "File: " + path("verified.ngc") + "\nSize: 2097152 bytes (2048 KiB), from its flash chips\n"
                                + sums + "Verified: the image is \"Backup Test (World)\" of the fixture list (" + list + ").\n");
    EXPECT_EQ(verified.err, "FW:NGP ORVIK v1.02\n");

    const CliRun unverified = run_cli({"backup", path("unverified.ngc")});
    EXPECT_EQ(unverified.status, cli::kExitSuccess);
    EXPECT_EQ(unverified.out,
              "File: " + path("unverified.ngc") + "\nSize: 2097152 bytes (2048 KiB), from its flash chips\n" + sums
                  + "Verified: no. No list of known images has this image; a second read gave the same bytes.\n"
                    "A cartridge that has been played keeps its saves in its own flash, so its image may match no "
                    "list.\n");
    // The notice comes before the second read, while the outcome of that read appears only on
    // standard output.
    EXPECT_EQ(unverified.err, "FW:NGP ORVIK v1.02\norvik-cart: No list of known images has this image: reading the "
                              "cartridge again to compare.\n");
    // The verdict has no effect on the file: both runs write the same full image.
    EXPECT_EQ(contents("verified.ngc"), bytes(image));
    EXPECT_EQ(contents("unverified.ngc"), bytes(image));
}

// Runs a table of failures and checks for each the exit status, an empty standard output, the
// reason on the last line of standard error, and that no image file was left.
TEST_F(BackupCliTest, ExitStatusesWithOneLineWhy)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    // An empty file is enough here, since its mere existence makes the tool refuse the name.
    QFile existing(path("existing.ngc"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QFile broken(path("broken.tsv"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("source\tname\n");
    broken.close();
    QFile large(path("large.tsv"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte past the limit: 16 << 20 is 16777216, so the file has 16777217 bytes. Resizing sets
    // the length without the test having to write the data.
    ASSERT_TRUE(large.resize((16 << 20) + 1));
    large.close();
    // One failure: what is in the slot, the reads to disturb, the arguments after "backup", and
    // the start of the expected message without its "orvik-cart: " prefix.
    struct Case {
        const char* name;
        std::optional<sim::CartridgeModel> cartridge;  // none: no reader
        std::vector<sim::BitFlip> flips;
        QStringList arguments;
        int status;
        QString why;
    };
    // Messages that end in a colon or comma are given only up to there, because the comparison is
    // by prefix. Offsets are expected with six hex digits, so the flip at 0x12345 is reported as
    // 0x012345. With --size 4M the 0x200000-byte image ends before the 4194304 bytes asked for.
    const Case cases[] = {
        {"no reader", std::nullopt, {}, {}, cli::kExitUnreadable, "No reader found: "},
        {"an empty slot", sim::CartridgeModel::empty_slot(), {}, {}, cli::kExitUnreadable,
         "The cartridge has no valid header: "},
        {"reads differ", sim::CartridgeModel::flash(image), {{0x12345, 0x04, 1, 1}}, {}, cli::kExitUnreadable,
         "Two reads of the cartridge differ, first at offset 0x012345, "},
        {"DUMP.ROM is too short", sim::CartridgeModel::flash(image), {}, {"--size", "4M"}, cli::kExitUnreadable,
         "DUMP.ROM ends at 0x200000, before the cartridge's 4194304 bytes (4096 KiB) end; "},
        {"the size is unknown", sim::CartridgeModel::mask_rom(image), {}, {}, cli::kExitUsage,
         "The cartridge's size is unknown: "},
        {"the file exists", sim::CartridgeModel::flash(image), {}, {path("existing.ngc")}, cli::kExitUsage,
         path("existing.ngc") + " exists; give --force to replace it."},
        {"a list that is not there", sim::CartridgeModel::flash(image), {}, {"--known-list", path("none.tsv")},
         cli::kExitUsage, "--known-list " + path("none.tsv") + ": "},
        {"a list that cannot be read", sim::CartridgeModel::flash(image), {}, {"--known-list", path("broken.tsv")},
         cli::kExitUsage, "--known-list " + path("broken.tsv") + ": line 1: no \"size\" column"},
        {"a list too large to be one", sim::CartridgeModel::flash(image), {}, {"--known-list", path("large.tsv")},
         cli::kExitUsage, "--known-list " + path("large.tsv") + ": larger than 16 MiB, so not a list of known images"},
#ifndef _WIN32
        {"a list that never ends", sim::CartridgeModel::flash(image), {}, {"--known-list", "/dev/zero"},
         cli::kExitUsage, "--known-list /dev/zero: not a regular file"},
#endif
        {"a folder that is not there", sim::CartridgeModel::flash(image), {}, {path("none/image.ngc")},
         cli::kExitUnreadable, path("none/image.ngc") + " could not be written: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the previous case's reader, so a case without a cartridge finds no drive E
        // wherever it stands in the table.
        sim.detach('E');
        if (c.cartridge)
            insert(*c.cartridge, c.flips);
        QStringList arguments = {"backup"};
        // A case that names no file gets image.ngc. {"--size", "4M"} becomes backup image.ngc
        // --size 4M, while {existing.ngc} is passed on as it is.
        if (c.arguments.isEmpty() || c.arguments.first().startsWith("--"))
            arguments << path("image.ngc");
        const CliRun run = run_cli(arguments + c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        // The text ends with a line break, so its last section is empty and the one before it is
        // the last full line: "a\nb\n" gives "b". Earlier lines, such as the reader's own
        // diagnostic, are ignored.
        const QString last = run.err.section('\n', -2, -2);
        EXPECT_TRUE(last.startsWith("orvik-cart: " + c.why)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("image.ngc")));
    }
    // entries() also lists hidden files, so a temporary file left by any of the failed runs would
    // show up here.
    EXPECT_EQ(entries(), (QStringList{"broken.tsv", "existing.ngc", "large.tsv"}));
}

// A mask ROM answers the identifier read with its own first bytes: no chip
// answered, and no identifier is given for it.
TEST_F(BackupCliTest, AMaskRomHasNoIdentifier)
{
    // --size is needed because a mask ROM gives no size through flash chips; 512K equals the
    // image's 0x80000 bytes.
    insert(sim::CartridgeModel::mask_rom(cartridge_image(0x80000, 0x4321, 0x00, "UNLISTED")));
    const CliRun written = run_cli({"backup", path("rom.ngp"), "--json", "--size", "512K"});
    EXPECT_EQ(written.status, cli::kExitSuccess) << written.err.toStdString();
    // The three keys stay in the object with null values, so a consumer can look them up without
    // testing for their presence.
    EXPECT_EQ(json_of(written)["flash"].toObject(),
              (QJsonObject{{"chip0", QJsonValue()}, {"chip1", QJsonValue()}, {"size", QJsonValue()}}));
}

// Three runs on one cartridge: a verified backup, a refusal because the first run's file exists,
// and a backup with a size smaller than the chips report.
TEST_F(BackupCliTest, JsonHoldsTheSameFacts)
{
    const std::vector<unsigned char> image = cartridge_image(0x400000);
    // Two chips of 2 MiB each make up the 0x400000 bytes. Their first bytes differ, so swapping
    // chip0 and chip1 in the output would be noticed.
    insert(sim::CartridgeModel::flash(image, {0x98, 0x2F, 0x00, 0x83}, sim::FlashIdentifier{0xEC, 0x2F, 0x00, 0x84}));
    const backup::KnownImage known = known_image(image, "Four Megabytes");
    const QString list = list_of({known});

    const CliRun written = run_cli({"backup", path("image.ngc"), "--json", "--known-list", list});
    EXPECT_EQ(written.status, cli::kExitSuccess);
    const QJsonObject json = json_of(written);
    // QJsonObject returns its keys sorted, so this list must stay alphabetical. A key that is
    // added, dropped or renamed fails the comparison.
    EXPECT_EQ(json.keys(), (QStringList{"bad_dump", "command", "crc32", "error", "file", "first_difference", "flash",
                                        "header", "kib_per_second", "md5", "os", "passes", "program", "read_ms",
                                        "reader", "sha1", "sha256", "size", "size_source", "started", "title",
                                        "verdict", "verified", "warnings"}));
    EXPECT_EQ(json["command"], "backup");
    EXPECT_EQ(json["verdict"], "success");
    EXPECT_TRUE(json["error"].isNull());
    EXPECT_EQ(json["file"], path("image.ngc"));
    EXPECT_EQ(json["title"], "BACKUP TEST");
    // An identifier is written as eight lower-case hex digits without separators: 98 2F 00 83
    // becomes "982f0083". The size is a plain number.
    EXPECT_EQ(json["flash"].toObject(), (QJsonObject{{"chip0", "982f0083"}, {"chip1", "ec2f0084"}, {"size", 0x400000}}));
    EXPECT_EQ(json["size"], 0x400000);
    EXPECT_EQ(json["size_source"], "flash_chips");
    EXPECT_EQ(json["crc32"], QStringLiteral("%1").arg(known.crc32, 8, 16, QLatin1Char('0')));
    EXPECT_EQ(json["md5"], QString::fromStdString(known.md5));
    EXPECT_EQ(json["sha1"], QString::fromStdString(known.sha1));
    EXPECT_EQ(json["sha256"], QString::fromStdString(known.sha256));
    EXPECT_TRUE(json["reader"].isNull()) << "the reader is asked only for a report";
    // The match in the list makes a second read unnecessary.
    EXPECT_EQ(json["passes"], 1);
    EXPECT_TRUE(json["first_difference"].isNull());
    EXPECT_EQ(json["warnings"].toArray(), QJsonArray());
    const QJsonObject verified = json["verified"].toObject();
    EXPECT_EQ(verified["name"], "Four Megabytes");
    EXPECT_EQ(verified["source"], "fixture");
    EXPECT_EQ(verified["sha1"], QString::fromStdString(known.sha1));
    EXPECT_EQ(written.err, "FW:NGP ORVIK v1.02\n") << "standard error holds only the diagnostic";

    // image.ngc exists from the run above and --force is not given. The run is refused with zero
    // passes, and the result fields are present but null.
    const CliRun kept = run_cli({"backup", path("image.ngc"), "--json"});
    EXPECT_EQ(kept.status, cli::kExitUsage);
    const QJsonObject failure = json_of(kept);
    EXPECT_EQ(failure["verdict"], "failure");
    EXPECT_EQ(failure["error"], path("image.ngc") + " exists; give --force to replace it.");
    EXPECT_TRUE(failure["verified"].isNull());
    EXPECT_TRUE(failure["sha1"].isNull());
    EXPECT_EQ(failure["passes"], 0);

    // The option wins over the chips: only 0x200000 of the 0x400000 bytes are wanted and the
    // difference becomes a warning, not a failure. No list matches that half, hence two passes.
    const CliRun disagreeing = run_cli({"backup", path("half.ngc"), "--json", "--size", "2M"});
    EXPECT_EQ(disagreeing.status, cli::kExitSuccess);
    const QJsonObject half = json_of(disagreeing);
    EXPECT_EQ(half["size_source"], "option");
    EXPECT_EQ(half["passes"], 2);
    EXPECT_TRUE(half["verified"].isNull());
    EXPECT_EQ(half["warnings"].toArray(),
              (QJsonArray{QJsonObject{{"kind", "size_disagrees"}, {"given", 0x200000}, {"found", 0x400000},
                                      {"found_from", "flash_chips"}}}));
}

// Provokes two warnings in one run, a size that disagrees with the chips and a CRC-32 that matches
// without the SHA-1, and checks that the backup still succeeds.
TEST_F(BackupCliTest, WarningsGoToStandardError)
{
    const std::vector<unsigned char> image = cartridge_image(0x200000);
    insert(sim::CartridgeModel::flash(image));
    // An entry with the first MiB's CRC-32 and size, but another SHA-1.
    const std::vector<unsigned char> half(image.begin(), image.begin() + 0x100000);
    // The hash is replaced before the list is written, so the file holds an entry whose size and
    // CRC-32 fit the 1 MiB read but whose SHA-1 does not.
    backup::KnownImage lookalike = known_image(half, "Lookalike");
    lookalike.sha1 = std::string(40, '0');
    const QString list = list_of({lookalike});
    const CliRun run = run_cli({"backup", path("image.ngc"), "--size", "1M", "--known-list", list});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    // The order matters: the size warning precedes the reading, the lookalike is noticed after the
    // first read, and since it does not count as a match, the second read is announced last.
    EXPECT_EQ(run.err, "FW:NGP ORVIK v1.02\n"
                       "orvik-cart: warning: --size gives 1048576 bytes (1024 KiB), but the size from its flash chips "
                       "is 2097152 bytes (2048 KiB); reading 1048576 bytes (1024 KiB).\n"
                       "orvik-cart: warning: The CRC-32 is that of \"Lookalike\" of the fixture list ("
                           + list + "), but the SHA-1 is not: it is not that image.\n"
                       "orvik-cart: No list of known images has this image: reading the cartridge again to compare.\n");
    EXPECT_TRUE(run.out.contains("\nSize: 1048576 bytes (1024 KiB), from --size\n")) << run.out.toStdString();
    // Only the first 0x100000 bytes are in the file, as --size asked.
    EXPECT_EQ(contents("image.ngc"), bytes(half));
}

// When two reads disagree, the JSON still carries the checksums of the first read, but no file
// remains in the folder.
TEST_F(BackupCliTest, ReadsThatDifferNameTheOffsetInJson)
{
    insert(sim::CartridgeModel::flash(cartridge_image(0x80000), {0x98, 0xAB, 0x00, 0x83}), {{0x4567, 0x01, 1, 1}});
    const CliRun run = run_cli({"backup", path("image.ngc"), "--json"});
    EXPECT_EQ(run.status, cli::kExitUnreadable);
    const QJsonObject json = json_of(run);
    // The offset is a JSON number, 17767, not the hex text used in the message for people.
    EXPECT_EQ(json["first_difference"], 0x4567);
    EXPECT_EQ(json["passes"], 2);
    EXPECT_FALSE(json["sha1"].isNull()) << "the first read's checksums";
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(BackupCliTest, WithoutAFileTheImageIsNamedAfterTheGameInTheCurrentFolder)
{
    // Game 256 is Cool Cool Jam in the catalogue; 0x1234 is no game, so the header's title names it.
    const std::vector<unsigned char> cool_cool_jam = cartridge_image(0x200000, 256, 0x10, "CoolCoolJAM");
    // The slash cannot be part of a file name, so it is expected to come out as an underscore. The
    // system byte decides the extension: 0x10 gives .ngc and 0x00 gives .ngp.
    const std::vector<unsigned char> homebrew = cartridge_image(0x80000, 0x1234, 0x00, "MONO/CHROME");
    const struct {
        sim::CartridgeModel cartridge;
        QString name;
        QByteArray image;
    } cases[] = {
        {sim::CartridgeModel::flash(cool_cool_jam), "Cool Cool Jam (Jpn).ngc", bytes(cool_cool_jam)},
        {sim::CartridgeModel::flash(homebrew, {0x98, 0xAB, 0x00, 0x83}), "MONO_CHROME.ngp", bytes(homebrew)},
    };
    // The current folder belongs to the whole process. It is put back at the end, or later tests
    // would run in a temporary folder that has been deleted.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const auto& c : cases) {
        insert(c.cartridge);
        const CliRun run = run_cli({"backup"});
        EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
        // The name is printed as a bare relative name, without the folder's path.
        EXPECT_TRUE(run.out.startsWith("File: " + c.name + "\n")) << run.out.toStdString();
        EXPECT_EQ(contents(c.name), c.image);
    }
    QDir::setCurrent(before);
}

// The reader is on E throughout. Asking for F must fail rather than fall back to E, and --verbose
// adds what was examined after the error.
TEST_F(BackupCliTest, DriveAndVerboseAsForTheCartridgeReport)
{
    insert(sim::CartridgeModel::flash(cartridge_image(0x80000), {0x98, 0xAB, 0x00, 0x83}));
    const CliRun elsewhere = run_cli({"backup", path("image.ngc"), "--drive", "F", "--verbose"});
    EXPECT_EQ(elsewhere.status, cli::kExitUnreadable);
    EXPECT_EQ(elsewhere.err, "orvik-cart: No reader found: no removable drive has a volume label and an O-DRIVER.DMP "
                             "that begin with NGP or GEN.\nno drive was there to examine\n");

    // The drive letter may be lower case; the diagnostics show it as E.
    const CliRun here = run_cli({"backup", path("image.ngc"), "--drive", "e", "--verbose"});
    EXPECT_EQ(here.status, cli::kExitSuccess);
    EXPECT_TRUE(here.err.startsWith("FW:NGP ORVIK v1.02\ndrive E: taken as the reader\n")) << here.err.toStdString();
}

#ifndef _WIN32
// No list is given, so the cartridge is read twice and the progress bar runs through twice.
TEST_F(BackupCliTest, ProgressOnATerminal)
{
    const std::vector<unsigned char> image = cartridge_image(0x400000);
    insert(sim::CartridgeModel::flash(image));
    const CliRun run = run_cli_on_terminal({"backup", path("image.ngc")});
    EXPECT_EQ(run.status, cli::kExitSuccess);
    const QString& text = run.err;
    // What wipes the bar: back to the start of the line, 37 spaces over the old text, and back
    // again, so the next text starts in the first column.
    const QString blank = QStringLiteral("\r") + QString(37, ' ') + QStringLiteral("\r");
    // Percentages are padded to three digits, which keeps the bar's width the same from "  0%" to
    // "100%".
    for (const char* percent : {"  0%", " 25%", " 50%", " 75%", "100%"})
        EXPECT_EQ(text.count(QStringLiteral("] ") + percent), 2) << percent << ", once a read";
    EXPECT_TRUE(text.contains(blank + "orvik-cart: No list of known images has this image: reading the cartridge "
                                      "again to compare.\r\n"))
        << "the notice on a line of its own";
    EXPECT_TRUE(text.endsWith(blank)) << "the bar is gone once the backup has ended";
    EXPECT_TRUE(run.out.startsWith("File: ")) << "the output itself is unchanged";
}
#endif

}  // namespace
}  // namespace orvik::test
