// The files orvik-cart writes, by the real executable: the image lands at
// exactly the name given, never through a link; a new image follows the
// umask whether or not it may replace, and a replaced one keeps its
// permissions; "-" is standard output; an empty name is no name.
#include <QFileInfo>

#ifndef _WIN32
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/front_end.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/executable_fixture.h"
#include "tests/support/cartridge_blocks.h"

namespace orvik::test {
namespace {

// A cartridge no list knows, whose size only --size tells: read twice.
QByteArray cartridge(int size)
{
    // size must be at least that of the header block, which is copied over the start of the image.
    const std::vector<unsigned char> header = header_block({" LICENSED BY SNK CORPORATION", 0x4321, 0x10, "WRITTEN"});
    QByteArray image(size, '\0');
    // i * 7 alone repeats every 256 bytes; i / 1024 shifts the pattern by one with each KiB, so
    // that neighbouring KiB differ. Byte 0 gets 0 and byte 1024 gets 7168 + 1, which is 1 in the
    // low eight bits. A block read from the wrong place nearby is thus noticed.
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>(i * 7 + i / 1024);
    std::copy(header.begin(), header.end(), image.begin());
    return image;
}

class WrittenFilesTest : public ExecutableTest {
protected:
    void SetUp() override
    {
        ExecutableTest::SetUp();
        insert(image);
    }

