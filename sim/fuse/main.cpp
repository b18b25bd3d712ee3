// orvik-reader-sim MOUNTPOINT [options]: mounts a simulated cartridge reader
// as a file system, for the tool to find as it finds the real one. Runs in the
// foreground until it is interrupted, then unmounts.
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/fuse/reader_filesystem.h"
#include "sim/reader_options.h"

namespace {

constexpr int kMountError = 1;
constexpr int kUsageError = 2;

void print_usage(std::FILE* stream)
{
    std::fprintf(stream,
                 "Usage: orvik-reader-sim MOUNTPOINT [options]\n"
                 "Mounts a simulated Orvik cartridge reader at MOUNTPOINT (an empty folder) until interrupted.\n"
                 "Point the tool at it with ORVIK_DRIVES=E=MOUNTPOINT.\n\n%s",
                 orvik::sim::reader_options_help().c_str());
}

// Serves the file system until a signal ends the loop; false on a failure.
bool serve(const std::string& program, const std::string& mountpoint, orvik::sim::ReaderFilesystem& filesystem)
{
    // auto_unmount: the mount goes away even if this process dies.
    std::vector<std::string> options = {program, "-o", "fsname=orvik-reader,subtype=orvik-reader,auto_unmount"};
    std::vector<char*> argv;
    for (std::string& option : options)
        argv.push_back(option.data());
    fuse_args args = FUSE_ARGS_INIT(static_cast<int>(argv.size()), argv.data());
    const fuse_operations& operations = orvik::sim::ReaderFilesystem::operations();
    fuse* session = fuse_new(&args, &operations, sizeof operations, &filesystem);
    // fuse_new may have copied the arguments; they are not needed any more.
    fuse_opt_free_args(&args);
    if (!session)
        return false;
    bool served = false;
    if (fuse_mount(session, mountpoint.c_str()) == 0) {
        if (fuse_set_signal_handlers(fuse_get_session(session)) == 0) {
            const int ended = fuse_loop(session);
            // The loop reports the signal that ended it; that is a clean stop.
            served = ended == 0 || ended == SIGINT || ended == SIGTERM || ended == SIGHUP;
            fuse_remove_signal_handlers(fuse_get_session(session));
        }
        fuse_unmount(session);
    }
    fuse_destroy(session);
    return served;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto parsed = orvik::sim::parse_reader_options(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        print_usage(stdout);
        return 0;
    }
    if (!parsed.error.empty() || parsed.positional.size() != 1) {
        std::fprintf(stderr, "orvik-reader-sim: %s\n",
                     !parsed.error.empty() ? parsed.error.c_str() : "give exactly one mount point");
        print_usage(stderr);
        return kUsageError;
    }

    const std::string mountpoint = parsed.positional[0];
    std::error_code error;
    if (!std::filesystem::is_directory(mountpoint, error)) {
        std::fprintf(stderr, "orvik-reader-sim: %s is not a folder\n", mountpoint.c_str());
        return kUsageError;
    }
    if (!std::filesystem::is_empty(mountpoint, error)) {
        std::fprintf(stderr, "orvik-reader-sim: %s is not empty; mount over an empty folder\n", mountpoint.c_str());
        return kUsageError;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        std::fprintf(stderr,
                     "orvik-reader-sim: FUSE is not available here (/dev/fuse: %s).\n"
                     "Install the fuse3 package; in a container, also pass /dev/fuse and the SYS_ADMIN capability.\n",
                     std::strerror(errno));
        return kMountError;
    }

    orvik::sim::ReaderFilesystem filesystem(parsed.options);
    if (!serve(argv[0], mountpoint, filesystem)) {
        std::fprintf(stderr, "orvik-reader-sim: could not serve the reader at %s\n", mountpoint.c_str());
        return kMountError;
    }
    return 0;
}
