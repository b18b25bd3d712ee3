#define FUSE_USE_VERSION 31
#include "sim/fuse/reader_filesystem.h"

#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace orvik::sim {

namespace {

constexpr const char* kLabelFile = ".windows-label";

ReaderFilesystem& self()
{
    return *static_cast<ReaderFilesystem*>(fuse_get_context()->private_data);
}

std::string flag_names(int flags)
{
    std::string names;
    const int access = flags & O_ACCMODE;
    names = access == O_RDONLY ? "RDONLY" : access == O_WRONLY ? "WRONLY" : "RDWR";
    const std::pair<int, const char*> known[] = {
        {O_CREAT, "CREAT"}, {O_TRUNC, "TRUNC"}, {O_DIRECT, "DIRECT"}, {O_APPEND, "APPEND"}, {O_SYNC, "SYNC"}};
    for (const auto& [bit, name] : known) {
        if (flags & bit)
            names += std::string("|") + name;
    }
    return names;
}

void* init(fuse_conn_info* connection, fuse_config* config)
{
    // Nothing is cached: every read and write reaches the reader model.
    config->direct_io = 1;
    config->kernel_cache = 0;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    // A replacing open arrives as one open with O_TRUNC, as CreateFile would do it.
    if (connection->capable & FUSE_CAP_ATOMIC_O_TRUNC)
        connection->want |= FUSE_CAP_ATOMIC_O_TRUNC;
    return fuse_get_context()->private_data;
}

int op_getattr(const char* path, struct stat* stat, fuse_file_info*)
{
    return self().attributes(path, *stat);
}

int op_readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    struct stat stat {};
    const int found = self().attributes(path, stat);
    if (found < 0)
        return found;
    if (!S_ISDIR(stat.st_mode))
        return -ENOTDIR;
    fill(buffer, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    fill(buffer, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    for (const std::string& name : self().names())
        fill(buffer, name.c_str(), nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    return 0;
}

int op_open(const char* path, fuse_file_info* info)
{
    info->direct_io = 1;
    return self().open(path, info->flags, false);
}

int op_create(const char* path, mode_t, fuse_file_info* info)
{
    info->direct_io = 1;
    return self().open(path, info->flags, true);
}

int op_truncate(const char* path, off_t size, fuse_file_info*)
{
    return self().truncate(path, size);
}

int op_read(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*)
{
    return self().read(path, buffer, size, offset);
}

int op_write(const char* path, const char* data, size_t size, off_t offset, fuse_file_info*)
{
    return self().write(path, data, size, offset);
}

int op_fsync(const char* path, int, fuse_file_info*)
{
    return self().flush(path);
}

int op_release(const char* path, fuse_file_info*)
{
    self().release(path);
    return 0;
}

fuse_operations make_operations()
{
    fuse_operations ops{};
    ops.init = init;
    ops.getattr = op_getattr;
    ops.readdir = op_readdir;
    ops.open = op_open;
    ops.create = op_create;
    ops.truncate = op_truncate;
    ops.read = op_read;
    ops.write = op_write;
    ops.fsync = op_fsync;
    ops.release = op_release;
    return ops;
}

}  // namespace

ReaderFilesystem::ReaderFilesystem(const ReaderSimOptions& options)
    : model_(options.reader),
      label_(options.label),
      read_only_(options.read_only),
      delay_ms_(options.delay_ms),
      unplug_after_(options.unplug_after)
{
    for (const Fault& fault : options.faults)
        faults_.add(fault);
    if (!options.log_path.empty()) {
        log_ = std::fopen(options.log_path.c_str(), "a");
        if (log_)
            std::setvbuf(log_, nullptr, _IOLBF, 0);
    }
}

ReaderFilesystem::~ReaderFilesystem()
{
    if (log_)
        std::fclose(log_);
}

const fuse_operations& ReaderFilesystem::operations()
{
    static const fuse_operations ops = make_operations();
    return ops;
}

std::vector<std::string> ReaderFilesystem::names() const
{
    std::vector<std::string> names;
    for (auto file : {ReaderModel::File::Driver, ReaderModel::File::Cartridge, ReaderModel::File::Command})
        names.emplace_back(ReaderModel::name_of(file));
    if (!label_.empty())
        names.emplace_back(kLabelFile);
    return names;
}

ReaderFilesystem::Entry ReaderFilesystem::entry_of(const std::string& path, ReaderModel::File* file) const
{
    if (path == "/")
        return Entry::Root;
    const std::string name = path.substr(1);
    if (name == kLabelFile && !label_.empty())
        return Entry::Label;
    const auto reader_file = ReaderModel::file_named(name);
    if (!reader_file)
        return Entry::None;
    *file = *reader_file;
    return Entry::Reader;
}

bool ReaderFilesystem::serve(bool counts)
{
    if (delay_ms_ > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms_));
    if (unplug_after_ < 0)
        return true;
    if (!counts)
        return served_.load() < unplug_after_;
    return served_.fetch_add(1) < unplug_after_;
}

void ReaderFilesystem::log(const char* operation, const std::string& path, long long offset, std::size_t size,
                           int flags, int result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!log_)
        return;
    std::fprintf(log_, "%s %s offset=%lld size=%zu flags=%s result=%d\n", operation, path.c_str() + 1, offset, size,
                 flags < 0 ? "-" : flag_names(flags).c_str(), result);
}

