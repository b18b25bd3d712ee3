// The real orvik-cart flash --watch against orvik-reader-sim mounted with
// FUSE and against the reader as a disk under a kernel file system: each new
// build written as the reader's log shows it, only its changed blocks; a
// build written in two steps waited out; a cartridge changed by another
// program ending the watch; Ctrl-C between writes and during one. The test
// moves on only when the program or the reader has shown it got there, and
// the reader holds the write the signal must come during.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <set>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include "tests/e2e/cart_process_test.h"
#include "tests/flash/flash_fixture.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Form = MountedReader::Form;

constexpr std::uint32_t kBlock = 0x10000;
const std::vector<std::string> k4MbitChip = {"--flash-id", "98,ab,00,83"};

// A watch under way, its output gathered as it comes.
class Watching {
public:
    QProcess process;
    QString out;
    QString err;

    // Waits until stream holds text count times; false after a minute, or once the program has ended without it.
    bool said(const QString& stream_name, const QString& text, int count = 1)
    {
        const QString& stream = stream_name == QLatin1String("out") ? out : err;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (stream.count(text) < count) {
            if (std::chrono::steady_clock::now() > deadline || process.state() != QProcess::Running) {
                gather();
                return stream.count(text) >= count;
            }
            process.waitForReadyRead(100);
            gather();
        }
        return true;
    }

    ProcessRun end(int signal)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        return finish();
    }
    ProcessRun finish()
    {
        EXPECT_TRUE(process.waitForFinished(120000));
        gather();
        return {process.exitCode(), out, err};
    }

private:
    void gather()
    {
        out += QString::fromUtf8(process.readAllStandardOutput());
        err += QString::fromUtf8(process.readAllStandardError());
    }
};

// The blocks the reader's log shows erased and programmed from line first on, by cartridge address.
struct Changes {
    std::set<std::uint32_t> erased;
    std::set<std::uint32_t> programmed;
};

Changes changes_in(const std::vector<std::string>& lines, std::size_t first)
{
    Changes changes;
    for (std::size_t i = first; i < lines.size(); ++i) {
        unsigned chip = 0;
        unsigned block = 0;
        unsigned address = 0;
        if (std::sscanf(lines[i].c_str(), "flash erase chip %u block %u address 0x%x", &chip, &block, &address) == 3)
            changes.erased.insert(address);
        else if (std::sscanf(lines[i].c_str(), "flash program chip %u block %u", &chip, &block) == 2)
            changes.programmed.insert(block * kBlock);
    }
    return changes;
}

// build with one byte of a block changed: so that the block needs an erase, or programming alone.
std::vector<unsigned char> changed(std::vector<unsigned char> build, std::uint32_t block, bool needs_erase)
{
    if (needs_erase)
        build[block + 0x10] = static_cast<unsigned char>(~build[block + 0x10]);
    else
        build[block + 0x8000] = 0x5a;
    return build;
}

class WatchProcessTest : public CartProcessTest, public ::testing::WithParamInterface<Form> {
protected:
    WatchProcessTest() : CartProcessTest("flash") {}

    QString image() const { return QDir(output()).filePath("game.ngc"); }

    // As a build tool that moves its output into place leaves it.
    void save_build(const std::vector<unsigned char>& build) const
    {
        QSaveFile file(image());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(build));
        ASSERT_TRUE(file.commit());
    }

    // The reader holding cartridge, and a watch of build under way once its first write is done.
    std::unique_ptr<MountedReader> watch(const std::vector<unsigned char>& cartridge,
                                         const std::vector<unsigned char>& build, Watching& watching,
                                         std::vector<std::string> reader_options = k4MbitChip)
    {
        auto reader = mount(cartridge, std::move(reader_options), GetParam());
        if (!reader->mounted())
            return reader;
        save_build(build);
        start(watching.process, *reader, {"game.ngc", "--watch", "--settle", "0", "--backup-to", "before.ngc"});
        EXPECT_TRUE(watching.said("err", "orvik-cart: watching game.ngc")) << watching.err.toStdString();
        return reader;
    }
};

