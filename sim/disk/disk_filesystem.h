// The block-level reader as a FUSE file system of three files, for a loop
// device to attach and a kernel file system to live on:
//   disk.img  the reader's disk;
//   files     what the harness puts on it: "label TEXT", then "file NAME SIZE"
//             for each of the reader's files it serves;
//   layout    where those files lie once written, lines "NAME FILE_SECTOR
//             DISK_SECTOR SECTORS"; written whole, taken when closed, and read
//             back as taken. From then on the reader is plugged in: its faults,
//             delay and operation log apply to the disk.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "sim/disk/block_reader.h"
#include "sim/fuse/reader_service.h"
#include "sim/reader_options.h"

struct fuse_operations;

namespace orvik::sim {

class DiskFilesystem {
public:
    explicit DiskFilesystem(const ReaderSimOptions& options);

    // Operations that route every call to the instance given as FUSE's private data.
    static const fuse_operations& operations();

    // Each returns 0 or a byte count on success and -errno on failure.
    int attributes(const std::string& path, struct stat& stat);
    int open(const std::string& path, int flags, bool create);
    int truncate(const std::string& path, long long size);
    int read(const std::string& path, char* buffer, std::size_t size, long long offset);
    int write(const std::string& path, const char* data, std::size_t size, long long offset);
    // The disk's cache flush, as the loop device passes it on.
    int flush(const std::string& path);
    void release(const std::string& path);
    std::vector<std::string> names() const;

private:
    enum class Entry { None, Root, Disk, Files, Layout };
    static Entry entry_of(const std::string& path);
    int read_disk(char* buffer, std::size_t size, long long offset);
    int write_disk(const char* data, std::size_t size, long long offset);
    std::string files_text() const;

    BlockReader disk_;
    std::string label_;
    std::string layout_written_;
    bool plugged_in_ = false;
    ReaderService service_;
};

}  // namespace orvik::sim
