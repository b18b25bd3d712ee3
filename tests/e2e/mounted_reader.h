// Runs a simulated reader on a temporary mount point for the length of a test,
// and removes mount and folders again, whatever the test did. The reader comes
// in two forms: its files served by orvik-reader-sim, or a whole disk served
// by orvik-disk-sim under a kernel file system (scripts/block-reader.sh).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace orvik::test {

class MountedReader {
public:
    enum class Form { Files, Disk };

    // Mounts the simulated reader with the given options. Check mounted()
    // afterwards; why() says what went wrong when it did not mount.
    explicit MountedReader(const std::vector<std::string>& options, Form form = Form::Files);
    ~MountedReader();
    MountedReader(const MountedReader&) = delete;
    MountedReader& operator=(const MountedReader&) = delete;

    bool mounted() const { return mounted_; }
    // Not mounted because this machine does not allow it (no FUSE, no loop
    // devices, no root), rather than because something failed.
    bool not_allowed_here() const { return not_allowed_; }
    const std::string& why() const { return why_; }
    const std::string& mount_point() const { return mount_point_; }
    // Stops the reader with the signal, sent to its process group times times
    // 20 ms apart while the reader lives, as an impatient user presses Ctrl-C
    // again; its exit status, or -1 if it had to be killed.
    int stop(int signal, int times = 1);
    bool is_mounted() const;

    // With the option "--hold-at TEXT": waits until the reader holds the
    // first operation whose log line begins with TEXT, and the tool with it;
    // false if none came while the reader lived.
    bool wait_until_held() const;
    // Lets the held operation, and the tool, go on.
    void release() const;
    // What the reader served after the held operation.
    std::vector<std::string> operations_since_held() const;

    // Every operation the reader served so far, a line each.
    std::vector<std::string> operations() const;
    // What the reader's program said on its standard output and error.
    std::string output() const;

    // Whether this machine can mount FUSE file systems at all.
    static bool fuse_usable(std::string& why);

private:
    bool ready() const;
    std::string release_path() const;

    Form form_;
    std::string folder_;
    std::string mount_point_;
    std::string log_path_;
    std::string output_path_;
    pid_t pid_ = -1;
    bool mounted_ = false;
    bool not_allowed_ = false;
    std::string why_;
};

}  // namespace orvik::test