#define MOUNT_OR_SKIP(reader)                \
    if (!(reader)->mounted()) {              \
        if ((reader)->not_allowed_here())    \
            GTEST_SKIP() << (reader)->why(); \
        FAIL() << (reader)->why();           \
    }

TEST_P(WatchProcessTest, ThreeBuildsEachWrittenWhereTheyChanged)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    const std::vector<unsigned char> one = homebrew_image(0x60000);
    const std::vector<unsigned char> two = changed(one, 2 * kBlock, true);
    const std::vector<unsigned char> three = changed(changed(two, 4 * kBlock, false), 5 * kBlock, true);
    Watching watching;
    const auto reader = watch(before, one, watching);
    MOUNT_OR_SKIP(reader);
    const struct {
        const std::vector<unsigned char>& build;
        std::set<std::uint32_t> erased;
        std::set<std::uint32_t> programmed;
    } builds[] = {{two, {2 * kBlock}, {2 * kBlock}}, {three, {5 * kBlock}, {4 * kBlock, 5 * kBlock}}};
    int rewrites = 0;
    for (const auto& b : builds) {
        SCOPED_TRACE(rewrites + 2);
        const std::size_t from = reader->operations().size();
        save_build(b.build);
        ASSERT_TRUE(watching.said("out", "Written again and verified: game.ngc", ++rewrites)) << watching.err.toStdString();
        const Changes changes = changes_in(reader->operations(), from);
        EXPECT_EQ(changes.erased, b.erased);
        EXPECT_EQ(changes.programmed, b.programmed);
    }
    const ProcessRun run = watching.end(SIGINT);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("orvik-cart: the watch ended: the cartridge holds the last build written, verified "
                                 "(2 written again).\n"))
        << run.err.toStdString();
    std::vector<unsigned char> now = before;
    std::copy(three.begin(), three.end(), now.begin());
    EXPECT_TRUE(cartridge_in(*reader, before.size()) == now);
    EXPECT_TRUE(contents("before.ngc") == bytes(before)) << "the first write's backup, the only one";
    EXPECT_EQ(written(), (QStringList{"before.ngc", "game.ngc"}));
    expect_clean_log(*reader);
}

// The build's first step is no program yet (its program starts past it);
// the second makes it whole, and only then is it written.
TEST_P(WatchProcessTest, ABuildWrittenInTwoStepsIsWaitedOut)
{
    const std::vector<unsigned char> one = homebrew_image(0x40000, 1);
    std::vector<unsigned char> two = homebrew_image(0x40000, 2);
    for (int i = 0; i < 4; ++i)
        two[0x1c + i] = static_cast<unsigned char>(0x210000 >> (8 * i));
    Watching watching;
    const auto reader = watch(cartridge_image(0x80000), one, watching);
    MOUNT_OR_SKIP(reader);
    const std::size_t from = reader->operations().size();
    {
        QFile step(image());
        ASSERT_TRUE(step.open(QIODevice::WriteOnly | QIODevice::Truncate));
        step.write(bytes({two.begin(), two.begin() + 0x8000}));
    }
    ASSERT_TRUE(watching.said("err", "orvik-cart: game.ngc does not look like a NEO GEO Pocket program yet: its start "
                                     "address 0x210000 lies past the image's end (32768 bytes); waiting for it to "
                                     "change.\n"))
        << watching.err.toStdString();
    EXPECT_TRUE(changes_in(reader->operations(), from).programmed.empty()) << "nothing written of the first step";
    save_build(two);
    ASSERT_TRUE(watching.said("out", "Written again and verified: game.ngc, 262144 bytes")) << watching.err.toStdString();
    const ProcessRun run = watching.end(SIGTERM);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count("Written again"), 1) << "the whole build, once";
    EXPECT_TRUE(std::equal(two.begin(), two.end(), cartridge_in(*reader, 0x80000).begin()));
    expect_clean_log(*reader);
}

