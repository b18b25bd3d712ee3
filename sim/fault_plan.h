// Faults to inject into the simulated reader's files, matched per drive, file
// and operation. Shared by the in-process backend and the FUSE file system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::sim {

struct Fault {
    enum class Kind {
        OpenFails,   // opening (for reading or for replacing) fails
        ReadFails,
        ShortRead,   // a read delivers at most `bytes`
        WriteFails,
        ShortWrite,  // a write takes at most `bytes`
        SeekFails,   // a seek fails (the in-process backend only: FUSE has no seeks)
        FlushFails,  // the written data does not reach the device
        RemoveDrive  // the drive is gone once the file has been closed
    };
    Kind kind;
    char letter = 0;      // the drive; 0 for any
    std::string file;     // the file's name, such as "CMD.CMD" (compared without case)
    std::uint32_t bytes = 0;
    int skip = 0;         // let this many matching operations pass first
    int times = 0;        // then strike this many times; 0 for ever
};

class FaultPlan {
public:
    void add(Fault fault);
    // The fault that strikes this operation, or null. Counts it as seen.
    const Fault* take(Fault::Kind kind, char letter, const std::string& file);

private:
    std::vector<Fault> faults_;
};

// "O-driver.dmp" and "O-DRIVER.DMP" are the same file on the reader's FAT drive.
std::string upper_case(std::string text);

}  // namespace orvik::sim
