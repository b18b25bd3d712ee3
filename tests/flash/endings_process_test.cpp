// How the commands that change a cartridge end, with the real orvik-cart
// against orvik-reader-sim over FUSE and against the reader as a disk under
// a kernel file system: every way a block, the system block among them, can
// end; stop requests (Ctrl-C twice, SIGHUP, a terminal that closes, nohup) and
// outputs whose reader has gone; command files that cannot be written; a
// failed read while the chips are identified; names that are no file to
// replace or that are an input; a restore's own backup with hostile bytes;
// names a shell must be given with care. After every failure the command the
// run printed is run as printed, by bash, on the reader plugged in again, and
// must put the cartridge back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "saves/save_file.h"
#include "tests/e2e/cart_process_test.h"
#include "tests/e2e/started_cart.h"
#include "tests/flash/flash_fixture.h"

namespace orvik::test {
namespace {

using namespace std::chrono_literals;
using Form = MountedReader::Form;
using saves::SaveRecord;

const std::vector<std::string> k4MbitChip = {"--flash-id", "98,ab,00,83"};
// The commands a file of the run's kept command file carries: its own,
// padded to a whole page of eight sectors.
long padded(long commands)
{
    return (commands + 7) / 8 * 8;
}
// The commands before a flash run's first erase: the bare command, the
// identifier read and the reset as the backup sends them, then both again
// through the file the run keeps.
const long kBeforeErase = 1 + 3 + 3 + padded(3) + padded(3);
constexpr long kErase = 6;
constexpr long kProgram = 4;
constexpr long kBytesPerFile = 512;  // of program sequences

// The commands that erase a block and program bytes into it.
long block_commands(long bytes)
{
    long commands = padded(kErase);
    for (long left = bytes; left > 0; left -= kBytesPerFile)
        commands += padded(kProgram * std::min(left, kBytesPerFile));
    return commands;
}
constexpr std::uint32_t kSystemBlock = 0x7c000;  // of a 4 Mbit chip

// The reader holds the operation whose log line begins with this, and the
// tool with it, until the test lets it go on.
std::vector<std::string> hold_at(const std::string& line)
{
    return {"--hold-at", line};
}

// orvik-cart as a person starts it and watches it: what it says on standard
// error is read as it comes.
struct Watched {
    QProcess process;
    QByteArray err;