    // 512K matches the 0x80000 bytes of the inserted image; the two must be changed together.
    ProcessRun backup(const QStringList& arguments) const
    {
        return run(QStringList{"backup", "--size", "512K"} + arguments);
    }
    // A file that cannot be opened reads as empty, so compare the result with contents that are
    // not empty.
    QByteArray contents(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden brings in names that start with a dot, and System brings in links that lead nowhere,
    // which Qt otherwise leaves out. The test with a link to nothing relies on the latter.
    QStringList in_work_folder() const
    {
        return QDir(work()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    const QByteArray image = cartridge(0x80000);
};

#ifndef _WIN32
TEST_F(WrittenFilesTest, TheImageLandsAtTheNameGivenNeverThroughALink)
{
    // Both targets lie outside the work folder, so a write that followed the link would show here
    // and not in the folder's listing.
    const QString victim = root.path() + "/victim.txt";
    const QString nowhere = root.path() + "/nowhere.ngc";
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    for (const QString& target : {victim, nowhere}) {
        for (const bool force : {false, true}) {
            SCOPED_TRACE((target == victim ? "a link to a file" : "a link to nothing") + std::string(force ? ", --force" : ""));
            ASSERT_TRUE(QFile::link(target, in_work("x.ngc")));
            const ProcessRun run = backup(force ? QStringList{"x.ngc", "--force"} : QStringList{"x.ngc"});
            const QFileInfo written(in_work("x.ngc"));
            if (force) {
                EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
                EXPECT_FALSE(written.isSymLink()) << "the link itself is replaced";
                EXPECT_TRUE(contents(in_work("x.ngc")) == image);
            } else {
                EXPECT_EQ(run.status, cli::kExitUsage);
                EXPECT_TRUE(run.err.endsWith("orvik-cart: x.ngc exists; give --force to replace it.\n"))
                    << run.err.toStdString();
                EXPECT_TRUE(written.isSymLink()) << "the link is kept";
            }
            EXPECT_EQ(contents(victim), "precious");
            EXPECT_FALSE(QFileInfo::exists(nowhere)) << "nothing appeared where a link led";
            EXPECT_EQ(in_work_folder(), QStringList{"x.ngc"}) << "no temporary file is left";
            // Removes the link or the new file, not what a link leads to, and frees the name for
            // the next round's link.
            ASSERT_TRUE(QFile::remove(in_work("x.ngc")));
        }
    }
}

// lstat() looks at the name itself, so a link would not pass on its target's permissions. The mask
// drops the file type bits; if the call fails, the zeroed struct gives 0, which matches none of
// the values expected here.
mode_t permissions_of(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST_F(WrittenFilesTest, ANewImageFollowsTheUmaskAndAReplacedOneKeepsItsPermissions)
{
    // 0666 without the bits of the mask: 022 gives 0644 and 077 gives 0600. The trace prints the
    // masks in decimal, as 18 and 63.
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        for (const bool force : {false, true}) {
            SCOPED_TRACE(std::to_string(mask) + (force ? ", --force" : ""));
            // The umask belongs to the whole test process, so it is put back right after the run,
            // before anything else creates a file.
            const mode_t before = ::umask(mask);  // the process inherits it
            const ProcessRun run = backup(force ? QStringList{"new.ngc", "--force"} : QStringList{"new.ngc"});
            ::umask(before);
            EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
            EXPECT_EQ(permissions_of(in_work("new.ngc")), 0666 & ~mask);
            // Without this the next round would find the file there, and would test a refusal or a
            // replacement in place of a new image.
            QFile::remove(in_work("new.ngc"));
        }
    }
    {
        QFile file(in_work("kept.ngc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // 0640 is neither the 0644 nor the 0600 that a new file gets under the masks above, so it can
    // be told from permissions set afresh. chmod() is not subject to the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(in_work("kept.ngc")).constData(), 0640), 0);
    const ProcessRun run = backup({"kept.ngc", "--force"});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    EXPECT_EQ(permissions_of(in_work("kept.ngc")), 0640u);
    EXPECT_TRUE(contents(in_work("kept.ngc")) == image);
}
#endif

TEST_F(WrittenFilesTest, ADashIsStandardOutput)
{
    const ProcessRun run = backup({"-"});
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err.toStdString();
    // Compared inside EXPECT_TRUE, so that a failure does not print two images of half a MiB. The
    // report goes to standard error, as standard output holds the image.
    EXPECT_TRUE(run.out == image) << "the image, and nothing else";
    EXPECT_TRUE(run.err.contains("\nFile: -\nSize: 524288 bytes (512 KiB), from --size\n")) << run.err.toStdString();
    EXPECT_TRUE(in_work_folder().isEmpty());

    // Both the image and the object would need standard output, so the pair is a usage error, and
    // the object is what gets printed.
    const ProcessRun json = backup({"-", "--json"});
    EXPECT_EQ(json.status, cli::kExitUsage);
    EXPECT_EQ(parsed(json.out).value("error").toString(),
              "FILE - writes the image to standard output, which --json needs for its object.");
    EXPECT_TRUE(in_work_folder().isEmpty());
}

#ifndef _WIN32
// An image is no text: where standard output is a terminal, "-" is refused
// before the reader is looked for.
TEST(StandardOutputImage, IsNeverWrittenToATerminal)
{
    // A pseudo-terminal gives the test a real terminal to write to. O_NOCTTY keeps it from
    // becoming the test's controlling terminal, and grantpt() and unlockpt() must come before its
    // other end is opened by name.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    std::FILE* terminal = std::fopen(::ptsname(master), "w");
    ASSERT_NE(terminal, nullptr);
    std::FILE* err = std::tmpfile();
    // Called within the test process, since the front end takes its streams as arguments. The
    // master end stays open until the run is over, so that the terminal is still there when it is
    // examined.
    const int status = cli::run_front_end({"orvik-cart", "backup", "-"}, terminal, err);
    std::fclose(terminal);
    ::close(master);
    EXPECT_EQ(status, cli::kExitUsage);
    EXPECT_EQ(drained(err), "orvik-cart: FILE - writes the image to standard output, which is a terminal here; "
                            "send it to a file or a program.\n");
}
#endif

TEST_F(WrittenFilesTest, AnEmptyNameIsAUsageError)
{
    // The empty string is passed on as an argument of its own, which is not the same as giving no
    // name.
    const ProcessRun run = backup({""});
    EXPECT_EQ(run.status, cli::kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orvik-cart: An empty argument ('') names nothing. See orvik-cart --help.\n");
    EXPECT_TRUE(in_work_folder().isEmpty()) << "not the default name either";
}

}  // namespace
}  // namespace orvik::test
