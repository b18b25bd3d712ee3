/*
 * Runs a simulated reader's program in two steps: the first checks the command line and the
 * machine, the second mounts and serves. The caller must stop when the first step sets an exit
 * status, since the mount point and options may be filled in even then. Status 2 means a wrong
 * command line or mount point, 1 that FUSE is absent or serving failed. Requests are served one at
 * a time, so one that waits holds up the whole mount.
 */
#include "sim/fuse/reader_program.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace orvik::sim {

namespace {

constexpr int kMountError = 1;
constexpr int kUsageError = 2;

void print_usage(const ReaderProgram& program, std::FILE* stream)
{
    std::fprintf(stream, "Usage: %s MOUNTPOINT [options]\n%s\n%s", program.name, program.summary,
                 reader_options_help().c_str());
}

}  // namespace

ProgramStart start_reader_program(const ReaderProgram& program, int argc, char** argv)
{
    ProgramStart start;
    const auto parsed = parse_reader_options(std::vector<std::string>(argv + 1, argv + argc));
    // Help is answered before errors are looked at, so it works without a mount point and ends
    // with status 0.
    if (parsed.help) {
        print_usage(program, stdout);
        start.exit_status = 0;
        return start;
    }
    if (!parsed.error.empty() || parsed.positional.size() != 1) {
        std::fprintf(stderr, "%s: %s\n", program.name,
                     !parsed.error.empty() ? parsed.error.c_str() : "give exactly one mount point");
        print_usage(program, stderr);
        start.exit_status = kUsageError;
        return start;
    }

    start.mountpoint = parsed.positional[0];
    start.options = parsed.options;
    std::error_code error;
    // With an error code passed in, these checks return false instead of throwing. A path that
    // cannot be examined is thus refused like one that is not a folder.
    if (!std::filesystem::is_directory(start.mountpoint, error)) {
        std::fprintf(stderr, "%s: %s is not a folder\n", program.name, start.mountpoint.c_str());
        start.exit_status = kUsageError;
    } else if (!std::filesystem::is_empty(start.mountpoint, error)) {
        std::fprintf(stderr, "%s: %s is not empty; mount over an empty folder\n", program.name,
                     start.mountpoint.c_str());
        start.exit_status = kUsageError;
    } else if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        std::fprintf(stderr,
                     "%s: FUSE is not available here (/dev/fuse: %s).\n"
                     "Install the fuse3 package; in a container, also pass /dev/fuse and the SYS_ADMIN capability.\n",
                     program.name, std::strerror(errno));
        start.exit_status = kMountError;
    }
    return start;
}

int serve_until_signal(const ReaderProgram& program, const char* argv0, const std::string& mountpoint,
                       const fuse_operations& operations, void* filesystem)
{
    // auto_unmount: the mount goes away even if this process dies.
    const std::string mount_options =
        std::string("fsname=") + program.fsname + ",subtype=" + program.fsname + ",auto_unmount";
    // The argument array points into these strings, so the list must be complete before the
    // pointers are taken and must outlive them. Adding a string later could move the others and
    // leave the pointers dangling.
    std::vector<std::string> options = {argv0, "-o", mount_options};
    std::vector<char*> args_vector;
    for (std::string& option : options)
        args_vector.push_back(option.data());
    fuse_args args = FUSE_ARGS_INIT(static_cast<int>(args_vector.size()), args_vector.data());
    // The last argument becomes FUSE's private data, through which the operations find their file
    // system object. It must live until the session is destroyed.
    fuse* session = fuse_new(&args, &operations, sizeof operations, filesystem);
    // fuse_new may have copied the arguments; they are not needed any more.
    fuse_opt_free_args(&args);
    bool served = false;
    if (session) {
        // Each step is undone only if it succeeded, in reverse order: signal handlers, mount,
        // session. A failure at any of them leaves served false and ends in the one message below.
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
    }
    if (served)
        return 0;
    std::fprintf(stderr, "%s: could not serve the reader at %s\n", program.name, mountpoint.c_str());
    return kMountError;
}

}  // namespace orvik::sim
