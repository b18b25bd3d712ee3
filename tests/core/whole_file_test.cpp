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

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "files/same_file.h"
#include "files/whole_file.h"

namespace orvik::test {
namespace {

namespace fs = std::filesystem;
using files::WholeFile;

// Gives each test an empty folder of its own. Tests compare entries() with a full list of names,
// so a stray temporary file fails them as surely as wrong contents do.
class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps concurrent runs apart. Should it collide, create_directory
        // returns false and the test fails instead of working in a folder with old files in it.
        folder = fs::temp_directory_path() / ("orvik-whole-file-" + std::to_string(std::random_device()()));
        ASSERT_TRUE(fs::create_directory(folder));
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string at(const std::string& name) const { return (folder / name).u8string(); }
    void put(const std::string& name, const std::string& text) const
    {
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before the caller goes on.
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
        // A directory is iterated in no fixed order; sorting lets the result be compared with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

const std::string kImage = "the image, whole";

TEST_F(WholeFileTest, ANewFileHoldsTheBytesAndNothingElseIsLeft)
{
    // Both modes must behave alike when the name is free. The file is removed at the end of each
    // pass so that the second one starts with a free name too.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        WholeFile file(at("image.ngc"), replace);
        // No open() comes first here, so commit has to open the file by itself.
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

    // Without leave to replace, a file and a folder both count as a taken name, and open() already
    // says so before any bytes are offered.
    for (const std::string name : {"image.ngc", "folder.ngc"}) {
        SCOPED_TRACE(name);
        WholeFile kept(at(name), false);
        EXPECT_FALSE(kept.open());
        EXPECT_TRUE(kept.name_taken());
    }
    EXPECT_EQ(contents("image.ngc"), "older");

    WholeFile folder_kept(at("folder.ngc"), true);
    EXPECT_FALSE(folder_kept.commit(kImage.data(), kImage.size()));
    // Replacing was allowed, so the refusal is not reported as a taken name; the folder is refused
    // for what it is.
    EXPECT_FALSE(folder_kept.name_taken());
    EXPECT_TRUE(fs::is_directory(folder / "folder.ngc"));
    EXPECT_EQ(entries(), before);

    WholeFile replaced(at("image.ngc"), true);
    ASSERT_TRUE(replaced.commit(kImage.data(), kImage.size())) << replaced.error().text();
    EXPECT_EQ(contents("image.ngc"), kImage);
    EXPECT_EQ(entries(), before);
}

// A replace takes a file or a link, never what is neither: a device (the
// system's null device among them), a pipe, a socket, a folder.
TEST_F(WholeFileTest, AReplaceTakesOnlyAFileOrALink)
{
    struct Kept {
        std::string path;
        std::string said;
    };
    // Each entry pairs a path with the exact reason that error() must give for it.
    std::vector<Kept> kept = {{at("folder.ngc"), "it is a folder"}};
    fs::create_directory(folder / "folder.ngc");
#ifdef _WIN32
    kept.push_back({"NUL", "it is a character device"});
    const std::string pipe = "\\\\.\\pipe\\orvik-whole-file-" + std::to_string(GetCurrentProcessId());
    // A named pipe exists only while a handle to an instance of it is open, so this one is closed
    // after the checks.
    const HANDLE served = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 4, 512, 512, 0, nullptr);
    ASSERT_NE(served, INVALID_HANDLE_VALUE);
    kept.push_back({pipe, "it is a pipe"});
#else
    ASSERT_EQ(::mkfifo(at("fifo.ngc").c_str(), 0600), 0);
    kept.push_back({at("fifo.ngc"), "it is a FIFO"});
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = at("socket.ngc");
    // The strict comparison leaves room for a terminating zero. copy() adds none; it comes from
    // the zero-initialised address.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    socket_path.copy(address.sun_path, socket_path.size());
    // Binding is what creates the name in the folder, so the socket needs neither to listen nor to
    // be connected.
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    kept.push_back({socket_path, "it is a socket"});
    // As /dev/null is, where this machine lets a test make one.
    if (::mknod(at("null.ngc").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        kept.push_back({at("null.ngc"), "it is a character device"});
#endif
    for (const Kept& what : kept) {
        SCOPED_TRACE(what.path);
        WholeFile file(what.path, true);
        EXPECT_FALSE(file.open());
        EXPECT_TRUE(file.not_replaceable());
        EXPECT_FALSE(file.name_taken());
        EXPECT_EQ(file.error().text(), what.said);
    }
#ifdef _WIN32
    CloseHandle(served);
#else
    struct stat found {};
    // lstat looks at the name itself without opening it; opening a FIFO could block until another
    // process opens the other end.
    ASSERT_EQ(::lstat(at("fifo.ngc").c_str(), &found), 0);
    EXPECT_TRUE(S_ISFIFO(found.st_mode));
    ::close(socket);
#endif
    EXPECT_TRUE(fs::is_directory(folder / "folder.ngc"));
}

#ifndef _WIN32
// What comes to have the name between the open and the rename is looked at again.
TEST_F(WholeFileTest, AFifoThatAppearsBeforeTheRenameIsKept)
{
    put("image.ngc", "older");
    WholeFile file(at("image.ngc"), true);
    // This open succeeds because the name still belongs to a regular file, which leaves commit as
    // the only step that can notice the FIFO put there below.
    ASSERT_TRUE(file.open()) << file.error().text();
    fs::remove(folder / "image.ngc");
    ASSERT_EQ(::mkfifo(at("image.ngc").c_str(), 0600), 0);
    EXPECT_FALSE(file.commit(kImage.data(), kImage.size()));
    EXPECT_TRUE(file.not_replaceable());
    struct stat found {};
    ASSERT_EQ(::lstat(at("image.ngc").c_str(), &found), 0);
    EXPECT_TRUE(S_ISFIFO(found.st_mode));
    // The WholeFile is still alive here, so the failed commit itself, not the destructor, must
    // have left no temporary behind.
    EXPECT_EQ(entries(), std::vector<std::string>{"image.ngc"});
}
#endif

// Two paths are the same file when they lead to the same object on disk, whatever their spelling.
// Equal contents do not count, which is why other.ngc gets the same bytes as image.ngc.
TEST_F(WholeFileTest, SameFileAcrossNamesAndLinks)
{
    put("image.ngc", kImage);
    put("other.ngc", kImage);
    fs::create_hard_link(folder / "image.ngc", folder / "second-name.ngc");
    EXPECT_TRUE(files::same_file(at("image.ngc"), at("image.ngc")));
    EXPECT_TRUE(files::same_file(at("image.ngc"), (folder / "." / "image.ngc").u8string()));
    EXPECT_TRUE(files::same_file(at("second-name.ngc"), at("image.ngc")));
    EXPECT_FALSE(files::same_file(at("other.ngc"), at("image.ngc"))) << "the same bytes are another file";
    EXPECT_FALSE(files::same_file(at("missing.ngc"), at("image.ngc")));
    // A path with nothing behind it has no identity to compare, so it does not even match itself.
    EXPECT_FALSE(files::same_file(at("missing.ngc"), at("missing.ngc")));
#ifndef _WIN32
    fs::create_symlink(folder / "image.ngc", folder / "link.ngc");
    EXPECT_TRUE(files::same_file(at("link.ngc"), at("image.ngc")));
#endif
}

TEST_F(WholeFileTest, ANameTakenWhileTheBytesAreWrittenIsKept)
{
    WholeFile file(at("image.ngc"), false);
    ASSERT_TRUE(file.open()) << file.error().text();
    // The name was free at open() and is taken only now, so a check made at open() alone would let
    // commit overwrite this file.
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
            // The inner block ends the object's life without a commit, so its destructor has to
            // discard whatever open() made.
            WholeFile file(at("image.ngc"), replace);
            ASSERT_TRUE(file.open()) << file.error().text();
        }
        EXPECT_TRUE(entries().empty());
    }
    // The parent folder does not exist. commit must fail with a reason, and the empty listing
    // below shows that it did not create the folder either.
    WholeFile nowhere(at("missing/image.ngc"), true);
    EXPECT_FALSE(nowhere.commit(kImage.data(), kImage.size()));
    EXPECT_FALSE(nowhere.error().text().empty());
    EXPECT_TRUE(entries().empty());
}

#ifndef _WIN32
// Runs four cases: a link to a real file and a link to nothing, each with and without leave to
// replace. Commit succeeds exactly when replacing is allowed, and in no case may it write through
// the link.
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
            // Removing a symbolic link leaves its target alone, so victim is still there for the
            // next pass.
            fs::remove(folder / "image.ngc");
        }
    }
}

