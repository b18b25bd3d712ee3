#include "files/input_file.h"

#ifdef _WIN32
#include "files/wide_path.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvik::files {

namespace {

constexpr const char* kNotPlain = "not a regular file";

}  // namespace

#ifdef _WIN32

bool read_input_file(const std::string& path, std::size_t limit, std::string* bytes, platform::Error* error)
{
    // Opening a pipe or a device does not wait here; what it is shows after.
    const HANDLE file = CreateFileW(wide_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        platform::Error::set_win32(error, GetLastError());
        return false;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        platform::Error::set_message(error, kNotPlain);
        return false;
    }
    bytes->clear();
    char chunk[65536];
    bool ok = true;
    while (bytes->size() <= limit) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
            platform::Error::set_win32(error, GetLastError());
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes->append(chunk, got);
    }
    CloseHandle(file);
    if (bytes->size() > limit + 1)
        bytes->resize(limit + 1);
    return ok;
}

#else

bool read_input_file(const std::string& path, std::size_t limit, std::string* bytes, platform::Error* error)
{
    // Opening a FIFO would wait for a writer, and a device may wait for
    // anything; without blocking, the open returns and what it is shows.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        platform::Error::set_errno(error, errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        platform::Error::set_errno(error, errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        platform::Error::set_message(error, kNotPlain);
        ::close(fd);
        return false;
    }
    // A plain file's reads do not block anyway; the flag goes, as reads should see it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bytes->clear();
    char chunk[65536];
    bool ok = true;
    while (bytes->size() <= limit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            platform::Error::set_errno(error, errno);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes->append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (bytes->size() > limit + 1)
        bytes->resize(limit + 1);
    return ok;
}

#endif

}  // namespace orvik::files
