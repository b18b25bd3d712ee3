// Several orvik-cart processes at once on one reader, as when a script runs
// beside the window: each run holds the reader from its first command to its
// last reply, so every run reads its own replies and none reports a wrong
// success.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <memory>
#include <vector>

#include "tests/e2e/mounted_reader.h"

namespace orvik::test {
namespace {

TEST(ConcurrentRuns, EveryRunReadsItsOwnReplies)
{
    // A reader slow enough that unguarded runs would interleave their commands.
    MountedReader reader({"--delay", "3", "--board", "kesto"});
    if (!reader.mounted()) {
        if (reader.not_allowed_here())
            GTEST_SKIP() << "the reader cannot be mounted here: " << reader.why();
        FAIL() << reader.why();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_DRIVES", QString::fromStdString("E=" + reader.mount_point()));

    const QStringList commands = {"detect", "cart", "detect", "cart", "detect", "detect"};
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString& command : commands) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessEnvironment(environment);
        runs.back()->start(ORVIK_CART_EXECUTABLE, {command, "--json"});
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QProcess& run = *runs[i];
        SCOPED_TRACE(commands[static_cast<int>(i)].toStdString() + " #" + std::to_string(i));
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        const QJsonObject json = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
        EXPECT_EQ(json.value("verdict").toString(), "success");
        if (commands[static_cast<int>(i)] == "detect") {
            EXPECT_EQ(json.value("serial").toString(), "0123456789abcdef0000");
            EXPECT_EQ(json.value("board").toString(), "Kesto V2");
        } else {
            EXPECT_EQ(json.value("flash").toObject().value("type").toString(), "Orvik V1");
            EXPECT_EQ(json.value("game").toObject().value("english_title").toString(), "Cool Cool Jam (Jpn)");
        }
    }
}

}  // namespace
}  // namespace orvik::test
