// orvik-cart against orvik-reader-sim: a reader that takes part of each
// write of the command file gets the rest in further writes; one that takes
// nothing fails the run, which says so and exits 1.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <string>

#include "tests/e2e/mounted_reader.h"

namespace orvik::test {
namespace {

struct DetectRun {
    int status;
    QJsonObject json;
    QByteArray err;
};

DetectRun detect(const MountedReader& reader)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_DRIVES", QString::fromStdString("E=" + reader.mount_point()));
    process.setProcessEnvironment(environment);
    process.start(ORVIK_CART_EXECUTABLE, {"detect", "--json"});
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QJsonDocument::fromJson(process.readAllStandardOutput()).object(),
            process.readAllStandardError()};
}

TEST(ShortWrites, EverySectorReachesTheReaderOrTheRunFails)
{
    for (const int bytes : {100, 0}) {
        SCOPED_TRACE(bytes);
        MountedReader reader({"--short-write", "CMD.CMD,bytes=" + std::to_string(bytes)});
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
            for (const std::string& line : reader.operations())
                pieces += line.rfind("write CMD.CMD offset=500 size=12 ", 0) == 0;
            EXPECT_EQ(pieces, 5) << "each command's last 12 bytes in a write of their own";
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.json.value("verdict").toString(), "success") << "the window's verdict";
            EXPECT_EQ(run.json.value("complete"), false);
            EXPECT_EQ(run.err, "orvik-cart: the run is incomplete: CMD.CMD: only 0 of 512 bytes could be written\n");
        }
    }
}

}  // namespace
}  // namespace orvik::test
