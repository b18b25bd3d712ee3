/*
 * Compares the identity the system keeps for each file, not the path text, so differently spelled
 * paths can match. A failed lookup on either side gives false.
 */
#include "files/same_file.h"

#ifdef _WIN32
#include "files/wide_path.h"
#else
#include <sys/stat.h>
#endif

namespace orvik::files {

#ifdef _WIN32

namespace {

// The volume and the file's index, which name the file whatever path leads to it.
bool identity_of(const std::string& path, BY_HANDLE_FILE_INFORMATION& information)
{
    // Access 0 asks for attributes only, not for the contents. Backup semantics lets a folder be
    // opened too, and without the reparse point flag a link is followed to its target.
    const HANDLE file = CreateFileW(wide_path(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    return known;
}

}  // namespace

bool same_file(const std::string& a, const std::string& b)
{
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return identity_of(a, first) && identity_of(b, second)
           && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber
           && first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

#else

bool same_file(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    // stat follows symbolic links, where lstat would describe the link itself. Inode numbers
    // repeat across file systems, so the device must match as well.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

#endif

}  // namespace orvik::files
