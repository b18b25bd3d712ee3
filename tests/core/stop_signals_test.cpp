// The command line's stop requests, as the system delivers them: each is
// counted and told to the notice at once, on a thread of the notice's own;
// a hangup is one request however often it comes, and is none where the
// command was started to outlive its terminal (nohup). On Windows, the
// console's events; a close holds the process until the run has ended.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include "cli/stop_signals.h"

namespace orvik::test {
namespace {

using cli::StopSignals;
using namespace std::chrono_literals;

// What the notice heard, and on which thread.
struct Heard {
    std::mutex mutex;
    std::condition_variable told;
    std::vector<int> counts;
    std::vector<std::thread::id> threads;

    void hear(int count)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        counts.push_back(count);
        threads.push_back(std::this_thread::get_id());
        told.notify_all();
    }
    // Waits until the notice has heard so many requests.
    bool heard(std::size_t many)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return told.wait_for(lock, 60s, [&] { return counts.size() >= many; });
    }
};

#ifndef _WIN32

// To the process, as a terminal or kill(1) sends them.
void send(int signal)
{
    ::kill(::getpid(), signal);
}

TEST(StopSignalsTest, EachRequestIsCountedAndToldAtOnceOnAThreadOfItsOwn)
{
    const StopSignals stop;
    Heard heard;
    stop.on_request([&](int count) { heard.hear(count); });
    EXPECT_FALSE(stop.requested());
    send(SIGHUP);
    ASSERT_TRUE(heard.heard(1));
    send(SIGHUP);  // a closed terminal may send it twice
    EXPECT_EQ(stop.requests(), 1);
    send(SIGINT);
    ASSERT_TRUE(heard.heard(2));
    send(SIGTERM);
    ASSERT_TRUE(heard.heard(3));
    EXPECT_TRUE(stop.requested());
    EXPECT_EQ(stop.requests(), 3);
    const std::lock_guard<std::mutex> lock(heard.mutex);
    EXPECT_EQ(heard.counts, (std::vector<int>{1, 2, 3}));
    for (const std::thread::id thread : heard.threads)
        EXPECT_NE(thread, std::this_thread::get_id()) << "not on the thread the run may hold in a request";
}

TEST(StopSignalsTest, ABrokenPipeIsAStopAndTheWriteFails)
{
    const StopSignals stop;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    EXPECT_EQ(::write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[1]);
    EXPECT_TRUE(stop.requested());
    EXPECT_EQ(stop.requests(), 1);
}

TEST(StopSignalsTest, AHangupIgnoredWhenTheCommandStartedStaysIgnored)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        const StopSignals stop;
        send(SIGHUP);
        // A request that would come would come before this one.
        send(SIGINT);
        Heard heard;
        stop.on_request([&](int count) { heard.hear(count); });
        while (!stop.requested())
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(stop.requests(), 1);
    }
    struct sigaction after {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(SIGHUP, &before, nullptr);
}

#else

TEST(StopSignalsTest, TheConsolesEventsAreStopRequests)
{
    Heard heard;
    std::future<bool> closed;
    {
        const StopSignals stop;
        stop.on_request([&](int count) { heard.hear(count); });
        EXPECT_TRUE(StopSignals::console_event(CTRL_C_EVENT));
        EXPECT_EQ(stop.requests(), 1);
        EXPECT_TRUE(StopSignals::console_event(CTRL_BREAK_EVENT));
        EXPECT_EQ(stop.requests(), 2);
        // The console closes: a request, and the handler holds the process
        // until the run is over, the StopSignals gone.
        closed = std::async(std::launch::async, [] { return StopSignals::console_event(CTRL_CLOSE_EVENT); });
        EXPECT_EQ(closed.wait_for(200ms), std::future_status::timeout) << "the close waits for the run";
        EXPECT_FALSE(StopSignals::console_event(0x1234)) << "an event it does not know is another handler's";
    }
    ASSERT_EQ(closed.wait_for(60s), std::future_status::ready);
    EXPECT_TRUE(closed.get());
    const std::lock_guard<std::mutex> lock(heard.mutex);
    EXPECT_EQ(heard.counts, (std::vector<int>{1, 2, 3})) << "the close told too";
}

#endif

}  // namespace
}  // namespace orvik::test