    // Waits until standard error holds text.
    bool said(const QByteArray& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!err.contains(text) && std::chrono::steady_clock::now() < deadline) {
            process.waitForReadyRead(100);
            err += process.readAllStandardError();
        }
        return err.contains(text);
    }
    void signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }
    ProcessRun finish()
    {
        EXPECT_TRUE(process.waitForFinished(300 * 1000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not killed by a signal";
        err += process.readAllStandardError();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(err)};
    }
};

// The command a failed run printed to put the cartridge back.
QString printed_restore(const QString& said)
{
    const QString start = QStringLiteral("To put the cartridge back as it was: ");
    const int at = said.indexOf(start);
    if (at < 0)
        return {};
    const int end = said.indexOf(QLatin1Char('\n'), at);
    return said.mid(at + start.size(), end < 0 ? -1 : end - at - start.size());
}

QJsonObject json_of(const QString& out)
{
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

std::vector<std::uint32_t> addresses_in(const QJsonValue& blocks)
{
    std::vector<std::uint32_t> found;
    for (const QJsonValue& block : blocks.toArray())
        found.push_back(static_cast<std::uint32_t>(block.toObject().value("address").toDouble()));
    return found;
}

std::optional<std::uint32_t> address_of(const QJsonValue& block)
{
    if (block.isNull())
        return std::nullopt;
    return static_cast<std::uint32_t>(block.toObject().value("address").toDouble());
}

std::size_t not_erased(const std::vector<unsigned char>& image, std::size_t from, std::size_t to)
{
    return static_cast<std::size_t>(
        std::count_if(image.begin() + from, image.begin() + to, [](unsigned char b) { return b != 0xFF; }));
}

class EndingsTest : public ::testing::TestWithParam<Form> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkdir("out"));
    }

    // A reader on drive E holding cartridge, with chip (its chips' options,
    // which a reader plugged in again keeps) and faults (which it does not).
    std::unique_ptr<MountedReader> mount(const std::vector<unsigned char>& cartridge,
                                         std::vector<std::string> faults = {},
                                         std::vector<std::string> chip = k4MbitChip)
    {
        const QString file = work.filePath(QStringLiteral("cartridge-%1.bin").arg(++files_));
        write(file, bytes(cartridge));
        kept_ = work.filePath(QStringLiteral("kept-%1.bin").arg(files_));
        chip_ = chip;
        std::vector<std::string> options = {"--cartridge", file.toStdString(), "--keep-cartridge", kept_.toStdString()};
        options.insert(options.end(), chip.begin(), chip.end());
        options.insert(options.end(), faults.begin(), faults.end());
        return std::make_unique<MountedReader>(options, GetParam());
    }

    // The reader unplugged and plugged in again: what its chips held, without
    // its faults, its chips reset as a power cycle leaves them.
    std::unique_ptr<MountedReader> plugged_in_again(std::unique_ptr<MountedReader> reader)
    {
        reader->stop(SIGTERM);
        reader.reset();
        QFile kept(kept_);
        EXPECT_TRUE(kept.open(QIODevice::ReadOnly)) << "the reader kept its cartridge";
        const QByteArray held = kept.readAll();
        return mount(std::vector<unsigned char>(held.begin(), held.end()), {}, chip_);
    }

    void start(QProcess& process, const MountedReader& reader, const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", drives(reader));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(output());
        process.start(ORVIK_CART_EXECUTABLE, arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    ProcessRun run(const MountedReader& reader, const QStringList& arguments) const
    {
        Watched watched;
        start(watched.process, reader, arguments);
        return watched.finish();
    }

    // A command line as orvik-cart printed it, run by bash in the same folder
    // with orvik-cart on the PATH.
    ProcessRun run_as_printed(const MountedReader& reader, const QString& command) const
    {
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVIK_DRIVES", drives(reader));
        environment.insert("PATH", QFileInfo(ORVIK_CART_EXECUTABLE).path() + ":" + environment.value("PATH"));
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(output());
        shell.start("bash", {"-c", command});
        EXPECT_TRUE(shell.waitForStarted());
        EXPECT_TRUE(shell.waitForFinished(300 * 1000));
        return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()),
                QString::fromUtf8(shell.readAllStandardError())};
    }

    // The command printed puts the cartridge back as it was before, on the
    // reader plugged in again.
    void expect_put_back(std::unique_ptr<MountedReader> reader, const QString& command,
                         const std::vector<unsigned char>& before)
    {
        ASSERT_FALSE(command.isEmpty()) << "a command to put the cartridge back was printed";
        expect_clean_log(*reader);
        const auto again = plugged_in_again(std::move(reader));
        ASSERT_TRUE(again->mounted()) << again->why();
        const ProcessRun put_back = run_as_printed(*again, command);
        EXPECT_EQ(put_back.status, 0) << command.toStdString() << "\n" << put_back.err.toStdString();
        EXPECT_TRUE(cartridge_in(*again, before.size()) == before) << "put back: " << command.toStdString();
        expect_clean_log(*again);
    }

    static void expect_clean_log(const MountedReader& reader)
    {
        for (const std::string& line : reader.operations()) {
            EXPECT_NE(line.rfind("flash chip-erase", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash protect", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash broken", 0), 0u) << line;
        }
    }
    // Nothing reached the chips but the identifier read and the reset.
    static void expect_unchanged_chips(const MountedReader& reader)
    {
        for (const std::string& line : reader.operations()) {
            EXPECT_NE(line.rfind("flash erase", 0), 0u) << line;
            EXPECT_NE(line.rfind("flash program", 0), 0u) << line;
        }
    }
    // No command reached the reader at all.
    static void expect_untouched(const MountedReader& reader)
    {
        for (const std::string& line : reader.operations()) {
            EXPECT_EQ(line.find("CMD.CMD"), std::string::npos) << line;
            EXPECT_NE(line.rfind("command ", 0), 0u) << line;
        }
    }

    static QString drives(const MountedReader& reader) { return "E=" + QString::fromStdString(reader.mount_point()); }
    QString output() const { return work.filePath("out"); }
    QString in_output(const QString& name) const { return QDir(output()).filePath(name); }
    QByteArray contents(const QString& name) const
    {
        QFile file(in_output(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString put(const QString& name, const QByteArray& data) const
    {
        write(in_output(name), data);
        return name;
    }
    static void write(const QString& path, const QByteArray& data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    static QByteArray bytes(const std::vector<unsigned char>& data)
    {
        return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
    }
    static QByteArray save_bytes(const std::vector<SaveRecord>& records)
    {
        return bytes(saves::save_file_bytes(records));
    }
    CartStart started_as(const MountedReader& reader, const QStringList& arguments) const
    {
        CartStart start;
        for (const QString& argument : arguments)
            start.arguments.push_back(argument.toStdString());
        start.folder = output().toStdString();
        start.drives = drives(reader).toStdString();
        return start;
    }

    // A homebrew cartridge, and an image of it that differs in block 0 and
    // in the system block, each needing an erase.
    struct Pair {
        std::vector<unsigned char> before;
        std::vector<unsigned char> image;
        long block0_commands;  // its erase and its programs
        long system_programs;  // bytes programmed in the system block
    };
    static Pair homebrew_pair()
    {
        Pair pair;
        pair.before = homebrew_image(0x80000, 1);
        // In both halves of the block: a failed erase clears the first and
        // leaves the second.
        for (std::uint32_t i = 0; i < 0x100; ++i) {
            pair.before[kSystemBlock + i] = static_cast<unsigned char>(i);
            pair.before[kSystemBlock + 0x3f00 + i] = static_cast<unsigned char>(i);
        }
        pair.image = pair.before;
        for (std::uint32_t i = 0x400; i < 0x500; ++i)
            pair.image[i] = static_cast<unsigned char>(~pair.before[i]);
        for (std::uint32_t i = 0; i < 0x100; ++i) {
            pair.image[kSystemBlock + i] = static_cast<unsigned char>(0xA5 ^ i);
            pair.image[kSystemBlock + 0x3f00 + i] = static_cast<unsigned char>(0xA5 ^ i);
        }
        pair.block0_commands = block_commands(static_cast<long>(not_erased(pair.image, 0, 0x10000)));
        pair.system_programs = static_cast<long>(not_erased(pair.image, kSystemBlock, 0x80000));
        return pair;
    }

    QTemporaryDir work;

private:
    int files_ = 0;
    QString kept_;
    std::vector<std::string> chip_;
};

#define MOUNT_OR_SKIP(reader)                                      \
    if (!(reader)->mounted()) {                                    \
        if ((reader)->not_allowed_here())                          \
            GTEST_SKIP() << (reader)->why();                       \
        FAIL() << (reader)->why();                                 \
    }

// Every field of the outcome on every way the system block can end, and the
// command that puts it back writes it back too where it may have changed.
TEST_P(EndingsTest, EveryWayTheSystemBlockEndsIsSaidAndPutBack)
{
    const Pair pair = homebrew_pair();
    const long system_erase = kBeforeErase + pair.block0_commands + kErase;
    struct Case {
        const char* name;
        std::vector<std::string> faults;
        bool system_block_option;
        bool stop_at_block0;  // Ctrl-C while block 0 is erased
        int status;
        const char* system_block;
        const char* error;  // the start of the error, or null for a success
        std::vector<std::uint32_t> written;
        std::optional<std::uint32_t> half;
        std::optional<std::uint32_t> protected_block;
        int erased, left_alone;
        bool first_difference;
        bool system_errors;  // the system's reasons are listed
        const char* restore;  // what follows the backup's name in the command that puts the cartridge back
    };
    const Case cases[] = {
        {"written", {}, true, false, 0, "written", nullptr, {0, kSystemBlock}, {}, {}, 2, 0, false, false,
         " --system-block"},
        {"not asked for", {}, false, false, 0, "left_alone", nullptr, {0}, {}, {}, 1, 1, false, false, ""},
        {"its erase fails", {"--erase-fails", "0x7c000"}, true, false, 1, "failed",
         "chip 0 block 10 (0x07c000-0x07ffff) still differs from the image", {0}, kSystemBlock, {}, 1, 0, true, false,
         " --system-block"},
        {"protected", {"--protect-block", "0x7c000"}, true, false, 1, "protected",
         "chip 0 block 10 (0x07c000-0x07ffff) is write-protected", {0}, {}, kSystemBlock, 1, 0, false, false, ""},
        {"unplugged during its erase", {"--unplug-after-commands", std::to_string(system_erase)}, true, false, 1,
         "interrupted", "The reader failed (", {0}, kSystemBlock, {}, 1, 0, false, true, " --system-block"},
        {"unplugged while it is programmed",
         {"--unplug-after-commands",
          std::to_string(system_erase - kErase + padded(kErase) + kProgram * pair.system_programs / 2 + 1)},
         true,
         false, 1, "interrupted", "The reader failed (", {0}, kSystemBlock, {}, 1, 0, false, true, " --system-block"},
        {"stopped before it", {}, true, true, 1, "unchanged", "Stopped after the block in progress was written",
         {0}, {}, {}, 1, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> faults = c.faults;
        if (c.stop_at_block0) {
            const auto held = hold_at("flash erase chip 0 block 0 ");
            faults.insert(faults.end(), held.begin(), held.end());
        }
        auto reader = mount(pair.before, faults);
        MOUNT_OR_SKIP(reader);
        const QString image = put("image.ngc", bytes(pair.image));
        QStringList arguments = {"flash", image, "--backup-to", "before.ngc", "--json"};
        if (c.system_block_option)
            arguments << "--system-block";
        Watched watched;
        start(watched.process, *reader, arguments);
        if (c.stop_at_block0) {
            ASSERT_TRUE(reader->wait_until_held());
            watched.signal(SIGINT);
            ASSERT_TRUE(watched.said("Stopping once the block at 0x000000 is written and verified"));
            reader->release();
        }
        const ProcessRun run = watched.finish();
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const QJsonObject json = json_of(run.out);
        EXPECT_EQ(json.value("verdict").toString(), c.status == 0 ? "success" : "failure");
        if (c.error) {
            EXPECT_TRUE(json.value("error").toString().startsWith(c.error)) << json.value("error").toString().toStdString();
        } else {
            EXPECT_TRUE(json.value("error").isNull());
        }
        EXPECT_EQ(json.value("system_block").toString(), c.system_block);
        EXPECT_EQ(json.value("changed").toBool(), true);
        EXPECT_EQ(json.value("backup").toString(), "before.ngc");
        const QJsonObject blocks = json.value("blocks").toObject();
        EXPECT_EQ(blocks.value("erased").toInt(), c.erased);
        EXPECT_EQ(blocks.value("programmed").toInt(), 0);
        EXPECT_EQ(blocks.value("skipped").toInt(), 9);
        EXPECT_EQ(blocks.value("left_alone").toInt(), c.left_alone);
        EXPECT_EQ(addresses_in(json.value("written_blocks")), c.written);
        EXPECT_EQ(address_of(json.value("half_written")), c.half);
        EXPECT_EQ(address_of(json.value("protected_block")), c.protected_block);
        EXPECT_EQ(json.value("first_difference").isNull(), !c.first_difference);
        EXPECT_EQ(json.value("errors").toArray().isEmpty(), !c.system_errors) << run.out.toStdString();
        EXPECT_TRUE(contents("before.ngc") == bytes(pair.before)) << "the backup is the whole cartridge";
        EXPECT_EQ(json.value("restore").toString(), QStringLiteral("orvik-cart flash before.ngc") + c.restore);
        if (c.status == 0) {
            std::vector<unsigned char> written = pair.image;
            if (!c.system_block_option)
                std::copy_n(pair.before.begin() + kSystemBlock, 0x4000, written.begin() + kSystemBlock);
            EXPECT_TRUE(cartridge_in(*reader, written.size()) == written);
        } else {
            expect_put_back(std::move(reader), json.value("restore").toString(), pair.before);
        }
        QFile::remove(in_output("before.ngc"));
        QFile::remove(in_output("HOMEBREW-before-flash.ngc"));
    }
}

// Ctrl-C, SIGTERM and SIGHUP are said at once, even while a request to the
// reader is held, and end the run at the block; a second Ctrl-C stops it
// before the block is programmed, where that has not begun.
TEST_P(EndingsTest, StopRequestsAreSaidAtOnceAndEndAtTheBlock)
{
    const Pair pair = homebrew_pair();
    std::vector<unsigned char> block0_written = pair.before;
    std::copy_n(pair.image.begin(), 0x10000, block0_written.begin());
    struct Case {
        const char* name;
        std::string held;  // the operation the reader holds
        std::vector<int> stops;
        std::vector<QByteArray> notices;  // each said before the next signal goes
        QString ended;                     // on standard error
        std::vector<unsigned char> after;  // on the cartridge
        bool half_written;
    };
    const Case cases[] = {
        {"SIGHUP during block 0's erase", "flash erase chip 0 block 0 ", {SIGHUP},
         {"orvik-cart: Stopping once the block at 0x000000 is written and verified"},
         "orvik-cart: Stopped after the block in progress was written and verified.\n", block0_written, false},
        {"SIGTERM during block 0's erase", "flash erase chip 0 block 0 ", {SIGTERM},
         {"orvik-cart: Stopping once the block at 0x000000 is written and verified"},
         "orvik-cart: Stopped after the block in progress was written and verified.\n", block0_written, false},
        {"Ctrl-C twice during block 0's erase", "flash erase chip 0 block 0 ", {SIGINT, SIGINT},
         {"orvik-cart: Stopping once the block at 0x000000 is written and verified; Ctrl-C again",
          "orvik-cart: Stopping once the erase of the block at 0x000000 has ended, which no chip can cut short"},
         "orvik-cart: Stopped at a second request once the erase of chip 0 block 0 (0x000000-0x00ffff) had ended; "
         "that block was left erased, not programmed.\n",
         {}, true},
        {"Ctrl-C twice while block 0 is programmed", "flash program chip 0 block 0 ", {SIGINT, SIGINT},
         {"orvik-cart: Stopping once the block at 0x000000 is written and verified",
          "orvik-cart: Stopping now would leave the block at 0x000000 half-programmed, so it is finished and "
          "verified first."},
         "orvik-cart: Stopped after the block in progress was written and verified.\n", block0_written, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = mount(pair.before, hold_at(c.held));
        MOUNT_OR_SKIP(reader);
        Watched watched;
        start(watched.process, *reader,
              {"flash", put("image.ngc", bytes(pair.image)), "--backup-to", "before.ngc", "--system-block"});
        ASSERT_TRUE(reader->wait_until_held());
        for (std::size_t i = 0; i < c.stops.size(); ++i) {
            watched.signal(c.stops[i]);
            EXPECT_TRUE(watched.said(c.notices[i])) << watched.err.toStdString();
        }
        reader->release();
        const ProcessRun run = watched.finish();
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.ended)) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("May be half-written: chip 0 block 0 (0x000000-0x00ffff)"), c.half_written)
            << run.err.toStdString();
        const std::vector<unsigned char> now = cartridge_in(*reader, pair.before.size());
        if (c.half_written) {
            EXPECT_TRUE(std::all_of(now.begin(), now.begin() + 0x10000, [](unsigned char b) { return b == 0xFF; }))
                << "left erased";
            EXPECT_TRUE(std::equal(now.begin() + 0x10000, now.end(), pair.before.begin() + 0x10000));
        } else {
            EXPECT_TRUE(now == c.after);
        }
        EXPECT_EQ(printed_restore(run.err), "orvik-cart flash before.ngc");
        expect_put_back(std::move(reader), printed_restore(run.err), pair.before);
        QFile::remove(in_output("before.ngc"));
        QFile::remove(in_output("HOMEBREW-before-flash.ngc"));
    }
}

// restore-save stops at its block on SIGHUP as flash does.
TEST_P(EndingsTest, ASaveRestoreStopsAtTheBlockOnAHangup)
{
    std::vector<unsigned char> before = homebrew_image(0x80000, 2);
    const std::vector<SaveRecord> records = {{0x230000, std::vector<unsigned char>(0x100, 0x5a)},
                                             {0x240000, std::vector<unsigned char>(0x100, 0xa5)}};
    auto reader = mount(before, hold_at("flash erase chip 0 block 3 "));
    MOUNT_OR_SKIP(reader);
    Watched watched;
    start(watched.process, *reader, {"restore-save", put("game.ngf", save_bytes(records))});
    ASSERT_TRUE(reader->wait_until_held());
    watched.signal(SIGHUP);
    EXPECT_TRUE(watched.said("orvik-cart: Stopping once the block at 0x030000 is written and verified"));
    reader->release();
    const ProcessRun run = watched.finish();
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("orvik-cart: Stopped after the block in progress was written and verified.\n"))
        << run.err.toStdString();
    std::vector<unsigned char> first = before;
    std::copy(records[0].data.begin(), records[0].data.end(), first.begin() + 0x30000);
    EXPECT_TRUE(cartridge_in(*reader, before.size()) == first) << "the first block written, the second as it was";
    EXPECT_EQ(printed_restore(run.err), "orvik-cart restore-save game-before-restore.ngf");
    expect_put_back(std::move(reader), printed_restore(run.err), before);
}

// A terminal that closes (a window closed, an SSH session dropped) is a
// SIGHUP, and the end it can no longer show goes to a log beside the
// backup, whose command puts the cartridge back from any folder.
TEST_P(EndingsTest, AClosedTerminalLeavesTheEndInALogBesideTheBackup)
{
    const Pair pair = homebrew_pair();
    auto reader = mount(pair.before, hold_at("flash erase chip 0 block 0 "));
    MOUNT_OR_SKIP(reader);
    TerminalRun terminal(started_as(*reader, {"flash", put("image.ngc", bytes(pair.image)), "--backup-to",
                                              "before.ngc", "--system-block"}));
    ASSERT_TRUE(terminal.started());
    ASSERT_TRUE(reader->wait_until_held());
    terminal.close_terminal();
    reader->release();
    const EndedRun ended = terminal.wait();
    EXPECT_TRUE(ended.exited) << "killed by signal " << ended.status;
    EXPECT_EQ(ended.status, 1);
    QFile log(in_output("before.ngc.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << QDir(output()).entryList().join(' ').toStdString();
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.startsWith("orvik-cart: Stopped after the block in progress was written and verified.\n"))
        << logged.toStdString();
    EXPECT_EQ(printed_restore(logged), "orvik-cart flash " + in_output("before.ngc"));
    expect_put_back(std::move(reader), printed_restore(logged), pair.before);
}

// Under nohup the run is meant to outlive the terminal: a SIGHUP is no stop.
TEST_P(EndingsTest, UnderNohupAHangupIsNoStop)
{
    const Pair pair = homebrew_pair();
    auto reader = mount(pair.before, hold_at("flash erase chip 0 block 0 "));
    MOUNT_OR_SKIP(reader);
    Watched watched;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_DRIVES", drives(*reader));
    watched.process.setProcessEnvironment(environment);
    watched.process.setWorkingDirectory(output());
    watched.process.start("bash", {"-c", "trap '' HUP; exec \"$0\" \"$@\"", ORVIK_CART_EXECUTABLE, "flash",
                                   put("image.ngc", bytes(pair.image)), "--backup-to", "before.ngc", "--system-block"});
    ASSERT_TRUE(watched.process.waitForStarted());
    ASSERT_TRUE(reader->wait_until_held());
    watched.signal(SIGHUP);
    reader->release();
    const ProcessRun run = watched.finish();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Written and verified.\n"));
    EXPECT_TRUE(cartridge_in(*reader, pair.image.size()) == pair.image);
}

// An output whose reader has gone is no death by SIGPIPE: a stop request,
// and the end goes to standard error where standard output did not take it.
TEST_P(EndingsTest, AnOutputWhoseReaderHasGone)
{
    const Pair pair = homebrew_pair();
    {
        SCOPED_TRACE("flash --json | true");
        auto reader = mount(pair.before);
        MOUNT_OR_SKIP(reader);
        const EndedRun run = run_with_closed_pipes(
            started_as(*reader, {"flash", put("image.ngc", bytes(pair.image)), "--backup-to", "before.ngc",
                                 "--system-block", "--json"}),
            false);
        EXPECT_TRUE(run.exited) << "killed by signal " << run.status;
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.err.find("Written and verified.\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("orvik-cart: could not write the output: Broken pipe\n"), std::string::npos) << run.err;
        EXPECT_TRUE(cartridge_in(*reader, pair.image.size()) == pair.image);
        QFile::remove(in_output("before.ngc"));
    }
    {
        // Its first line on standard error meets the broken pipe: a stop
        // request, before anything is changed.
        SCOPED_TRACE("both outputs gone");
        auto reader = mount(pair.before);
        MOUNT_OR_SKIP(reader);
        const EndedRun run = run_with_closed_pipes(
            started_as(*reader, {"flash", put("image.ngc", bytes(pair.image)), "--backup-to", "before.ngc"}), true);
        EXPECT_TRUE(run.exited) << "killed by signal " << run.status;
        EXPECT_EQ(run.status, 1);
        EXPECT_FALSE(QFile::exists(in_output("before.ngc")));
        expect_unchanged_chips(*reader);
        EXPECT_TRUE(cartridge_in(*reader, pair.before.size()) == pair.before);
    }
}

// A command file that cannot be written is said as that, with the system's
// reason, and nothing is concluded of the cartridge.
TEST_P(EndingsTest, ACommandThatDidNotReachTheReaderIsSaidAsThat)
{
    const std::vector<unsigned char> before = homebrew_image(0x80000, 3);
    const QString unsent = "A command could not be sent to the reader (CMD.CMD: Input/output error)";
    struct Case {
        const char* name;
        std::vector<std::string> faults;
        QStringList arguments;
        QString error;  // the JSON's
    };
    const Case cases[] = {
        {"flash, every command file failing", {"--fail-write", "CMD.CMD"}, {"flash", "image.ngc"}, unsent},
        {"restore-save, every command file failing", {"--fail-write", "CMD.CMD"}, {"restore-save", "game.ngf"}, unsent},
        {"backup-save, every command file failing", {"--fail-write", "CMD.CMD"}, {"backup-save", "save.ngf"}, unsent},
        {"backup, every command file failing", {"--fail-write", "CMD.CMD"}, {"backup", "copy.ngc"}, unsent},
        {"flash, unplugged during the identification", {"--unplug-after-commands", "5"}, {"flash", "image.ngc"},
         unsent},
    };
    put("image.ngc", bytes(homebrew_image(0x80000, 4)));
    put("game.ngf", save_bytes({{0x278000, std::vector<unsigned char>(0x100, 0x11)}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = mount(before, c.faults);
        MOUNT_OR_SKIP(reader);
        const ProcessRun run = this->run(*reader, c.arguments + QStringList{"--json"});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        const QJsonObject json = json_of(run.out);
        EXPECT_TRUE(json.value("error").toString().startsWith(c.error)) << json.value("error").toString().toStdString();
        EXPECT_FALSE(json.value("error").toString().contains("mask ROM"));
        if (json.contains("errors")) {
            EXPECT_TRUE(json.value("errors").toArray().contains("CMD.CMD: Input/output error")) << run.out.toStdString();
        }
        EXPECT_FALSE(json.value("restore").isString()) << "nothing changed";
        expect_unchanged_chips(*reader);
        const auto again = plugged_in_again(std::move(reader));
        EXPECT_TRUE(cartridge_in(*again, before.size()) == before);
        for (const char* made : {"copy.ngc", "save.ngf", "game-before-restore.ngf"})
            EXPECT_FALSE(QFile::exists(in_output(made))) << made;
    }
}

// A read that fails while the chips answer their identifier leaves none of
// them in identifier mode: DUMP.ROM shows the cartridge again.
TEST_P(EndingsTest, AFailedIdentifierReadLeavesNoChipInIdentifierMode)
{
    const std::vector<unsigned char> before = homebrew_image(0x80000, 5);
    put("image.ngc", bytes(homebrew_image(0x80000, 6)));
    put("game.ngf", save_bytes({{0x278000, std::vector<unsigned char>(0x100, 0x22)}}));
    // The window read after the bare command and the probe's identifier read
    // pass; the identifier read through the run's kept command file fails.
    for (const QStringList& arguments : {QStringList{"flash", "image.ngc"}, QStringList{"restore-save", "game.ngf"}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        auto reader = mount(before, {"--fail-read", "DUMP.ROM,skip=2,times=1"});
        MOUNT_OR_SKIP(reader);
        const ProcessRun run = this->run(*reader, arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains("DUMP.ROM could not be read (DUMP.ROM: Input/output error); nothing was changed."))
            << run.err.toStdString();
        EXPECT_TRUE(cartridge_in(*reader, before.size()) == before) << "DUMP.ROM shows the cartridge, not an identifier";
        expect_unchanged_chips(*reader);
    }
}

// --force replaces a file or a link, nothing else; and no output is written
// over an input. Each is refused before the cartridge is read.
TEST_P(EndingsTest, WhatMayNotBeWrittenOverIsRefused)
{
    const std::vector<unsigned char> cartridge = homebrew_image(0x80000, 7);
    const QByteArray clean = bytes(cartridge);
    put("clean.ngc", clean);
    put("list.tsv", "source\tname\tsize\tcrc32\tsha1\n");
    put("game.ngf", save_bytes({{0x278000, std::vector<unsigned char>(0x100, 0x33)}}));
    ASSERT_EQ(::mkfifo(in_output("fifo.ngf").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(output()).mkdir("folder.ngf"));
    ASSERT_EQ(::link(in_output("clean.ngc").toLocal8Bit().constData(), in_output("second-name.ngc").toLocal8Bit().constData()), 0);
    ASSERT_TRUE(QFile::link(in_output("clean.ngc"), in_output("link.ngc")));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket_path = in_output("socket.ngf").toLocal8Bit();
    ASSERT_LT(static_cast<std::size_t>(socket_path.size()), sizeof address.sun_path);
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // As /dev/null is, where this machine lets a test make one.
    const bool device = ::mknod(in_output("null.ngf").toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        const char* name;
        QStringList arguments;
        QString said;  // on standard error
        bool reader_untouched;
    };
    std::vector<Case> cases = {
        {"a FIFO", {"backup-save", "fifo.ngf", "--force"},
         "orvik-cart: fifo.ngf was not replaced: it is a FIFO, and --force replaces only a file or a link. Nothing was "
         "written.\n",
         true},
        {"a socket", {"backup-save", "socket.ngf", "--force"}, "socket.ngf was not replaced: it is a socket", true},
        {"a folder", {"backup-save", "folder.ngf", "--force"}, "folder.ngf was not replaced: it is a folder", true},
        {"a FIFO, by backup", {"backup", "fifo.ngf", "--force"}, "fifo.ngf was not replaced: it is a FIFO", false},
        {"the clean image", {"backup-save", "clean.ngc", "--clean", "clean.ngc", "--force"},
         "orvik-cart: clean.ngc is the clean image itself; the save goes to another file. Nothing was written.\n", true},
        {"a second name of the clean image", {"backup-save", "second-name.ngc", "--clean", "clean.ngc", "--force"},
         "second-name.ngc is the clean image itself", true},
        {"a link to the clean image", {"backup-save", "link.ngc", "--clean", "clean.ngc", "--force"},
         "link.ngc is the clean image itself", true},
        {"a list of known images", {"backup", "list.tsv", "--known-list", "list.tsv", "--force"},
         "orvik-cart: list.tsv is --known-list list.tsv itself, which the image is checked against; the image goes to "
         "another file. Nothing was written.\n",
         true},
        {"flash's image", {"flash", "clean.ngc", "--backup-to", "clean.ngc"},
         "orvik-cart: clean.ngc exists; give the backup another name with --backup-to. Nothing was changed.\n", true},
        {"restore-save's save file", {"restore-save", "game.ngf", "--backup-to", "game.ngf"},
         "orvik-cart: game.ngf exists; give the backup another name with --backup-to. Nothing was changed.\n", true},
    };
    if (device)
        cases.push_back({"a character device", {"backup-save", "null.ngf", "--force"},
                         "null.ngf was not replaced: it is a character device", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = mount(cartridge);
        MOUNT_OR_SKIP(reader);
        const ProcessRun run = this->run(*reader, c.arguments);
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        if (c.reader_untouched) {
            expect_untouched(*reader);
        }
        expect_unchanged_chips(*reader);
    }
    struct stat found {};
    EXPECT_EQ(::lstat(in_output("fifo.ngf").toLocal8Bit().constData(), &found), 0);
    EXPECT_TRUE(S_ISFIFO(found.st_mode));
    EXPECT_EQ(::lstat(in_output("socket.ngf").toLocal8Bit().constData(), &found), 0);
    EXPECT_TRUE(S_ISSOCK(found.st_mode));
    if (device) {
        EXPECT_EQ(::lstat(in_output("null.ngf").toLocal8Bit().constData(), &found), 0);
        EXPECT_TRUE(S_ISCHR(found.st_mode));
    }
    EXPECT_EQ(contents("clean.ngc"), clean);
    EXPECT_TRUE(QFileInfo(in_output("link.ngc")).isSymLink());
    EXPECT_EQ(contents("list.tsv"), QByteArray("source\tname\tsize\tcrc32\tsha1\n"));
    EXPECT_EQ(contents("game.ngf"), save_bytes({{0x278000, std::vector<unsigned char>(0x100, 0x33)}}));
    ::close(socket);
}

// The blocks a restore touches hold bytes that Mednafen's layout would also
// walk in the backup the restore writes first (a RACE file, for its 64 KiB
// block): the backup reads as written, and puts the cartridge back.
TEST_P(EndingsTest, ARestoresOwnBackupReadsAsWrittenWhateverItsBlocksHold)
{
    std::vector<unsigned char> before = homebrew_image(0x80000, 8);
    // Block 3 is the backup's first record, read by Mednafen's layout as an
    // empty one; its bytes then make two records of that layout that end
    // where the file ends.
    const auto record_header = [&](std::size_t at, std::uint32_t address, std::uint16_t length) {
        const unsigned char header[8] = {static_cast<unsigned char>(address), static_cast<unsigned char>(address >> 8),
                                         static_cast<unsigned char>(address >> 16), static_cast<unsigned char>(address >> 24),
                                         static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8), 0, 0};
        std::copy(header, header + 8, before.begin() + at);
    };
    record_header(0x30000, 0x240000, 0xB000);
    record_header(0x30000 + 8 + 0xB000, 0x260000, 0xF000);
    const std::vector<SaveRecord> records = {{0x230100, std::vector<unsigned char>(0x100, 0x44)},
                                             {0x270000, std::vector<unsigned char>(0x100, 0x55)},
                                             {0x278000, std::vector<unsigned char>(0x100, 0x66)}};
    auto reader = mount(before);
    MOUNT_OR_SKIP(reader);
    const ProcessRun run = this->run(*reader, {"restore-save", put("game.ngf", save_bytes(records))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Backup: game-before-restore.ngf, RACE's layout")) << run.out.toStdString();
    const QByteArray backup = contents("game-before-restore.ngf");
    const saves::ParsedSave parsed =
        saves::parse_save_file(reinterpret_cast<const unsigned char*>(backup.constData()), backup.size());
    ASSERT_TRUE(parsed.save) << parsed.error;
    EXPECT_EQ(parsed.save->layout, saves::SaveLayout::Race);
    const ProcessRun back = run_as_printed(*reader, "orvik-cart restore-save game-before-restore.ngf");
    EXPECT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_TRUE(back.out.contains("Save file: game-before-restore.ngf, RACE's layout, 3 records")) << back.out.toStdString();
    EXPECT_TRUE(cartridge_in(*reader, before.size()) == before);
    expect_clean_log(*reader);
}

// Names a shell must be given with care: the command printed runs as printed.
TEST_P(EndingsTest, ThePrintedCommandRunsAsPrintedWhateverTheName)
{
    const std::vector<unsigned char> before = homebrew_image(0x80000, 9);
    std::vector<unsigned char> image = homebrew_image(0x80000, 10);
    struct Case {
        const char* name;
        QStringList arguments;
        QString printed;
    };
    const Case cases[] = {
        {"a backup named like an option", {"flash", "image.ngc", "--backup-to=-x.ngc"}, "orvik-cart flash ./-x.ngc"},
        {"a backup's name with a newline", {"flash", "image.ngc", "--backup-to=two\nlines.ngc"},
         "orvik-cart flash $'two\\x0alines.ngc'"},
        {"a quote and a space", {"flash", "image.ngc", "--backup-to=it's mine.ngc"},
         "orvik-cart flash 'it'\\''s mine.ngc'"},
        {"a save's backup named like an option", {"restore-save", "game.ngf", "--backup-to=-game-backup.ngf"},
         "orvik-cart restore-save ./-game-backup.ngf"},
    };
    put("image.ngc", bytes(image));
    put("game.ngf", save_bytes({{0x200400, std::vector<unsigned char>(0x100, 0x77)},
                                {0x210000, std::vector<unsigned char>(0x100, 0x88)}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Block 1 does not take its program, after block 0 is written.
        auto reader = mount(before, {"--program-fails", "0x10000"});
        MOUNT_OR_SKIP(reader);
        const ProcessRun run = this->run(*reader, c.arguments);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_EQ(printed_restore(run.err), c.printed) << run.err.toStdString();
        expect_put_back(std::move(reader), printed_restore(run.err), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, EndingsTest, ::testing::Values(Form::Files, Form::Disk),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             return std::string(info.param == Form::Files ? "Files" : "Disk");
                         });

}  // namespace
}  // namespace orvik::test
