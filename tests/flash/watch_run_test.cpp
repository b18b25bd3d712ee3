// A watch against the in-process simulated reader, each new build written by
// the test from inside the watch's own reports, so nothing depends on which
// thread runs first: only the blocks that changed are written, a build that
// is not whole yet is waited out, a swapped cartridge ends the watch with
// nothing written, and a stop ends it between writes at once and during one
// after the block in progress.
#include <QFile>
#include <QSaveFile>

#include <functional>
#include <set>

#include "runs/watch_run.h"
#include "tests/flash/flash_fixture.h"

namespace orvik::test {
namespace {

using flash::FlashStatus;
using flash::ImageWait;
using Kind = sim::FlashEvent::Kind;

constexpr std::uint32_t kBlock = 0x10000;

struct WatchRecorder : flash::WatchObserver {
    void entry(const Entry&) override {}
    void block(std::uint32_t address) override { block_address = address; }
    void progress(RunPhase phase, std::uint64_t, std::uint64_t) override
    {
        if (on_step && (phase == RunPhase::Erasing || phase == RunPhase::Writing || phase == RunPhase::ReadingBack))
            on_step(block_address, phase);
    }
    bool stop_requested() override { return stop; }
    void image_waited(const ImageWait& wait) override
    {
        waits.push_back(wait);
        if (on_waited)
            on_waited(wait);
    }
    void rewriting(std::uint32_t) override {}
    void rewritten(const flash::FlashOutcome& outcome) override
    {
        outcomes.push_back(outcome);
        if (on_rewritten)
            on_rewritten(outcome);
    }

