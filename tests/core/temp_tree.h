// A temporary folder tree for the Linux backend's tests, removed again with
// everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvik::test {

// Each instance owns one fresh directory, and copying is deleted because two owners would both
// remove it. Paths passed to write, link and read must be relative: joining an absolute one would
// replace root_ altogether.
class TempTree {
public:
    TempTree()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a named,
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvik-test-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    ~TempTree() { std::filesystem::remove_all(root_); }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }

    void write(const std::filesystem::path& relative, const std::string& text) const
    {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    void link(const std::filesystem::path& relative, const std::filesystem::path& target) const
    {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The target is stored as given, so a relative one is resolved from the link's own folder,
        // not from root_.
        std::filesystem::create_directory_symlink(target, root_ / relative);
    }
    std::string read(const std::filesystem::path& relative) const
    {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path root_;
};

}  // namespace orvik::test
