// The simulated reader as a FUSE file system: "O-DRIVER.DMP", "DUMP.ROM" and a
// writable "CMD.CMD" served by the reader model, plus ".windows-label".
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "sim/fuse/reader_service.h"
#include "sim/reader_model.h"
#include "sim/reader_options.h"

struct fuse_operations;

namespace orvik::sim {

class ReaderFilesystem {
public:
    explicit ReaderFilesystem(const ReaderSimOptions& options);

    // Operations that route every call to the instance given as FUSE's private data.
    static const fuse_operations& operations();

    // Each returns 0 or a byte count on success and -errno on failure.
    int attributes(const std::string& path, struct stat& stat);
    int open(const std::string& path, int flags, bool create);
    int truncate(const std::string& path, long long size);
    int read(const std::string& path, char* buffer, std::size_t size, long long offset);
    int write(const std::string& path, const char* data, std::size_t size, long long offset);
    // Writes reach the model as they are made, so there is nothing to wait for.
    int flush(const std::string& path);
    void release(const std::string& path);
    std::vector<std::string> names() const;

private:
    enum class Entry { None, Root, Label, Reader };
    Entry entry_of(const std::string& path, ReaderModel::File* file) const;
    void log(const char* operation, const std::string& path, long long offset, std::size_t size, int flags,
             int result);

    ReaderModel model_;
    std::string label_;
    bool read_only_;
    ReaderService service_;
};

}  // namespace orvik::sim
