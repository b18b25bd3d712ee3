// The FUSE operations of a simulated reader's file system: each call goes to
// the instance given as FUSE's private data, and nothing is cached, so every
// read and write reaches the reader. Filesystem provides, each returning 0 or
// a byte count on success and -errno on failure:
//   attributes(path, stat), names(), open(path, flags, create),
//   truncate(path, size), read(path, buffer, size, offset),
//   write(path, data, size, offset), flush(path), and release(path).
#pragma once

#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace orvik::sim {

template <typename Filesystem>
class UncachedOperations {
public:
    static const fuse_operations& get()
    {
        static const fuse_operations ops = make();
        return ops;
    }

private:
    static Filesystem& self() { return *static_cast<Filesystem*>(fuse_get_context()->private_data); }

    static void* init(fuse_conn_info* connection, fuse_config* config)
    {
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

    static fuse_operations make()
    {
        fuse_operations ops{};
        ops.init = init;
        ops.getattr = [](const char* path, struct stat* stat, fuse_file_info*) {
            return self().attributes(path, *stat);
        };
        ops.readdir = [](const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                         fuse_readdir_flags) {
            struct stat stat {};
            const int found = self().attributes(path, stat);
            if (found < 0)
                return found;
            if (!S_ISDIR(stat.st_mode))
                return -ENOTDIR;
            const auto flags = static_cast<fuse_fill_dir_flags>(0);
            fill(buffer, ".", nullptr, 0, flags);
            fill(buffer, "..", nullptr, 0, flags);
            for (const std::string& name : self().names())
                fill(buffer, name.c_str(), nullptr, 0, flags);
            return 0;
        };
        ops.open = [](const char* path, fuse_file_info* info) {
            info->direct_io = 1;
            return self().open(path, info->flags, false);
        };
        ops.create = [](const char* path, mode_t, fuse_file_info* info) {
            info->direct_io = 1;
            return self().open(path, info->flags, true);
        };
        ops.truncate = [](const char* path, off_t size, fuse_file_info*) { return self().truncate(path, size); };
        ops.read = [](const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*) {
            return self().read(path, buffer, size, offset);
        };
        ops.write = [](const char* path, const char* data, size_t size, off_t offset, fuse_file_info*) {
            return self().write(path, data, size, offset);
        };
        ops.fsync = [](const char* path, int, fuse_file_info*) { return self().flush(path); };
        ops.release = [](const char* path, fuse_file_info*) {
            self().release(path);
            return 0;
        };
        return ops;
    }
};

}  // namespace orvik::sim
