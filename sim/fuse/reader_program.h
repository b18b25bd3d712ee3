// What each simulated reader's FUSE program does around its file system: reads
// the command line, checks the mount point, and serves until a signal.
#pragma once

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <optional>
#include <string>

#include "sim/reader_options.h"

namespace orvik::sim {

struct ReaderProgram {
    const char* name;     // as it names itself in messages
    const char* summary;  // the usage text's lines between the first line and the options
    const char* fsname;   // how the mount shows in the mount table
};

struct ProgramStart {
    std::optional<int> exit_status;  // set when the program is done before it mounts
    std::string mountpoint;
    ReaderSimOptions options;
};

// Parses MOUNTPOINT [options]; answers --help; refuses bad options, a mount
// point that is not an empty folder, and a machine without FUSE.
ProgramStart start_reader_program(const ReaderProgram& program, int argc, char** argv);

// Mounts, serves until SIGINT, SIGTERM or SIGHUP, and unmounts. The mount goes
// away even if the process dies. The exit status: 0 once served, 1 when it
// could not be.
int serve_until_signal(const ReaderProgram& program, const char* argv0, const std::string& mountpoint,
                       const fuse_operations& operations, void* filesystem);

}  // namespace orvik::sim
