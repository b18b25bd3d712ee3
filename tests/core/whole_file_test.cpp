// A file written whole or not at all at exactly the name given: what it does
// with whatever already has the name, what it leaves behind, and the
// permissions a new file gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "files/whole_file.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using files::WholeFile;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-whole-file-" + std::to_string(std::random_device()()));
        ASSERT_TRUE(fs::create_directory(folder));
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string at(const std::string& name) const { return (folder / name).u8string(); }
    void put(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string contents(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Everything in the folder, hidden temporaries included.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().u8string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

const std::string kImage = "the image, whole";

TEST_F(WholeFileTest, ANewFileHoldsTheBytesAndNothingElseIsLeft)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        WholeFile file(at("image.ngc"), replace);
        ASSERT_TRUE(file.commit(kImage.data(), kImage.size())) << file.error().text();
        EXPECT_EQ(contents("image.ngc"), kImage);
        EXPECT_EQ(entries(), std::vector<std::string>{"image.ngc"});
        fs::remove(folder / "image.ngc");
    }
}

TEST_F(WholeFileTest, WhatHasTheNameIsKeptUnlessItMayBeReplaced)
{
    put("image.ngc", "older");
    fs::create_directory(folder / "folder.ngc");
    const auto before = entries();

    for (const std::string name : {"image.ngc", "folder.ngc"}) {
        SCOPED_TRACE(name);
        WholeFile kept(at(name), false);
        EXPECT_FALSE(kept.open());
        EXPECT_TRUE(kept.name_taken());
    }
    EXPECT_EQ(contents("image.ngc"), "older");

    WholeFile folder_kept(at("folder.ngc"), true);
    EXPECT_FALSE(folder_kept.commit(kImage.data(), kImage.size()));
    EXPECT_FALSE(folder_kept.name_taken());
    EXPECT_TRUE(fs::is_directory(folder / "folder.ngc"));
    EXPECT_EQ(entries(), before);

    WholeFile replaced(at("image.ngc"), true);
    ASSERT_TRUE(replaced.commit(kImage.data(), kImage.size())) << replaced.error().text();
    EXPECT_EQ(contents("image.ngc"), kImage);
    EXPECT_EQ(entries(), before);
}

TEST_F(WholeFileTest, ANameTakenWhileTheBytesAreWrittenIsKept)
{
    WholeFile file(at("image.ngc"), false);
    ASSERT_TRUE(file.open()) << file.error().text();
    put("image.ngc", "written meanwhile");
    EXPECT_FALSE(file.commit(kImage.data(), kImage.size()));
    EXPECT_TRUE(file.name_taken());
    EXPECT_EQ(contents("image.ngc"), "written meanwhile");
    EXPECT_EQ(entries(), std::vector<std::string>{"image.ngc"});
}

TEST_F(WholeFileTest, AFileThatNeverGetsItsNameLeavesNothing)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        {
            WholeFile file(at("image.ngc"), replace);
            ASSERT_TRUE(file.open()) << file.error().text();
        }
        EXPECT_TRUE(entries().empty());
    }
    WholeFile nowhere(at("missing/image.ngc"), true);
    EXPECT_FALSE(nowhere.commit(kImage.data(), kImage.size()));
    EXPECT_FALSE(nowhere.error().text().empty());
    EXPECT_TRUE(entries().empty());
}

#ifndef _WIN32
TEST_F(WholeFileTest, ALinkIsReplacedItselfNeverWhatItLeadsTo)
{
    put("victim", "precious");
    for (const std::string target : {"victim", "nowhere"}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(target + (replace ? ", replace" : ""));
            fs::create_symlink(folder / target, folder / "image.ngc");
            WholeFile file(at("image.ngc"), replace);
            EXPECT_EQ(file.commit(kImage.data(), kImage.size()), replace) << file.error().text();
            EXPECT_EQ(file.name_taken(), !replace);
            EXPECT_EQ(fs::is_symlink(folder / "image.ngc"), !replace);
            if (replace) {
                EXPECT_EQ(contents("image.ngc"), kImage);
            }
            EXPECT_EQ(contents("victim"), "precious");
            EXPECT_FALSE(fs::exists(folder / "nowhere")) << "a link that led nowhere made nothing there";
            EXPECT_EQ(entries(), (std::vector<std::string>{"image.ngc", "victim"}));
            fs::remove(folder / "image.ngc");
        }
    }
}

mode_t permissions_of(const fs::path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST_F(WholeFileTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsPermissions)
{
    const mode_t before = ::umask(027);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        WholeFile file(at("new.ngc"), replace);
        ASSERT_TRUE(file.commit(kImage.data(), kImage.size())) << file.error().text();
        EXPECT_EQ(permissions_of(folder / "new.ngc"), 0640u);
        fs::remove(folder / "new.ngc");
    }
    put("private.ngc", "older");
    ASSERT_EQ(::chmod((folder / "private.ngc").c_str(), 0600), 0);
    WholeFile replaced(at("private.ngc"), true);
    ASSERT_TRUE(replaced.commit(kImage.data(), kImage.size())) << replaced.error().text();
    EXPECT_EQ(permissions_of(folder / "private.ngc"), 0600u);
    ::umask(before);
}
#endif

}  // namespace
}  // namespace orvik::test
