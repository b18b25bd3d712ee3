// The least a program can do to hold the reader's conversation: the same
// system calls as the tool, with nothing around them. The floor programs of
// the benchmarks are built from these.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sim/command_decoder.h"

namespace floor_io {

inline std::string path(const char* folder, const char* name)
{
    return std::string(folder) + "/" + name;
}

inline void fail()
{
    std::_Exit(1);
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

inline void read_label(const char* folder)
{
    char label[8191];
    const int fd = ::open(path(folder, ".windows-label").c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, label, sizeof label) < 0)
        fail();
    ::close(fd);
}

inline void read_unbuffered(const char* folder, const char* name, unsigned char* buffer, std::size_t size, off_t offset)
{
    const int fd = ::open(path(folder, name).c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0 || ::pread(fd, buffer, size, offset) < 0)
        fail();
    ::close(fd);
}

inline void write_commands(const char* folder, const unsigned char* sectors, std::size_t size)
{
    const int fd = ::open(path(folder, "CMD.CMD").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::pwrite(fd, sectors, size, 0) < 0 || ::fdatasync(fd) != 0)
        fail();
    ::close(fd);
}

inline void say(int fd, const char* line)
{
    if (::write(fd, line, std::strlen(line)) < 0)
        fail();
}

}  // namespace floor_io
