// When a command cannot reach the reader, by the real executable: the window's
// verdict stays in the log and the JSON, but detect and cart say why once on
// standard error, mark the JSON incomplete and exit 1, so that a script can
// trust exit 0. A command file that is a second name of another file is not
// cut.
#include <QJsonArray>

#include <unistd.h>

#include <functional>

#include "cli/front_end.h"
#include "tests/cli/executable_fixture.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

class RunOutcomeTest : public ExecutableTest {
protected:
    void SetUp() override
    {
        ExecutableTest::SetUp();
        // A cartridge whose header the report can read, so that only the commands fail.
        const std::vector<unsigned char> header = header_block({" LICENSED BY SNK CORPORATION", 0x4321, 0x10, "OUTCOME"});
        insert(QByteArray(reinterpret_cast<const char*>(header.data()), static_cast<int>(header.size())));
    }
    QString command_file() const { return folder() + "/CMD.CMD"; }
};

TEST_F(RunOutcomeTest, ACommandThatDidNotReachTheReaderFailsTheRun)
{
    const QString victim = root.path() + "/victim.txt";
    const struct {
        const char* name;
        std::function<void()> spoil;
        QString reason;
    } cases[] = {
        {"a folder in place of CMD.CMD", [&] { ASSERT_TRUE(QDir().mkdir(command_file())); },
         "CMD.CMD: Is a directory"},
        {"CMD.CMD a second name of another file",
         [&] {
             QFile file(victim);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("precious");
             file.close();
             ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(command_file()).constData()), 0);
         },
         "CMD.CMD: has more than one name (a hard link)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        for (const char* command : {"detect", "cart"}) {
            SCOPED_TRACE(command);
            const ProcessRun text = run({command});
            EXPECT_EQ(text.status, cli::kExitUnreadable);
            EXPECT_TRUE(text.err.endsWith(("orvik-cart: the run is incomplete: " + c.reason + "\n").toUtf8()))
                << text.err.toStdString();
            EXPECT_EQ(text.err.count("incomplete"), 1) << "said once";

            const ProcessRun json = run({command, "--json"});
            EXPECT_EQ(json.status, cli::kExitUnreadable);
            const QJsonObject object = parsed(json.out);
            EXPECT_EQ(object.value("verdict"), "success") << "the window's verdict, as it is";
            EXPECT_EQ(object.value("complete"), false);
            EXPECT_EQ(object.value("errors").toArray(), QJsonArray{c.reason});
        }
        EXPECT_TRUE(run({"detect"}).out.contains("SN: 00000000\n")) << "the log as the window shows it";
        QFile file(victim);
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), "precious") << "the other file was neither cut nor written";
        }
        QDir(command_file()).removeRecursively();
        QFile::remove(command_file());
    }
}

}  // namespace
}  // namespace orvik::test
