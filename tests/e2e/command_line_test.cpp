// orvik-cart against orvik-reader-sim: a reader that takes part of each
// write of the command file gets the rest in further writes; one that takes
// nothing fails the run, which says so and exits 1. And diagnose, through
// FUSE and through a kernel file system over the reader as a disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

#include "tests/e2e/mounted_reader.h"

namespace orvik::test {
namespace {

// Serves diagnose as well as detect. When standard output holds no JSON object, json is empty, so
// a lookup yields an undefined value and the comparison fails instead of crashing.
struct DetectRun {
    int status;
    QJsonObject json;
    QByteArray err;
};

// Runs the tool to its end, with the mount handed over under E in ORVIK_DRIVES, in the child's
// environment alone. EXPECT_TRUE stands here because ASSERT_TRUE returns without a value, which a
// function returning a DetectRun cannot do.
DetectRun run_json(const MountedReader& reader, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_DRIVES", QString::fromStdString("E=" + reader.mount_point()));
    process.setProcessEnvironment(environment);
    process.start(ORVIK_CART_EXECUTABLE, arguments + QStringList{"--json"});
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QJsonDocument::fromJson(process.readAllStandardOutput()).object(),
            process.readAllStandardError()};
}

DetectRun detect(const MountedReader& reader)
{
    return run_json(reader, {"detect"});
}

TEST(ShortWrites, EverySectorReachesTheReaderOrTheRunFails)
{
    // Taking at most 100 bytes a write, the reader needs six writes for a 512-byte command file:
    // five of 100 and one of 12. With 0 it takes nothing, and no number of retries would finish
    // the file.
    for (const int bytes : {100, 0}) {
        SCOPED_TRACE(bytes);
        MountedReader reader({"--short-write", "CMD.CMD,bytes=" + std::to_string(bytes)});
        // A skip or a failure here returns from the whole test, so the first pass can keep the
        // second from running.
        if (!reader.mounted()) {
            if (reader.not_allowed_here())
                GTEST_SKIP() << "the reader cannot be mounted here: " << reader.why();
            FAIL() << reader.why();
        }
        const DetectRun run = detect(reader);
        if (bytes > 0) {
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_EQ(run.json.value("serial").toString(), "0123456789abcdef0000") << "the command was carried out";
            EXPECT_EQ(run.json.value("board").toString(), "Varnel V2");
            EXPECT_EQ(run.json.value("complete"), true);
            int pieces = 0;
            // rfind with position 0 tests for a prefix only. The space after size=12 keeps a
            // longer number such as 120 from matching.
            for (const std::string& line : reader.operations())
                pieces += line.rfind("write CMD.CMD offset=500 size=12 ", 0) == 0;
            // One such tail for each command of detect: the serial number's and the four board
            // words'.
            EXPECT_EQ(pieces, 5) << "each command's last 12 bytes in a write of their own";
        } else {
            EXPECT_EQ(run.status, 1);
            // The verdict alone does not reveal the failure: it stays "success" while complete is
            // false and the exit status is 1. A caller has to look at the latter two.
            EXPECT_EQ(run.json.value("verdict").toString(), "success") << "the window's verdict";
            EXPECT_EQ(run.json.value("complete"), false);
            EXPECT_EQ(run.err, "orvik-cart: the run is incomplete: CMD.CMD: only 0 of 512 bytes could be written\n");
        }
    }
}

class DiagnoseThrough : public ::testing::TestWithParam<MountedReader::Form> {};

TEST_P(DiagnoseThrough, TheRealDriveIsDescribedAndTheReaderReady)
{
    const bool disk = GetParam() == MountedReader::Form::Disk;
    for (const bool mirroring : {false, true}) {
        SCOPED_TRACE(mirroring ? "a bus that mirrors" : "two chips' window");
        // Each pass mounts a fresh reader, so the log checked at the end holds the operations of
        // one diagnose run alone.
        MountedReader reader(mirroring ? std::vector<std::string>{"--mirroring-bus"} : std::vector<std::string>{},
                             GetParam());
        if (!reader.mounted()) {
            if (reader.not_allowed_here())
                GTEST_SKIP() << "the reader cannot be mounted here: " << reader.why();
            FAIL() << reader.why();
        }
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString report = folder.filePath("report.json");
        const DetectRun run = run_json(reader, {"diagnose", "--report", report});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.json["readiness"], "ready") << run.json["summary"].toString().toStdString();
        EXPECT_EQ(run.json["errors"], QJsonArray()) << run.err.toStdString();
        const QJsonObject facts = run.json["reader"].toObject();
        EXPECT_EQ(facts["folder"], QString::fromStdString(reader.mount_point()));
        const std::string file_system = facts["file_system"].toString().toStdString();
        if (disk) {
            EXPECT_TRUE(file_system == "vfat" || file_system == "ext4") << file_system;
            EXPECT_EQ(facts["bus"], "virtual") << "a loop device";
            EXPECT_EQ(facts["sector_size"], 512);
        } else {
            // A prefix is enough, since FUSE mounts may carry a subtype after it, as in fuse.name.
            EXPECT_EQ(file_system.rfind("fuse", 0), 0u) << file_system;
            EXPECT_EQ(facts["bus"], "none");
        }
        for (const QJsonValue& trip : run.json["round_trips"].toArray())
            EXPECT_GT(trip["tries"].toInt(), 0) << trip["code"].toString().toStdString();
        EXPECT_EQ(run.json["reads"].toArray().size(), 6) << "1 KiB to 1 MiB";
        const QJsonObject cartridge = run.json["cartridge"].toObject();
        // The option given to the reader must come back as a finding: --mirroring-bus shows up as
        // "mirror", its absence as "nothing".
        EXPECT_EQ(cartridge["second_base"], mirroring ? "mirror" : "nothing");
        EXPECT_EQ(cartridge["rewritten_command_file_carried_out"], true);
        QFile written(report);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QJsonDocument::fromJson(written.readAll()).object()["readiness"], "ready");
        // Diagnosing has to leave the flash contents alone: no erase and no program command may
        // appear, nor a sector that is no command.
        for (const std::string& line : reader.operations()) {
            EXPECT_NE(line.rfind("flash erase", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash program", 0), 0u) << line;
            EXPECT_NE(line.rfind("non-command sectors", 0), 0u) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, DiagnoseThrough,
                         ::testing::Values(MountedReader::Form::Files, MountedReader::Form::Disk),
                         [](const ::testing::TestParamInfo<MountedReader::Form>& info) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // suffix; without the function the runs would be called 0 and 1.
                             return std::string(info.param == MountedReader::Form::Files ? "Fuse" : "BlockLevel");
                         });

}  // namespace
}  // namespace orvik::test
