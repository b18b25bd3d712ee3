// Files a person hands the tool to read: only plain files, read to a limit,
// and nothing that could make the open wait.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "files/input_file.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

class InputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-input-file-" + std::to_string(std::random_device()()));
        ASSERT_TRUE(fs::create_directory(folder));
        std::ofstream(folder / "list.tsv", std::ios::binary) << "0123456789";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Whether the file could be read, what came and why not, ended with a
    // clear failure where the read does not return in time.
    bool read(const fs::path& path, std::size_t limit)
    {
        auto done = std::async(std::launch::async,
                               [&] { return files::read_input_file(path.u8string(), limit, &bytes, &error); });
        if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << path << " did not return";
            std::_Exit(1);
        }
        return done.get();
    }

    fs::path folder;
    std::string bytes;
    platform::Error error;
};

TEST_F(InputFileTest, APlainFileIsReadToOneByteBeyondTheLimit)
{
    ASSERT_TRUE(read(folder / "list.tsv", 100));
    EXPECT_EQ(bytes, "0123456789");
    ASSERT_TRUE(read(folder / "list.tsv", 4));
    EXPECT_EQ(bytes, "01234") << "one byte more than the limit tells the file is larger";
}

TEST_F(InputFileTest, WhatIsNotAPlainFileIsRefusedAtOnce)
{
    EXPECT_FALSE(read(folder / "missing.tsv", 100));
    EXPECT_FALSE(error.text().empty());
    error = {};
    EXPECT_FALSE(read(folder, 100));
    EXPECT_FALSE(error.text().empty()) << "a folder";
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const fs::path& path : {folder / "pipe", fs::path("/dev/zero"), fs::path("/dev/tty")}) {
        SCOPED_TRACE(path);
        if (!fs::exists(path))
            continue;
        error = {};
        EXPECT_FALSE(read(path, 100));
        if (error.kind() == platform::Error::Kind::Message) {
            EXPECT_EQ(error.text(), "not a regular file");
        }
    }
#endif
}

}  // namespace
}  // namespace orvik::test
