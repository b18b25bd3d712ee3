// The real orvik-cart, run as a process against a folder that ORVIK_DRIVES
// maps to a drive letter: a plain O-DRIVER.DMP with the identity at 0x8000.
// Nothing answers its commands there, so the runs end the way a reader that
// does not reply makes them end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "cli/front_end.h"

namespace orvik::test {
namespace {

struct ProcessRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir("NGPREADER"));
        QByteArray identity(0x8000 + 1024, '\0');
        identity.replace(0x8000, 15, "NGP ORVIK v1.02");
        QFile file(folder() + "/O-DRIVER.DMP");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(identity), identity.size());
    }

    QString folder() const { return root.path() + "/NGPREADER"; }

    ProcessRun run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", "E=" + folder());
        process.setProcessEnvironment(environment);
        process.start(ORVIK_CART_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    static QJsonObject parsed(const QByteArray& out)
    {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        return json.object();
    }

    QTemporaryDir root;
};

TEST_F(ExecutableTest, ExitStatusesAndOutput)
{
    const ProcessRun detect = run({"detect"});
    EXPECT_EQ(detect.status, cli::kExitSuccess);
    EXPECT_TRUE(detect.out.startsWith("Open device...\nFind: NGPREADER\nFirmware: NGP ORVIK v1.02\n"))
        << detect.out.toStdString();
    EXPECT_TRUE(detect.out.contains("\n>Success!\n"));
    EXPECT_EQ(detect.err, "") << "no progress bar into a pipe";

    const ProcessRun cart = run({"cart"});
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    EXPECT_EQ(cart.out, "--Device information--\nDevice: NGP ORVIK v1.02\n\nCan not Detected Cartridge info.\n");
    EXPECT_EQ(cart.err, "FW:NGP ORVIK v1.02\n");

    const ProcessRun other_drive = run({"detect", "--drive", "F"});
    EXPECT_EQ(other_drive.status, cli::kExitUnreadable);
    EXPECT_TRUE(other_drive.out.contains("Can not open device.\n>Failure!\n"));

    const ProcessRun usage = run({"detect", "--drive", "EF"});
    EXPECT_EQ(usage.status, cli::kExitUsage);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err.count('\n'), 1);
}

TEST_F(ExecutableTest, JsonParses)
{
    const ProcessRun detect = run({"detect", "--json"});
    EXPECT_EQ(detect.status, cli::kExitSuccess);
    const QJsonObject found = parsed(detect.out);
    EXPECT_EQ(found.value("drive").toString(), "E");
    EXPECT_EQ(found.value("volume_label").toString(), "NGPREADER");
    EXPECT_EQ(found.value("firmware").toString(), "NGP ORVIK v1.02");
    EXPECT_EQ(found.value("verdict").toString(), "success");

    const ProcessRun cart = run({"cart", "--json"});
    EXPECT_EQ(cart.status, cli::kExitUnreadable);
    const QJsonObject report = parsed(cart.out);
    EXPECT_EQ(report.value("device").toString(), "NGP ORVIK v1.02");
    EXPECT_EQ(report.value("identifier_read").toBool(true), false);
    EXPECT_EQ(report.value("verdict").toString(), "failure");
    EXPECT_EQ(cart.err, "FW:NGP ORVIK v1.02\n");
}

}  // namespace
}  // namespace orvik::test
