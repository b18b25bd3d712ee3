/*
 * Starts a simulated reader as a child process and takes it down again with its mount and its
 * temporary folder. The constructor forks the program and polls until the drive is ready or the
 * child has ended; the destructor stops the child, unmounts what is left and only then deletes.
 * Test and child share files in that folder: the child's log and output, which the queries read
 * anew on each call, and the file by which release() ends a hold.
 */
#include "tests/e2e/mounted_reader.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace orvik::test {

namespace fs = std::filesystem;

namespace {

// block-reader.sh's answer where the machine does not allow its mounts.
constexpr int kNotAllowed = 77;

// Asks done first, so a condition that already holds costs no sleep, and does not ask again once
// it was true. Callers rely on that: their waitpid reports an ended child only once.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

bool MountedReader::fuse_usable(std::string& why)
{
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        why = std::string("/dev/fuse: ") + std::strerror(errno);
        return false;
    }
    return true;
}

MountedReader::MountedReader(const std::vector<std::string>& options, Form form) : form_(form)
{
    std::string pattern = (fs::temp_directory_path() / "orvik-reader-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    mount_point_ = folder_ + "/mnt";
    log_path_ = folder_ + "/operations.log";
    output_path_ = folder_ + "/output.txt";
    fs::create_directory(mount_point_);
    // Both forms need /dev/fuse. Returning here leaves pid_ at -1, so the destructor has no child
    // to stop and just removes the folder.
    if (!fuse_usable(why_)) {
        not_allowed_ = true;
        return;
    }

    const char* program = form == Form::Files ? ORVIK_READER_SIM : ORVIK_BLOCK_READER;
    std::vector<std::string> arguments = {program, mount_point_, "--log", log_path_};
    arguments.insert(arguments.end(), options.begin(), options.end());
    if (std::find(options.begin(), options.end(), "--hold-at") != options.end())
        arguments.insert(arguments.end(), {"--release-when", release_path()});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        // Should the test die, the reader is told to unmount and detach.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A process group of its own, as a command started from a shell has.
        ::setpgid(0, 0);
        std::freopen(output_path_.c_str(), "w", stdout);
        std::freopen(output_path_.c_str(), "a", stderr);
        ::setenv("ORVIK_DISK_SIM", ORVIK_DISK_SIM, 1);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    // Here too, so that no signal to the group can come before the child made it.
    ::setpgid(pid_, pid_);
    int status = 0;
    bool ended = false;
    wait_for(
        [&] {
            ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
            return ended || ready();
        },
        std::chrono::seconds(180));
    mounted_ = !ended && ready();
    if (ended)
        pid_ = -1;
    if (!mounted_) {
        // With Files a failed mount always counts as not allowed, and the tests skip. With Disk
        // only exit status 77 does; status 1 or running out of the 180 seconds is a failure.
        not_allowed_ = form == Form::Files || (ended && WIFEXITED(status) && WEXITSTATUS(status) == kNotAllowed);
        why_ = std::string(program) + " did not mount: " + output();
    }
}

bool MountedReader::ready() const
{
    if (form_ == Form::Files)
        return is_mounted();
    // The drive is mounted before its files are written; the script says when
    // the reader knows where they lie.
    return output().find("\nready: ") != std::string::npos;
}

std::string MountedReader::output() const
{
    std::ifstream text(output_path_);
    std::stringstream said;
    // The leading newline lets ready() match its marker, which begins with a newline, on the first
    // line too.
    said << '\n' << text.rdbuf();
    return said.str();
}

int MountedReader::stop(int signal, int times)
{
    // Also guards kill: with pid_ at -1, -pid_ would be process 1.
    if (pid_ <= 0)
        return -1;
    int status = 0;
    bool ended = false;
    for (int sent = 0; sent < times && !ended; ++sent) {
        // To the whole group, as Ctrl-C in a terminal reaches every process
        // of the command, those its cleanup starts among them.
        ::kill(-pid_, signal);
        ended = wait_for([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::milliseconds(20));
    }
    // Once reaped, the child would not be reported again, so without the test of ended this would
    // wait the full 60 seconds.
    ended = ended
            || wait_for([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::seconds(60));
    if (!ended) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

MountedReader::~MountedReader()
{
    stop(SIGTERM);
    // The mount has to go before the folder, or remove_all would delete through it. The lazy
    // unmount detaches even a busy mount.
    if (is_mounted()) {
        const std::string unmount = (form_ == Form::Files ? "fusermount3 -u -z '" : "umount -l '") + mount_point_
                                    + "' 2>/dev/null";
        static_cast<void>(std::system(unmount.c_str()));
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool MountedReader::is_mounted() const
{
    std::ifstream table("/proc/self/mountinfo");
    // The spaces make the path match as a whole field, so /mnt does not match /mnt2.
    const std::string needle = " " + mount_point_ + " ";
    for (std::string line; std::getline(table, line);) {
        if (line.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

std::string MountedReader::release_path() const
{
    return folder_ + "/release";
}

bool MountedReader::wait_until_held() const
{
    return wait_for(
        [this] {
            const std::vector<std::string> lines = operations();
            return std::find(lines.begin(), lines.end(), "held") != lines.end();
        },
        std::chrono::seconds(120));
}

void MountedReader::release() const
{
    std::ofstream(release_path()).put('\n');
}

std::vector<std::string> MountedReader::operations_since_held() const
{
    std::vector<std::string> lines = operations();
    const auto held = std::find(lines.begin(), lines.end(), "held");
    // With a, held, b, c the result is b, c; without a held line nothing is erased and the whole
    // log comes back.
    lines.erase(lines.begin(), held == lines.end() ? held : held + 1);
    return lines;
}

// A log not yet there gives an empty list. A line still being written may come back cut short;
// wait_until_held() then finds it whole on a later poll.
std::vector<std::string> MountedReader::operations() const
{
    std::vector<std::string> lines;
    std::ifstream log(log_path_);
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace orvik::test
