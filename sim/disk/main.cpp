// orvik-disk-sim FOLDER [options]: serves a simulated cartridge reader as a
// whole disk, "disk.img" in FOLDER, for a loop device to attach and a kernel
// file system to live on (scripts/block-reader.sh does all of it). Runs in the
// foreground until it is interrupted, then unmounts.
#include <cstdio>

#include "sim/disk/disk_filesystem.h"
#include "sim/fuse/reader_program.h"

namespace {

// The faults that only a file system of the reader's own can show.
const char* not_at_block_level(const orvik::sim::ReaderSimOptions& options)
{
    using Kind = orvik::sim::Fault::Kind;
    for (const auto& fault : options.faults) {
        if (fault.kind == Kind::OpenFails)
            return "--fail-open";
        if (fault.kind == Kind::ShortRead)
            return "--short-read";
        // The loop device fails a write the disk took only part of, as --fail-write does.
        if (fault.kind == Kind::ShortWrite)
            return "--short-write";
    }
    return options.read_only ? "--read-only" : nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const orvik::sim::ReaderProgram program = {
        "orvik-disk-sim",
        "Serves a simulated Orvik cartridge reader as a whole disk, MOUNTPOINT/disk.img, until interrupted.\n"
        "scripts/block-reader.sh attaches it to a loop device and mounts a file system on it.\n"
        "At block level, --fail-read strikes reads of the file's sectors, --fail-write CMD.CMD and\n"
        "--fail-flush CMD.CMD the writes that carry commands and the disk's cache flushes, and\n"
        "--unplug-after counts reads of the reader's files and writes of commands.\n",
        "orvik-disk"};
    const orvik::sim::ProgramStart start = orvik::sim::start_reader_program(program, argc, argv);
    if (start.exit_status)
        return *start.exit_status;
    if (const char* option = not_at_block_level(start.options)) {
        std::fprintf(stderr, "%s: %s has no meaning for a whole disk\n", program.name, option);
        return 2;
    }
    orvik::sim::DiskFilesystem filesystem(start.options);
    return orvik::sim::serve_until_signal(program, argv[0], start.mountpoint,
                                          orvik::sim::DiskFilesystem::operations(), &filesystem);
}
