// orvik-reader-sim MOUNTPOINT [options]: mounts a simulated cartridge reader
// as a file system, for the tool to find as it finds the real one. Runs in the
// foreground until it is interrupted, then unmounts.
#include "sim/fuse/reader_filesystem.h"
#include "sim/fuse/reader_program.h"

int main(int argc, char** argv)
{
    const orvik::sim::ReaderProgram program = {
        "orvik-reader-sim",
        "Mounts a simulated Orvik cartridge reader at MOUNTPOINT (an empty folder) until interrupted.\n"
        "Point the tool at it with ORVIK_DRIVES=E=MOUNTPOINT.\n",
        "orvik-reader"};
    const orvik::sim::ProgramStart start = orvik::sim::start_reader_program(program, argc, argv);
    if (start.exit_status)
        return *start.exit_status;
    orvik::sim::ReaderFilesystem filesystem(start.options);
    return orvik::sim::serve_until_signal(program, argv[0], start.mountpoint,
                                          orvik::sim::ReaderFilesystem::operations(), &filesystem);
}
