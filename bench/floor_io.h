// The least a program can do to hold the reader's conversation as safely as
// the tool does: the same system calls on the reader's folder and files, with
// nothing around them. The floor programs of the benchmarks are built from
// these; run-benchmarks.sh checks with strace that they match the tool's.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sim/command_decoder.h"

namespace floor_io {

inline void fail()
{
    std::_Exit(1);
}

// What the kernel already knows of path (relative to dir, or dir itself when
// path is empty): the tool's check of a folder's identity, and of a file's
// type and number of names.
inline struct ::statx identify(int dir, const char* path)
{
    struct ::statx status {};
    const int flags = AT_STATX_DONT_SYNC | (*path ? 0 : AT_EMPTY_PATH);
    if (::statx(dir, path, flags, STATX_TYPE | STATX_INO | STATX_NLINK, &status) != 0)
        fail();
    return status;
}

inline bool same_folder(const struct ::statx& a, const struct ::statx& b)
{
    return a.stx_dev_major == b.stx_dev_major && a.stx_dev_minor == b.stx_dev_minor && a.stx_ino == b.stx_ino;
}

// The reader's folder as found, and its root held open for the run: every
// file is opened through that handle.
struct Reader {
    const char* folder;
    struct ::statx identity;
    int root;
};

// The folder opened again, and refused unless it is still the one found.
inline int open_root(const Reader& reader)
{
    const int fd = ::open(reader.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !same_folder(identify(fd, ""), reader.identity))
        fail();
    return fd;
}

inline Reader find_reader(const char* folder)
{
    Reader reader{folder, identify(AT_FDCWD, folder), -1};
    reader.root = open_root(reader);
    return reader;
}

// A held root outlives an unmount, so each later open first asks whether the
// folder still leads to it.
inline void check_still_mounted(const Reader& reader)
{
    if (!same_folder(identify(AT_FDCWD, reader.folder), reader.identity))
        fail();
}

// A plain file directly in the root, never through a link, without blocking
// the open; one to be written has no other name. Its reads and writes then
// block as a plain file's do.
inline int open_in_root(const Reader& reader, const char* name, int flags)
{
    const int fd = ::openat(reader.root, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        fail();
    const struct ::statx status = identify(fd, "");
    if (!S_ISREG(status.stx_mode) || ((flags & O_ACCMODE) != O_RDONLY && status.stx_nlink != 1)
        || ::fcntl(fd, F_SETFL, flags & O_DIRECT) != 0)
        fail();
    return fd;
}

// The volume label, from at most 256 bytes; the root has just been opened.
inline void read_label(const Reader& reader)
{
    char label[256];
    const int fd = open_in_root(reader, ".windows-label", O_RDONLY);
    if (::pread(fd, label, sizeof label, 0) < 0)
        fail();
    ::close(fd);
}

// The run's advisory lock, on an open of the root of its own; closing it lets go.
inline int lock_reader(const Reader& reader)
{
    const int fd = open_root(reader);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        fail();
    return fd;
}

inline void let_go(const Reader& reader, int lock)
{
    ::close(lock);
    ::close(reader.root);
}

// A framed command sector: mark, code, parameters, CRC-16/XMODEM high byte first.
inline void frame(unsigned char* sector, std::uint16_t code, const unsigned char* parameters, int count)
{
    std::memset(sector, 0, 512);
    sector[0] = 0x5A;
    sector[1] = static_cast<unsigned char>(code & 0xFF);
    sector[2] = static_cast<unsigned char>(code >> 8);
    if (count > 0)
        std::memcpy(sector + 3, parameters, static_cast<std::size_t>(count));
    const std::uint16_t crc = orvik::sim::reader_crc16(sector, 510);
    sector[510] = static_cast<unsigned char>(crc >> 8);
    sector[511] = static_cast<unsigned char>(crc & 0xFF);
}

inline void read_unbuffered(const Reader& reader, const char* name, unsigned char* buffer, std::size_t size,
                            off_t offset)
{
    check_still_mounted(reader);
    const int fd = open_in_root(reader, name, O_RDONLY | O_DIRECT);
    if (::pread(fd, buffer, size, offset) < 0)
        fail();
    ::close(fd);
}

// The file is cut once it is known to be the drive's own; the sectors reach
// the reader before it is closed.
inline void write_commands(const Reader& reader, const unsigned char* sectors, std::size_t size)
{
    check_still_mounted(reader);
    const int fd = open_in_root(reader, "CMD.CMD", O_WRONLY | O_CREAT);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, sectors, size, 0) != static_cast<ssize_t>(size)
        || ::fdatasync(fd) != 0)
        fail();
    ::close(fd);
}

inline void say(int fd, const char* text)
{
    if (::write(fd, text, std::strlen(text)) < 0)
        fail();
}

}  // namespace floor_io
