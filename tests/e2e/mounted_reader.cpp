#include "tests/e2e/mounted_reader.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

MountedReader::MountedReader(const std::vector<std::string>& options)
{
    std::string pattern = (fs::temp_directory_path() / "orvik-reader-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    mount_point_ = folder_ + "/mnt";
    log_path_ = folder_ + "/operations.log";
    fs::create_directory(mount_point_);
    if (!fuse_usable(why_))
        return;

    std::vector<std::string> arguments = {ORVIK_READER_SIM, mount_point_, "--log", log_path_};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string output = folder_ + "/output.txt";
    pid_ = ::fork();
    if (pid_ == 0) {
        std::freopen(output.c_str(), "w", stdout);
        std::freopen(output.c_str(), "a", stderr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    int status = 0;
    mounted_ = wait_for(
        [&] { return is_mounted() || ::waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::seconds(10))
               && is_mounted();
    if (!mounted_) {
        std::ifstream text(output);
        std::stringstream said;
        said << text.rdbuf();
        why_ = "orvik-reader-sim did not mount: " + said.str();
    }
}

int MountedReader::stop(int signal)
{
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, signal);
    int status = 0;
    const bool ended = wait_for([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::seconds(10));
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
    if (is_mounted()) {
        const std::string unmount = "fusermount3 -u -z '" + mount_point_ + "' 2>/dev/null";
        static_cast<void>(std::system(unmount.c_str()));
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool MountedReader::is_mounted() const
{
    std::ifstream table("/proc/self/mountinfo");
    const std::string needle = " " + mount_point_ + " ";
    for (std::string line; std::getline(table, line);) {
        if (line.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<std::string> MountedReader::operations() const
{
    std::vector<std::string> lines;
    std::ifstream log(log_path_);
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace orvik::test