// Another program writes the cartridge between two builds: the next build is
// not written, and the watch ends saying why.
TEST_P(WatchProcessTest, ACartridgeChangedMeanwhileEndsTheWatch)
{
    const std::vector<unsigned char> one = homebrew_image(0x40000);
    Watching watching;
    const auto reader = watch(cartridge_image(0x80000), one, watching);
    MOUNT_OR_SKIP(reader);
    const std::vector<unsigned char> other = homebrew_image(0x10000, 9);
    QFile other_file(QDir(output()).filePath("other.ngc"));
    ASSERT_TRUE(other_file.open(QIODevice::WriteOnly));
    other_file.write(bytes(other));
    other_file.close();
    const ProcessRun elsewhere = run(*reader, {"other.ngc", "--backup-to", "elsewhere.ngc"});
    ASSERT_EQ(elsewhere.status, 0) << elsewhere.err.toStdString();
    const std::vector<unsigned char> held = cartridge_in(*reader, 0x80000);
    const std::size_t from = reader->operations().size();

    save_build(changed(one, kBlock, true));
    const ProcessRun run = watching.finish();
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("orvik-cart: The cartridge no longer holds what was last written onto it, first at "
                                 "offset 0x000400: it was swapped or changed since. Nothing was changed.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("orvik-cart: The backup is in before.ngc.\n")) << run.err.toStdString();
    const Changes changes = changes_in(reader->operations(), from);
    EXPECT_TRUE(changes.erased.empty() && changes.programmed.empty());
    EXPECT_TRUE(cartridge_in(*reader, 0x80000) == held);
    expect_clean_log(*reader);
}

// Ctrl-C during a write finishes the block in progress and ends the watch,
// saying what it left; the other blocks hold the last build.
TEST_P(WatchProcessTest, CtrlCDuringAWriteFinishesTheBlockInProgress)
{
    const std::vector<unsigned char> one = homebrew_image(0x40000);
    // The cartridge holds the first build, so only the second build erases;
    // the reader holds the run at the erase of its first block until the
    // signal has come.
    std::vector<std::string> options = k4MbitChip;
    options.insert(options.end(), {"--hold-at", "flash erase chip 0 block 1 "});
    Watching watching;
    std::vector<unsigned char> cartridge = cartridge_image(0x80000);
    std::copy(one.begin(), one.end(), cartridge.begin());
    const auto reader = watch(cartridge, one, watching, options);
    MOUNT_OR_SKIP(reader);
    const std::vector<unsigned char> two = changed(changed(one, kBlock, true), 2 * kBlock, true);
    save_build(two);
    ASSERT_TRUE(reader->wait_until_held());
    ::kill(static_cast<pid_t>(watching.process.processId()), SIGINT);
    reader->release();
    const ProcessRun run = watching.finish();
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("orvik-cart: Stopped after the block in progress was written and verified.\n"
                                 "orvik-cart: Blocks written: chip 0 block 1 (0x010000-0x01ffff).\n"
                                 "orvik-cart: Every other block holds what it held before.\n"
                                 "orvik-cart: To put the cartridge back as it was: orvik-cart flash before.ngc\n"
                                 "orvik-cart: That backup holds the cartridge as it was before the watch; orvik-cart "
                                 "flash game.ngc writes this build whole.\n"))
        << run.err.toStdString();
    const std::vector<unsigned char> now = cartridge_in(*reader, 0x80000);
    EXPECT_TRUE(std::equal(two.begin(), two.begin() + 2 * kBlock, now.begin()));
    EXPECT_TRUE(std::equal(one.begin() + 2 * kBlock, one.end(), now.begin() + 2 * kBlock));
    expect_clean_log(*reader);
}

INSTANTIATE_TEST_SUITE_P(Readers, WatchProcessTest, ::testing::Values(Form::Files, Form::Disk),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             return std::string(info.param == Form::Files ? "Files" : "Disk");
                         });

}  // namespace
}  // namespace orvik::test