    std::uint32_t block_address = 0;
    bool stop = false;
    std::vector<ImageWait> waits;
    std::vector<flash::FlashOutcome> outcomes;
    std::function<void(const ImageWait&)> on_waited;
    std::function<void(const flash::FlashOutcome&)> on_rewritten;
    std::function<void(std::uint32_t, RunPhase)> on_step;
};

// The blocks erased, and the blocks programmed, by cartridge address.
struct Changes {
    std::set<std::uint32_t> erased;
    std::set<std::uint32_t> programmed;
};

Changes changes_in(const sim::FlashLog& log)
{
    Changes changes;
    for (const sim::FlashEvent& event : log.events()) {
        if (event.kind == Kind::Erase)
            changes.erased.insert(event.address);
        if (event.kind == Kind::Program)
            changes.programmed.insert(event.address & ~(kBlock - 1));
    }
    return changes;
}

// build with the bytes of one block changed: erased (a bit from 0 to 1) or only programmed.
std::vector<unsigned char> changed(std::vector<unsigned char> build, std::uint32_t block, bool needs_erase)
{
    if (needs_erase)
        build[block + 0x10] = static_cast<unsigned char>(~build[block + 0x10]);
    else
        build[block + 0x8000] = 0x5a;  // 0xFF in a homebrew image
    return build;
}

// Every command sequence reached the chips whole.
void expect_whole_sequences(const sim::ReaderModel& reader)
{
    EXPECT_EQ(reader.flash_log().count(Kind::Broken), 0u);
}

class WatchRunTest : public FlashFixture {
protected:
    // The image as a build tool that moves its output into place leaves it: never seen half-written.
    void save_build(const std::vector<unsigned char>& build)
    {
        QSaveFile file(path("game.ngc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(build));
        ASSERT_TRUE(file.commit());
    }

    // The first write of build, then the watch after it.
    flash::WatchOutcome write_and_watch(const std::vector<unsigned char>& build,
                                        const std::function<void()>& before_watch = {})
    {
        save_build(build);
        request.image = path("game.ngc");
        request.backup = path("before.ngc");
        first = flash::run_flash(request, recorder);
        EXPECT_EQ(first.status, FlashStatus::Written);
        if (before_watch)
            before_watch();
        return flash::watch_image({request, std::chrono::milliseconds(0)}, first, recorder);
    }

    flash::FlashRequest request;
    flash::FlashOutcome first;
    WatchRecorder recorder;
};

TEST_F(WatchRunTest, EachBuildIsWrittenOnlyWhereItChanged)
{
    const std::vector<unsigned char> before = cartridge_image(0x80000);
    auto reader = insert_cartridge({before, k4Mbit});
    const std::vector<unsigned char> one = homebrew_image(0x60000);
    const std::vector<std::vector<unsigned char>> builds = {changed(one, 2 * kBlock, true),
                                                            changed(changed(one, 2 * kBlock, true), 4 * kBlock, false)};
    const Changes expected[] = {{{2 * kBlock}, {2 * kBlock}}, {{}, {4 * kBlock}}};
    std::vector<Changes> seen;
    sim::FlashLog::Mark mark;
    recorder.on_rewritten = [&](const flash::FlashOutcome& outcome) {
        seen.push_back(changes_in(reader->flash_log_since(mark)));
        EXPECT_EQ(outcome.status, FlashStatus::Written);
        EXPECT_EQ(outcome.backup, path("before.ngc")) << "the first write's backup is the only one";
        if (outcome.status != FlashStatus::Written || seen.size() == builds.size())
            recorder.stop = true;
        else
            save_build(builds[seen.size()]);
    };
    const flash::WatchOutcome outcome = write_and_watch(one, [&] {
        reader->flash_log_since(mark);
        save_build(builds[0]);
    });

    EXPECT_TRUE(outcome.stopped_waiting);
    EXPECT_EQ(outcome.writes, 2);
    ASSERT_EQ(seen.size(), 2u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i + 2);
        EXPECT_EQ(seen[i].erased, expected[i].erased);
        EXPECT_EQ(seen[i].programmed, expected[i].programmed);
    }
    std::vector<unsigned char> now = before;
    std::copy(builds.back().begin(), builds.back().end(), now.begin());
    EXPECT_TRUE(cartridge_of(*reader) == now) << "the last build, and past it what the cartridge held";
    EXPECT_TRUE(contents("before.ngc") == bytes(before));
    EXPECT_EQ(entries(), (QStringList{"before.ngc", "game.ngc"}));
    expect_whole_sequences(*reader);
}

// What the image holds on the way to a build is not written: the build is,
// once it is there.
TEST_F(WatchRunTest, ABuildNotYetWholeIsWaitedOut)
{
    // The program starts in the second block, so a build cut before it is no program yet.
    std::vector<unsigned char> build = homebrew_image(0x40000, 2);
    for (int i = 0; i < 4; ++i)
        build[0x1c + i] = static_cast<unsigned char>(0x210000 >> (8 * i));
    const struct {
        const char* name;
        std::function<void()> step;  // the first step of the build
        ImageWait::Why why;
    } cases[] = {
        {"cut before the program starts", [&] { save_build({build.begin(), build.begin() + 0x8000}); },
         ImageWait::Why::NotAProgram},
        {"removed for the build", [&] { ASSERT_TRUE(QFile::remove(path("game.ngc"))); }, ImageWait::Why::Unreadable},
        {"emptied", [&] { save_build({}); }, ImageWait::Why::Empty},
        {"a save file in its place", [&] { save_build({0x53, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}); },
         ImageWait::Why::SaveFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("before.ngc"));
        recorder = WatchRecorder();
        auto reader = insert_cartridge({cartridge_image(0x80000), k4Mbit});
        recorder.on_waited = [&](const ImageWait&) { save_build(build); };
        recorder.on_rewritten = [&](const flash::FlashOutcome&) { recorder.stop = true; };
        const flash::WatchOutcome outcome = write_and_watch(homebrew_image(0x40000, 1), c.step);

        ASSERT_EQ(recorder.waits.size(), 1u);
        EXPECT_EQ(recorder.waits[0].why, c.why);
        if (c.why == ImageWait::Why::NotAProgram) {
            EXPECT_EQ(recorder.waits[0].check.faults, std::vector<flash::ImageFault>{flash::ImageFault::StartPastImage});
        }
        EXPECT_EQ(outcome.writes, 1) << "the whole build alone";
        EXPECT_TRUE(std::equal(build.begin(), build.end(), cartridge_of(*reader).begin()));
        expect_whole_sequences(*reader);
        sim.detach('E');
    }
}

TEST_F(WatchRunTest, ASwappedCartridgeEndsTheWatchWithNothingWritten)
{
    const std::vector<unsigned char> build = homebrew_image(0x40000);
    insert_cartridge({cartridge_image(0x80000), k4Mbit});
    const std::vector<unsigned char> other = cartridge_image(0x80000, 0x55aa);
    std::shared_ptr<sim::ReaderModel> swapped;
    const flash::WatchOutcome outcome = write_and_watch(build, [&] {
        sim.detach('E');
        swapped = insert_cartridge({other, k4Mbit});
        save_build(changed(build, kBlock, true));
    });

    EXPECT_FALSE(outcome.stopped_waiting);
    EXPECT_EQ(outcome.writes, 0);
    EXPECT_EQ(outcome.last.status, FlashStatus::CartridgeChanged);
    EXPECT_EQ(outcome.last.offset, 0x20u) << "the other game's number, the first byte of its header that differs";
    EXPECT_FALSE(outcome.last.changes_began);
    EXPECT_TRUE(cartridge_of(*swapped) == other);
    EXPECT_EQ(swapped->flash_log().count(Kind::Erase) + swapped->flash_log().count(Kind::Program), 0u);
}

TEST_F(WatchRunTest, AStopDuringAWriteFinishesTheBlockInProgress)
{
    const std::vector<unsigned char> build = homebrew_image(0x40000);
    auto reader = insert_cartridge({cartridge_image(0x80000), k4Mbit});
    const std::vector<unsigned char> next = changed(changed(build, kBlock, true), 2 * kBlock, true);
    const flash::WatchOutcome outcome = write_and_watch(build, [&] {
        // Asked while the new build's first block is being written.
        recorder.on_step = [&](std::uint32_t block, RunPhase step) {
            if (block == kBlock && step == RunPhase::Writing)
                recorder.stop = true;
        };
        save_build(next);
    });

    EXPECT_FALSE(outcome.stopped_waiting);
    EXPECT_EQ(outcome.last.status, FlashStatus::Stopped);
    EXPECT_EQ(outcome.last.half_written(), nullptr);
    const std::vector<unsigned char> now = cartridge_of(*reader);
    EXPECT_TRUE(std::equal(next.begin(), next.begin() + 2 * kBlock, now.begin())) << "the block in progress, written";
    EXPECT_TRUE(std::equal(build.begin() + 2 * kBlock, build.end(), now.begin() + 2 * kBlock))
        << "the next block as the last build left it";
    expect_whole_sequences(*reader);
}

}  // namespace
}  // namespace orvik::test
