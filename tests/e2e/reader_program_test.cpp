// orvik-reader-sim as a program: mounting, refusing, unmounting.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/mounted_reader.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string output;
};

// Runs the simulator through a shell, with standard error merged into the output. The arguments go
// unquoted, so the shell splits " --serial 123" into two words and an empty string gives none. The
// status is -1 when the pipe cannot be opened or the shell does not exit normally.
Outcome run(const std::string& arguments)
{
    const std::string command = std::string(ORVIK_READER_SIM) + " " + arguments + " 2>&1";
    Outcome outcome{-1, {}};
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            outcome.output += buffer;
        const int status = ::pclose(pipe);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return outcome;
}

TEST(ReaderProgram, UnmountsCleanlyOnInterruptAndTermination)
{
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The signal ends the reader, so each pass mounts a new one.
        MountedReader reader({});
        if (!reader.mounted())
            GTEST_SKIP() << reader.why();
        EXPECT_TRUE(fs::exists(reader.mount_point() + "/O-DRIVER.DMP"));
        std::ifstream label(reader.mount_point() + "/.windows-label");
        std::string first;
        std::getline(label, first);
        EXPECT_EQ(first, "NGPREADER");
        // An open file can keep the mount busy, so it is closed before the reader is told to stop.
        label.close();
        EXPECT_EQ(reader.stop(signal), 0);
        EXPECT_FALSE(reader.is_mounted());
    }
}

TEST(ReaderProgram, RefusesWhatItCannotUse)
{
    const fs::path folder = fs::temp_directory_path() / "orvik-sim-refusal";
    fs::create_directories(folder / "full");
    std::ofstream(folder / "full" / "file") << "x";
    const std::string full = (folder / "full").string();
    struct Case {
        std::string arguments;
        std::string says;
    };
    // The option cases name the non-empty folder too, so their own message has to appear although
    // the mount point is unusable as well.
    const Case cases[] = {
        {full, "is not empty"},
        {(folder / "missing").string(), "is not a folder"},
        {"", "give exactly one mount point"},
        {full + " --board nonsense", "unknown board model"},
        {full + " --frobnicate", "unknown option --frobnicate"},
        {full + " --serial 123", "even number"},
        {full + " --mask-rom --flash-id 98,2f,00,83", "--flash-id is for flash cartridges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: orvik-reader-sim MOUNTPOINT"), std::string::npos);
    // EXPECT checks do not return from the test, so this is reached after a failed case too.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orvik::test