int ReaderFilesystem::attributes(const std::string& path, struct stat& stat)
{
    std::memset(&stat, 0, sizeof stat);
    if (!serve(false)) {
        // Logged, as an unplugged reader's failures show here before any open.
        log("getattr", path, 0, 0, -1, -EIO);
        return -EIO;
    }
    ReaderModel::File file{};
    stat.st_nlink = 1;
    stat.st_uid = getuid();
    stat.st_gid = getgid();
    switch (entry_of(path, &file)) {
    case Entry::None:
        return -ENOENT;
    case Entry::Root:
        stat.st_mode = S_IFDIR | 0755;
        stat.st_nlink = 2;
        return 0;
    case Entry::Label:
        stat.st_mode = S_IFREG | 0444;
        stat.st_size = static_cast<off_t>(label_.size() + 1);
        return 0;
    case Entry::Reader:
        const bool writable = file == ReaderModel::File::Command && !read_only_;
        stat.st_mode = S_IFREG | (writable ? 0644 : 0444);
        stat.st_size = static_cast<off_t>(model_.size(file));
        return 0;
    }
    return -ENOENT;
}

int ReaderFilesystem::open(const std::string& path, int flags, bool create)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    const bool counts = entry == Entry::Reader;
    int result = 0;
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (!serve(counts)) {
        result = -EIO;
    } else if (entry == Entry::None) {
        result = create ? -EACCES : -ENOENT;
    } else if (entry != Entry::Reader) {
        result = writing ? -EACCES : 0;
    } else if (writing && (file != ReaderModel::File::Command || read_only_)) {
        result = -EACCES;
    } else {
        std::lock_guard<std::mutex> lock(mutex_);
        if (faults_.take(Fault::Kind::OpenFails, 0, path.substr(1)))
            result = -EIO;
    }
    if (result == 0 && entry == Entry::Reader && file == ReaderModel::File::Command && (create || (flags & O_TRUNC)))
        model_.begin_command_file();
    log(create ? "create" : "open", path, 0, 0, flags, result);
    return result;
}

int ReaderFilesystem::truncate(const std::string& path, long long size)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    int result = 0;
    if (!serve(false))
        result = -EIO;
    else if (entry != Entry::Reader || file != ReaderModel::File::Command || read_only_ || size != 0)
        result = entry == Entry::None ? -ENOENT : -EACCES;
    else
        model_.begin_command_file();
    log("truncate", path, size, 0, -1, result);
    return result;
}

int ReaderFilesystem::read(const std::string& path, char* buffer, std::size_t size, long long offset)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    int result = 0;
    if (!serve(entry == Entry::Reader)) {
        result = -EIO;
    } else if (entry == Entry::Label) {
        const std::string text = label_ + "\n";
        if (offset < static_cast<long long>(text.size())) {
            result = static_cast<int>(std::min<std::size_t>(size, text.size() - static_cast<std::size_t>(offset)));
            std::memcpy(buffer, text.data() + offset, static_cast<std::size_t>(result));
        }
    } else if (entry == Entry::Reader) {
        std::size_t limit = size;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (faults_.take(Fault::Kind::ReadFails, 0, path.substr(1)))
                result = -EIO;
            else if (const Fault* short_read = faults_.take(Fault::Kind::ShortRead, 0, path.substr(1)))
                limit = std::min<std::size_t>(limit, short_read->bytes);
        }
        if (result == 0) {
            result = static_cast<int>(model_.read(file, static_cast<std::uint64_t>(offset), buffer, limit));
            model_.timing().serve(static_cast<std::size_t>(result));
        }
    } else {
        result = -EISDIR;
    }
    log("read", path, offset, size, -1, result);
    return result;
}

int ReaderFilesystem::write(const std::string& path, const char* data, std::size_t size, long long offset)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    int result = static_cast<int>(size);
    if (!serve(entry == Entry::Reader)) {
        result = -EIO;
    } else if (entry != Entry::Reader || file != ReaderModel::File::Command || read_only_) {
        result = -EACCES;
    } else {
        bool fails = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            fails = faults_.take(Fault::Kind::WriteFails, 0, path.substr(1)) != nullptr;
        }
        if (fails)
            result = -EIO;
        else if (!model_.write_command_file(static_cast<std::uint64_t>(offset), data, size))
            result = -EFBIG;
        else
            model_.timing().serve(size);
    }
    log("write", path, offset, size, -1, result);
    return result;
}

int ReaderFilesystem::flush(const std::string& path)
{
    int result = 0;
    // Not counted toward an unplug, which counts opens, reads and writes.
    if (!serve(false)) {
        result = -EIO;
    } else {
        std::lock_guard<std::mutex> lock(mutex_);
        if (faults_.take(Fault::Kind::FlushFails, 0, path.substr(1)))
            result = -EIO;
    }
    log("fsync", path, 0, 0, -1, result);
    return result;
}

void ReaderFilesystem::release(const std::string& path)
{
    log("close", path, 0, 0, -1, 0);
}

}  // namespace orvik::sim
