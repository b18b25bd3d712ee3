// The simulated reader as a FUSE file system: "O-DRIVER.DMP", "DUMP.ROM" and a
// writable "CMD.CMD" served by the reader model, plus ".windows-label".
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "sim/fault_plan.h"
#include "sim/reader_model.h"
#include "sim/reader_options.h"

struct fuse_operations;

namespace orvik::sim {

class ReaderFilesystem {
public:
    explicit ReaderFilesystem(const ReaderSimOptions& options);
    ~ReaderFilesystem();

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
    // Waits the configured delay and counts a served operation toward an unplug.
    bool serve(bool counts);
    void log(const char* operation, const std::string& path, long long offset, std::size_t size, int flags,
             int result);

    ReaderModel model_;
    std::string label_;
    bool read_only_;
    int delay_ms_;
    long unplug_after_;
    std::atomic<long> served_{0};
    std::mutex mutex_;  // the fault plan and the log
    FaultPlan faults_;
    std::FILE* log_ = nullptr;
};

}  // namespace orvik::sim