mode_t permissions_of(const fs::path& path)
{
    // Starts zeroed, so a failed lstat yields 0, which matches neither 0640 nor 0600 in the test
    // below.
    struct stat status {};
    ::lstat(path.c_str(), &status);
    // Drops the file type and keeps the permission bits together with set-user-ID, set-group-ID
    // and sticky.
    return status.st_mode & 07777;
}

TEST_F(WholeFileTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsPermissions)
{
    // The mask belongs to the whole process, not to this test; umask returns the old one, which
    // the last statement puts back.
    const mode_t before = ::umask(027);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        WholeFile file(at("new.ngc"), replace);
        ASSERT_TRUE(file.commit(kImage.data(), kImage.size())) << file.error().text();
        // An ordinary new file asks for 0666, and clearing the bits of 027 leaves 0640. A
        // temporary file's private 0600 carried over to the final name would fail here.
        EXPECT_EQ(permissions_of(folder / "new.ngc"), 0640u);
        fs::remove(folder / "new.ngc");
    }
    put("private.ngc", "older");
    ASSERT_EQ(::chmod((folder / "private.ngc").c_str(), 0600), 0);
    WholeFile replaced(at("private.ngc"), true);
    ASSERT_TRUE(replaced.commit(kImage.data(), kImage.size())) << replaced.error().text();
    // 0600 differs from the 0640 that the mask would give, so this tells kept permissions from
    // freshly made ones.
    EXPECT_EQ(permissions_of(folder / "private.ngc"), 0600u);
    ::umask(before);
}
#endif

}  // namespace
}  // namespace orvik::test
