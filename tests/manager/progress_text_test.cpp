// The words beside the progress bar, and the time left from a phase's pace.
#include <gtest/gtest.h>

#include "manager/progress_text.h"

namespace orvik::manager {
namespace {

using namespace std::chrono_literals;

TEST(ProgressTextTest, PhasesBytesAndTimeLeft)
{
    struct Case {
        RunPhase phase;
        std::uint64_t done, total;
        std::optional<std::chrono::seconds> left;
        const char* text;
    };
    // Times are rounded to the nearest minute, 150 s (2.5 min) to 3 and 61 s to 1, while 0 s is
    // shown as 1 s. The Steps phase shows neither amounts nor time, even with 9 of 100 done.
    const Case cases[] = {
        {RunPhase::Steps, 9, 100, std::nullopt, "Asking the reader…"},
        {RunPhase::Reading, 0, 0x200000, std::nullopt, "Reading the cartridge: 0 KiB of 2.0 MiB"},
        {RunPhase::Reading, 0x180000, 0x200000, 3s, "Reading the cartridge: 1.5 MiB of 2.0 MiB, about 3 s left"},
        {RunPhase::Verifying, 0x40000, 0x80000, 0s, "Reading it again to compare: 256 KiB of 512 KiB, about 1 s left"},
        {RunPhase::Erasing, 0x10000, 0x400000, 150s, "Erasing: 64 KiB of 4.0 MiB, about 3 min left"},
        {RunPhase::Writing, 0x200000, 0x400000, 61s, "Writing: 2.0 MiB of 4.0 MiB, about 1 min left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressText(c.phase, c.done, c.total, c.left).toStdString(), c.text);
}

TEST(ProgressTextTest, TimeLeftFollowsThePaceSinceThePhaseBegan)
{
    TimeLeft left;
    const auto start = TimeLeft::Clock::now();
    left.restart(start);
    EXPECT_FALSE(left.estimate(100, 1000, start + 100ms)) << "too early to tell";
    EXPECT_FALSE(left.estimate(0, 1000, start + 5s)) << "nothing moved yet";
    // 250 in 2 s is 125 a second, so the remaining 750 take 6 s.
    EXPECT_EQ(left.estimate(250, 1000, start + 2s), 6s);
    EXPECT_FALSE(left.estimate(1000, 1000, start + 2s)) << "done";
    left.restart(start + 10s);
    // Counted from the restart, 500 took 1 s and the other 500 take 1 s more. Counted from the
    // first start, it would be 11 s.
    EXPECT_EQ(left.estimate(500, 1000, start + 11s), 1s) << "a new phase keeps its own pace";
}

}  // namespace
}  // namespace orvik::manager
